/*
 * Turns events of the simulated controller into 64-byte driver records and keeps them in a queue
 * until the host asks for them. The typed posting methods build a QuilletEvent and end in one
 * post, which takes the next sequence number, encodes the record and queues it. Raw records enter
 * the same queue without being encoded or numbered. The F4 00 handler removes from the front what
 * it answers, so a record reaches the host once and in posting order.
 */
#include "QuilletEvents.h"

#include "QuilletController.h"
#include "QuilletEventCodes.h"
#include "QuilletState.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
// The driver's event layout.
constexpr size_t kTimeStamp = 0;
// Offsets into the 64-byte record, integers little-endian. The sense bytes start at 34 and have
// room for 30, so they end exactly at the record's end.
constexpr size_t kSequence = 4;
constexpr size_t kClassCode = 8;
constexpr size_t kSeverity = 12;
constexpr size_t kDevice = 14;
constexpr size_t kParams = 16;
constexpr size_t kSenseLength = 32;
constexpr size_t kSense = 34;
constexpr size_t kSenseRoom = 30;

// Takes the time from the platform's current clock, so event times follow whichever clock is
// installed there. Fractions of a second are cut off.
uint32_t nowSeconds()
{
    const auto now = platform::Clock::current().now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}
} // namespace

// The record starts zeroed, so bytes no field covers, and the rest of a short sense block, read as
// 0.
QuilletDriverEvent QuilletEvents::encode(const QuilletEvent& event, uint32_t sequence)
{
    QuilletDriverEvent e{};
    b::setU32le(e.data(), kTimeStamp, event.timeStamp ? event.timeStamp : nowSeconds());
    b::setU32le(e.data(), kSequence, sequence);
    // The class fills the upper 16 bits and the code the lower: class 1 with code 2 gives
    // 0x00010002, stored as 02 00 01 00.
    b::setU32le(e.data(), kClassCode, static_cast<uint32_t>(event.eventClass) << 16 | event.code);
    e[kSeverity] = event.severity;
    b::setU16le(e.data(), kDevice, event.device);
    for (size_t i = 0; i < 4; ++i)
        b::setU32le(e.data(), kParams + 4 * i, event.params[i]);
    // Longer sense data is cut at 30 bytes, and the length byte gives the cut length, so it never
    // points past the record.
    const size_t sense = std::min(event.sense.size(), kSenseRoom);
    e[kSenseLength] = static_cast<uint8_t>(sense);
    std::copy(event.sense.begin(), event.sense.begin() + static_cast<std::ptrdiff_t>(sense), e.begin() + kSense);
    return e;
}

uint32_t QuilletEvents::post(const QuilletEvent& event)
{
    // The number is used up here even if the queue later drops the record, so a host can notice
    // lost events by a gap in the sequence.
    const uint32_t sequence = sequence_++;
    enqueue(encode(event, sequence));
    return sequence;
}

void QuilletEvents::post(uint16_t eventClass, uint16_t code, uint16_t device, uint8_t severity, uint32_t param0)
{
    QuilletEvent event;
    event.eventClass = eventClass;
    event.code = code;
    event.device = device;
    event.severity = severity;
    event.params[0] = param0;
    post(event);
}

// A status other than degraded or offline is announced as online, with the default info severity.
void QuilletEvents::postHealth(uint16_t virtualDisk, uint8_t status)
{
    namespace ev = quillet_event;
    if (status == quillet_vd_status::kDegraded)
        post(ev::kVirtualDiskClass, ev::vd::kDegraded, virtualDisk, quillet_severity::kWarning);
    else if (status == quillet_vd_status::kOffline)
        post(ev::kVirtualDiskClass, ev::vd::kOffline, virtualDisk, quillet_severity::kCritical);
    else
        post(ev::kVirtualDiskClass, ev::vd::kOnline, virtualDisk);
}

void QuilletEvents::postVirtualDiskDeleted(const QuilletVirtualDisk& virtualDisk)
{
    namespace ev = quillet_event;
    // Once the virtual disk is gone nobody can read its name: the event carries it in its
    // parameters, the first 16 bytes of the name.
    std::array<uint8_t, 16> name{};
    // A longer name is cut at 16 bytes, a shorter one is padded with zeros.
    std::copy_n(virtualDisk.name.begin(), std::min(virtualDisk.name.size(), name.size()), name.begin());
    QuilletEvent event;
    event.eventClass = ev::kVirtualDiskClass;
    event.code = ev::vd::kDeleted;
    event.device = virtualDisk.id;
    // Each parameter is read little-endian and encode writes it little-endian again, so the name's
    // bytes stand in their own order from byte 16 of the record.
    for (size_t i = 0; i < event.params.size(); ++i)
        event.params[i] = b::u32le(name.data(), 4 * i);
    post(event);
}

void QuilletEvents::postGroupDeleted(const QuilletGroup& group)
{
    namespace ev = quillet_event;
    // Call this while the group still lists its virtual disks, since their ids and names are read
    // from it here.
    for (const QuilletVirtualDisk& v : group.virtualDisks)
        postVirtualDiskDeleted(v);
    post(ev::kArrayClass, ev::array::kDeleted, group.id);
}

void QuilletEvents::postRaw(const QuilletDriverEvent& event)
{
    enqueue(event);
}

void QuilletEvents::enqueue(const QuilletDriverEvent& event)
{
    // Like the controller's own event buffer, the queue holds a bounded number of events and
    // drops the oldest when nobody fetches them.
    constexpr size_t kQueueLimit = 4096;
    queue_.push_back(event);
    // The 4097th waiting record pushes out the first, so the newest 4096 remain.
    if (queue_.size() > kQueueLimit)
        queue_.pop_front();
}

void QuilletEvents::registerHandlers(QuilletController& controller)
{
    // F4 00: up to six events, taken out of the queue.
    controller.setHandler(0xF4, 0x00, QuilletController::HandlerKind::Read,
                          [this](QuilletController&, const QuilletRequest&, QuilletReply& reply) {
                              // Counts each request, including one that finds the queue empty.
                              ++requests_;
                              // 388 bytes are a 4-byte head and six slots of 64. The answer keeps
                              // this size however few events wait, with unused slots left zero.
                              reply.data.assign(kAnswerSize, 0);
                              uint8_t count = 0;
                              // With eight events waiting, the first answer carries six and the
                              // next one two. The second event of an answer starts at byte 68.
                              while (count < kPerAnswer && !queue_.empty()) {
                                  std::copy(queue_.front().begin(), queue_.front().end(),
                                            reply.data.begin() + 4 + static_cast<std::ptrdiff_t>(count) * 64);
                                  queue_.pop_front();
                                  ++count;
                              }
                              reply.data[0] = count;
                          });
}

} // namespace platform::sim
