/*
 * Registers one shared handler with the controller for each class and function in kDefaults, so
 * those requests all end in respond(). There the request is logged first, then an answer is
 * chosen: the front of the one-time queue, else the standing script, else an empty Answer.
 * script() and scriptOnce() fill those two stores and claim the pair through take() when the
 * controller has no handler for it. The handlers hold a pointer to this object, so it must stay
 * alive and in place for as long as the controller can call them.
 */
#include "QuilletResponder.h"

#include <algorithm>

namespace platform::sim {

namespace {
struct Default {
    uint8_t requestClass;
    uint8_t function;
    QuilletController::HandlerKind kind;
};
using Kind = QuilletController::HandlerKind;
// What the model answers without state. Reads are marked so the driver extension's header sent
// ahead of them is not taken for a request of its own.
const Default kDefaults[] = {
    // adapter: battery, alarm mute, registers, sensors
    {0xF0, 0x06, Kind::Other},
    {0xF0, 0x07, Kind::Other},
    {0xF0, 0x0A, Kind::Other},
    {0xF0, 0x0B, Kind::Other},
    {0xF0, 0x0E, Kind::Read},
    {0xF0, 0x0F, Kind::Write},
    {0xF0, 0x12, Kind::Read},
    // virtual disks without a caller here: direct create and its size, migration, import, report, cross information
    {0xF1, 0x00, Kind::Write},
    {0xF1, 0x01, Kind::Read},
    {0xF1, 0x0B, Kind::Write},
    {0xF1, 0x16, Kind::Read},
    {0xF1, 0x2D, Kind::Other},
    {0xF1, 0x2F, Kind::Other},
    {0xF1, 0x30, Kind::Read},
    // disks: RCT, data scrub, expanders, port multipliers, SMART state, OEM data
    {0xF1, 0x1A, Kind::Read},
    {0xF1, 0x1B, Kind::Read},
    {0xF1, 0x1C, Kind::Other},
    {0xF3, 0x01, Kind::Read},
    {0xF3, 0x02, Kind::Read},
    {0xF3, 0x08, Kind::Read},
    {0xF3, 0x0F, Kind::Read},
    // tiering, links, virtual-disk OEM data
    {0xF1, 0x31, Kind::Read},
    {0xF1, 0x32, Kind::Read},
    {0xF1, 0x33, Kind::Other},
    {0xF1, 0x34, Kind::Write},
    {0xF1, 0x35, Kind::Write},
    {0xF1, 0x36, Kind::Read},
    {0xF1, 0x37, Kind::Other},
    {0xF1, 0x38, Kind::Read},
    {0xF1, 0x39, Kind::Write},
    {0xF1, 0x3B, Kind::Read},
    // debug
    {0xF5, 0x00, Kind::Other},
    {0xF5, 0x01, Kind::Read},
    {0xF5, 0x02, Kind::Other},
    {0xF5, 0x03, Kind::Read},
    {0xF5, 0x04, Kind::Read},
    {0xF5, 0x05, Kind::Read},
    {0xF5, 0x06, Kind::Read},
    {0xF5, 0x07, Kind::Read},
    {0xF5, 0x08, Kind::Read},
    {0xF5, 0x09, Kind::Read},
    // encryption entries and links (the port list is the disks' part)
    {0xF7, 0x00, Kind::Write},
    {0xF7, 0x01, Kind::Write},
    {0xF7, 0x02, Kind::Other},
    {0xF7, 0x04, Kind::Write},
    {0xF7, 0x05, Kind::Read},
    {0xF7, 0x06, Kind::Write},
    {0xF7, 0x07, Kind::Read},
    {0xF7, 0x08, Kind::Write},
    {0xF7, 0x09, Kind::Read},
    {0xF7, 0x0A, Kind::Read},
    // SSD log phases, PHY
    {0xFC, 0x01, Kind::Read},
    {0xFC, 0x02, Kind::Read},
    {0xD2, 0x01, Kind::Other},
    {0xD2, 0x02, Kind::Read},
    {0xD2, 0x03, Kind::Other},
    {0xD2, 0x04, Kind::Write},
    {0xD2, 0x05, Kind::Read},
};
} // namespace

QuilletResponder::QuilletResponder(QuilletController& controller) : controller_(controller)
{
    for (const Default& d : kDefaults)
        controller_.setHandler(d.requestClass, d.function, d.kind,
                               [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                   respond(request, reply);
                               });
}

// Registers the pair as Read whatever the request does, because the caller has no way to pass a
// kind.
void QuilletResponder::take(uint8_t requestClass, uint8_t function)
{
    controller_.setHandler(
        requestClass, function, Kind::Read,
        [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) { respond(request, reply); });
}

void QuilletResponder::script(uint8_t requestClass, uint8_t function, Answer answer)
{
    // A pair that already has a handler keeps it, whoever set it. The answer stored below is then
    // used only if that handler is this responder's.
    if (!controller_.hasHandler(requestClass, function))
        take(requestClass, function);
    // Replaces an earlier standing answer for the pair but leaves its queued one-time answers
    // alone.
    standing_[key(requestClass, function)] = std::move(answer);
}

void QuilletResponder::scriptOnce(uint8_t requestClass, uint8_t function, Answer answer)
{
    if (!controller_.hasHandler(requestClass, function))
        take(requestClass, function);
    // Queued in call order: after A and B, the first request gets A, the second B, and the third
    // falls back to the standing script.
    once_[key(requestClass, function)].push_back(std::move(answer));
}

std::vector<QuilletRequest> QuilletResponder::requests(uint8_t requestClass, uint8_t function) const
{
    std::vector<QuilletRequest> result;
    for (const QuilletRequest& r : requests_.entries())
        if (r.requestClass() == requestClass && r.function() == function)
            result.push_back(r);
    return result;
}

void QuilletResponder::respond(const QuilletRequest& request, QuilletReply& reply)
{
    requests_.push(request, sizeof(QuilletRequest) + request.data.size());
    // Class 0xF0 with function 0x0E gives the key 0xF00E, so no two pairs share one.
    const uint16_t k = key(request.requestClass(), request.function());
    Answer answer;
    auto once = once_.find(k);
    // A used-up queue stays in the map, so finding the key is not enough; front() on an empty
    // deque would be undefined.
    if (once != once_.end() && !once->second.empty()) {
        answer = std::move(once->second.front());
        once->second.pop_front();
    } else if (auto standing = standing_.find(k); standing != standing_.end()) {
        // Copied, not moved, because the same answer has to serve later requests.
        answer = standing->second;
    }
    reply.status = answer.status;
    // The reply takes the length of the host's buffer and a script never changes it. With a
    // 16-byte buffer, a 4-byte answer replaces bytes 0 to 3 and keeps the rest, and a 20-byte
    // answer is cut to 16.
    reply.data = request.data;
    const size_t count = std::min(answer.data.size(), reply.data.size());
    std::copy(answer.data.begin(), answer.data.begin() + static_cast<std::ptrdiff_t>(count), reply.data.begin());
}

} // namespace platform::sim
