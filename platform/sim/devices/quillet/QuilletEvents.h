#pragma once
// The controller's event queue: state changes of the model and tests put events in, the event
// request (F4 00) takes them out destructively, at most six per answer, in the driver's layout.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace platform::sim {

class QuilletController;
struct QuilletGroup;
struct QuilletVirtualDisk;

/** Severities the firmware gives its events. */
namespace quillet_severity {
constexpr uint8_t kInfo = 2;
constexpr uint8_t kWarning = 3;
constexpr uint8_t kCritical = 6;
} // namespace quillet_severity

struct QuilletEvent {
    uint16_t eventClass = 0;
    uint16_t code = 0;
    uint16_t device = 0;
    uint8_t severity = quillet_severity::kInfo;
    std::array<uint32_t, 4> params{};
    std::vector<uint8_t> sense; // at most 30 bytes travel
    /** Seconds since 1970; 0 takes the clock's now when the event is queued. */
    uint32_t timeStamp = 0;
};

using QuilletDriverEvent = std::array<uint8_t, 64>;

class QuilletEvents {
public:
    static constexpr size_t kAnswerSize = 388;
    static constexpr size_t kPerAnswer = 6;

    /** Queues an event with the next sequence number; returns that number. */
    uint32_t post(const QuilletEvent& event);
    /** Queues 64 bytes as they are (empty slots, odd records); no sequence number is taken. */
    void postRaw(const QuilletDriverEvent& event);
    /** Announces a virtual disk's new state (degraded, offline, back online). */
    void postHealth(uint16_t virtualDisk, uint8_t status);
    /** Announces a virtual disk's deletion, its name in the event's parameters. */
    void postVirtualDiskDeleted(const QuilletVirtualDisk& virtualDisk);
    /** Announces a group's end: each of its virtual disks deleted, then the group. */
    void postGroupDeleted(const QuilletGroup& group);
    /** Shorthand for an event of a class and code about a device. */
    void post(uint16_t eventClass, uint16_t code, uint16_t device, uint8_t severity = quillet_severity::kInfo,
              uint32_t param0 = 0);
    size_t pending() const { return queue_.size(); }
    std::vector<QuilletDriverEvent> queued() const { return {queue_.begin(), queue_.end()}; }
    void clear() { queue_.clear(); }
    /** Empties the queue and numbers the next event 1, as a controller does when it starts. */
    void restart()
    {
        queue_.clear();
        sequence_ = 1;
    }
    uint32_t lastSequence() const { return sequence_ - 1; }
    /** Answers of the event request so far. */
    size_t requests() const { return requests_; }

    void registerHandlers(QuilletController& controller);

    static QuilletDriverEvent encode(const QuilletEvent& event, uint32_t sequence);

private:
    void enqueue(const QuilletDriverEvent& event);

    std::deque<QuilletDriverEvent> queue_;
    uint32_t sequence_ = 1;
    size_t requests_ = 0;
};

} // namespace platform::sim
