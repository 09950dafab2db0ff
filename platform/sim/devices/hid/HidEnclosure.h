#pragma once
// A simulated HID enclosure on the machine's HID bus: it joins the chunks of the host's feature
// reports into packets, hands requests to its firmware and answers each GET with the next chunk
// of what it has to say (or an empty chunk). Test control: the firmware's state, failures of
// every kind (busy and error statuses, transport errors, dropped, late and malformed answers,
// unplugging) and a log of every report with its time. The host sees the array as the
// enclosure's drives (one, or one per disk in JBOD), gone while a RAID change makes it anew.

#include "HidEnclosureConfig.h"
#include "HidEnclosureFirmware.h"
#include "platform/Registry.h"
#include "sim/DeviceTimer.h"
#include "sim/HidBus.h"
#include "sim/HostArrayDrives.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::sim {

class HidEnclosure final : public HidResponder, public std::enable_shared_from_this<HidEnclosure> {
public:
    using Bytes = std::vector<uint8_t>;

    struct LoggedReport {
        std::chrono::steady_clock::time_point time;
        bool set = false; // else a GET
        Bytes bytes;      // the report bytes sent, or answered
    };
    struct LoggedPacket {
        std::chrono::steady_clock::time_point time;
        Bytes bytes; // a request or reset packet as the host sent it
    };

    static constexpr size_t kLogLimit = 4096;
    /** Reports and packets kept for tests: minutes of polling, then the oldest make room. */
    static constexpr size_t kReportLogLimit = 512;
    static constexpr size_t kMaxPacketSize = 8192;

    /** Attaches a new enclosure to the machine. */
    static std::shared_ptr<HidEnclosure> plug(const HidEnclosureConfig& config);
    /** Enclosures attached now, in the order they were plugged. */
    static std::vector<std::shared_ptr<HidEnclosure>> plugged();

    explicit HidEnclosure(const HidEnclosureConfig& config);

    void unplug();
    /** The HID device entry the host opens. */
    RegistryEntryId service() const { return service_; }
    const HidEnclosureConfig& config() const { return config_; }

    ReturnCode setFeatureReport(uint32_t reportId, const Bytes& data) override;
    ReturnCode getFeatureReport(uint32_t reportId, size_t capacity, Bytes* answer) override;

    /** Runs `change` on the firmware under the enclosure's lock (state changes, queries). */
    template <typename Change> auto firmware(Change change)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // What the change makes due is awaited after it, whatever it returns.
        struct AwaitDue {
            HidEnclosure& enclosure;
            ~AwaitDue() { enclosure.awaitDueLocked(); }
        } awaitDue{*this};
        return change(firmware_);
    }
    /** Does what fell due on the clock (the user's buttons, the end of making the array) and
     *  shows the computer the drives as they are then. The enclosure's timer does this too. */
    void settle();

    // Failures.
    /** The next `times` answers come after as many busy responses [2][status]. */
    void answerBusy(unsigned times, uint8_t status = 0x01);
    /** The next request that asks for an answer gets [2][status] alone and is not carried out. */
    void answerStatusNext(uint8_t status);
    /** The next GET is answered with a transport error chunk carrying `code`. */
    void answerTransportErrorNext(uint8_t code);
    /** The next request that asks for an answer gets none. */
    void dropNextAnswer();
    /** The `nth` SET report from now on (1: the next) is refused with an error. */
    void refuseSetReport(unsigned nth);
    /** The next GETs are answered with these reports as they stand, before anything else. */
    void scriptReports(std::vector<Bytes> reports);
    /** Scripted reports not yet read. */
    size_t scriptedLeft() const;
    /** The next SET or GET takes this long on the platform clock (a time-out on a manual clock). */
    void stallNextTransfer(std::chrono::milliseconds duration);
    /** The next answer comes after the oldest pending event, as an event packet. */
    void interleaveEventNext();
    /** A request packet [1][function][operation][arguments] answered with `data` (status 0),
     *  without the firmware; nothing undoes it. */
    void overrideAnswer(const Bytes& request, const Bytes& data);
    /** The answer to the API version request, in place of the firmware's. */
    void overrideApiAnswer(const Bytes& answer);

    /** The host drives of the array, as the enclosure presents them after its last transfer. */
    std::vector<std::string> hostDrives() const;

    // The log.
    std::vector<LoggedReport> reports() const;
    std::vector<LoggedPacket> packets() const;
    /** The request packets logged, without their times. */
    std::vector<Bytes> requests() const;
    void clearLog();

private:
    ReturnCode handleSetReport(const Bytes& data);
    ReturnCode handleGetReport(size_t capacity, Bytes* answer);
    /** The arrays the host sees, as the firmware stands; the lock is held. */
    std::vector<HostArrayDrives::Array> hostArraysLocked() const;
    /** Brings the host's drives in line with the array; never called with `mutex_` held. */
    void presentArrays();
    /** Has the timer wake the enclosure when the firmware's next time falls due; lock held. */
    void awaitDueLocked();
    /** A complete packet from the host; the lock is held. */
    void receivePacket(const Bytes& packet);
    void queuePacket(const Bytes& packet);
    void logReport(bool set, const Bytes& bytes);
    void sleepIfStalled();

    HidEnclosureConfig config_;
    RegistryEntryId service_ = 0;
    bool plugged_ = false;

    mutable std::mutex mutex_;
    HidEnclosureFirmware firmware_;
    Bytes partial_;
    std::deque<Bytes> outgoing_; // answer chunks, 64 bytes each
    bool apiRequested_ = false;
    std::optional<Bytes> apiAnswer_;
    std::deque<Bytes> scripted_;
    std::map<Bytes, Bytes> overrides_;
    unsigned busyTimes_ = 0;
    uint8_t busyStatus_ = 0x01;
    std::optional<uint8_t> statusNext_;
    std::optional<uint8_t> transportErrorNext_;
    bool dropNext_ = false;
    bool interleaveNext_ = false;
    std::chrono::milliseconds stall_{0};
    unsigned refuseSetIn_ = 0;
    std::deque<LoggedReport> reports_;
    std::deque<LoggedPacket> packets_;

    /** Settles the enclosure when something falls due on the clock, unasked by the host. */
    std::unique_ptr<DeviceTimer> timer_;

    /** Taken after the machine's lock and before `mutex_`, never while holding it. */
    mutable std::mutex drivesMutex_;
    std::unique_ptr<HostArrayDrives> hostDrives_;
    /** What the host was last shown (under `mutex_`, written with `drivesMutex_` held too). */
    std::vector<HostArrayDrives::Array> presentedArrays_;
};

} // namespace platform::sim
