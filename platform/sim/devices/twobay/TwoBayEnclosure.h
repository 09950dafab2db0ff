#pragma once
// A simulated two-bay enclosure on the HID bus: a controller that answers short set-and-get
// feature reports from real state, sends input reports when its state changes, and runs the
// steps of a RAID change that waits for its RAID button.
//
// The host sees the array as its drives (one, or one per disk in JBOD), which go while a RAID change
// re-makes the array and come back blank when it is done.
//
// Protocol: a SET selects what the next GET of the same report id answers; the GET repeats that
// request and puts the answer after it ([request] + payload + zero padding). The reads of the
// RAID byte (01) and the alias (06) answer a GET alone: [id] + payload. Writes: 01 m (RAID
// change), 06 + 32 bytes (alias), 07 01 01 (low power), 21 g + 39 bytes (LED group).
//
// Test control: state changes that raise input reports, faults per request (no answer, slow,
// silent until the report time-out, wrong echo, short, blank, not ready, refused SET), the
// initialising state for a time, unplugging, and a log of the requests with their times.

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "sim/DeviceTimer.h"
#include "sim/HidBus.h"
#include "sim/HostArrayDrives.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

enum class TwoBayModel { Alder, Birch, Hazel, Juniper };

/** "alder", "birch", "hazel", "juniper". */
const char* twoBayModelName(TwoBayModel model);
bool parseTwoBayModel(const std::string& name, TwoBayModel* model);
/** The USB product id of the model's enclosures. */
uint16_t twoBayProductId(TwoBayModel model);
/** The controller's hardware type of the model (11 also means encryption is supported). */
uint8_t twoBayHardwareType(TwoBayModel model);

struct TwoBayDisk {
    /** 0 online, 1 offline, 2 no disk, 5 online and locked. */
    uint8_t state = 0;
    uint64_t blocks = 1953525168; // a 1 TB disk of 512-byte blocks
    std::string firmware = "CC43";
    std::string serial = "WD-WCC4M0000001";
    std::string model = "KVR Desk 1000";
    /** Blocks already rebuilt while the array rebuilds. */
    uint64_t rebuiltBlocks = 0;
};

struct TwoBayEnclosureConfig {
    TwoBayModel model = TwoBayModel::Alder;
    uint16_t vendorId = 0x1D7A;
    /** 0: the model's. */
    uint16_t productId = 0;
    std::string serial = "TB0000000001"; // the HID serial number
    std::string manufacturer = "Kelvor";
    /** Empty: the model's name. */
    std::string product;
    uint16_t maxFeatureReportSize = 64;

    uint8_t raid = 1;
    uint8_t arrayState = 0;
    std::vector<TwoBayDisk> bays = {TwoBayDisk{}, TwoBayDisk{}};
    std::vector<uint8_t> temperatures = {0};
    std::vector<uint8_t> fans = {0};
    uint8_t acknowledge = 0;
    uint8_t powerMode = 0;
    uint8_t interfaceType = 2;
    /** Hardware type (0: the model's), byte 1, major, minor, revision. */
    std::array<uint8_t, 5> mcuVersion = {0, 1, 2, 0x1F, 0};
    uint8_t psuCount = 1;
    uint8_t buzzer = 0;
    uint8_t identify = 1;
    uint8_t flags = 0x02;
    std::array<uint8_t, 3> ledCommandVersion = {1, 0, 0};
    /** Group count, then the types of groups 1 to 6. */
    std::array<uint8_t, 7> ledCapabilities = {};
    std::array<uint8_t, 3> apiVersion = {1, 2, 0};
    std::string alias = "Two-Bay";
    std::string unitSerial = "";
    uint8_t portByte = 0;
    uint8_t extendedStorage = 0;
    uint8_t powerPassthrough = 0;

    /** The computer sees the array as the enclosure's drives. A machine file always asks for
     *  it; a test that builds the enclosure in code and plugs drives of its own leaves it off. */
    bool hostDrives = false;
    /** The user at the enclosure: the RAID button is pressed this long after a change asks for
     *  it, and an idle enclosure gets a short push on its power button this long after it went
     *  idle. Unset: only tests press them. */
    std::optional<Clock::Duration> raidButtonPressAfter;
    std::optional<Clock::Duration> powerButtonPressAfter;
    /** How long the RAID byte still reads 0xE5 (initialising) after the enclosure has reported
     *  a change done: its array is there with the new layout, the byte shows it this much
     *  later. */
    Clock::Duration layoutShownAfterDone = Clock::Duration::zero();
    /** How fast a rebuild runs by itself, in percent per minute of the machine's clock. 0 keeps
     *  it still, with each bay's count as set: tests that move it themselves want that. */
    uint32_t rebuildRate = 0;
};

enum class TwoBayFaultKind {
    NoAnswer,    // GET: the transfer fails
    SlowGet,     // GET: answered after `delay`
    SilentGet,   // GET: no answer until the platform's report time-out, then a failure
    WrongEcho,   // GET: one byte of the repeated request differs
    ShortReport, // GET: the report ends inside the payload
    BlankZeros,  // GET: a payload of zero bytes
    BlankOnes,   // GET: a payload of 0xFF bytes
    NotReady,    // GET: a payload of 0x0F and zeros
    SlowSet,     // SET: taken after `delay`
    SilentSet,   // SET: no answer until the platform's report time-out, then a failure
    RefuseSet,   // SET: the transfer fails and selects nothing
};

struct TwoBayFault {
    TwoBayFaultKind kind = TwoBayFaultKind::NoAnswer;
    /** The requests it hits: those starting with these bytes (for a GET, the request it answers);
     *  empty hits every request. */
    std::vector<uint8_t> request;
    /** How many hits before it goes; 0 keeps it. */
    unsigned times = 1;
    Clock::Duration delay = std::chrono::milliseconds(0);
};

struct TwoBayRequest {
    bool set = false;
    /** The bytes sent, or for a GET the request it answers (the id alone for 01 and 06). */
    std::vector<uint8_t> bytes;
    /** What a GET answered; empty when it failed. */
    std::vector<uint8_t> answer;
    Clock::SteadyTime time;
};

class TwoBayEnclosure final : public HidResponder, public std::enable_shared_from_this<TwoBayEnclosure> {
public:
    /** A transfer the device leaves unanswered ends after this, failing, as the system's does. */
    static constexpr Clock::Duration kReportTimeout = std::chrono::seconds(5);
    static constexpr size_t kLogLimit = 4096;
    /** Requests kept for tests: minutes of polling, then the oldest make room. */
    static constexpr size_t kRequestLogLimit = 512;

    /** Attaches a new enclosure to the machine's HID bus. */
    static std::shared_ptr<TwoBayEnclosure> plug(const TwoBayEnclosureConfig& config);
    /** Enclosures attached now, in the order they were plugged. */
    static std::vector<std::shared_ptr<TwoBayEnclosure>> plugged();
    static std::shared_ptr<TwoBayEnclosure> find(const std::string& serial);

    explicit TwoBayEnclosure(const TwoBayEnclosureConfig& config);

    /** Removes the device: transfers fail and its entries go, which hot-plug observers hear. */
    void unplug();
    bool isPlugged() const;
    /** The "IOHIDDevice" entry the host opens. */
    RegistryEntryId service() const;
    /** The service-plane path of that entry, as the HID classes take it. */
    std::string path() const;
    const TwoBayEnclosureConfig& config() const { return config_; }

    // State.
    uint8_t raidByte() const;
    uint8_t acknowledge() const;
    uint8_t powerMode() const;
    uint8_t arrayState() const;
    uint8_t bayState(uint8_t bay) const;
    std::string alias() const;
    /** The LED group's 39 configuration bytes as last written; zeros when never written. */
    std::array<uint8_t, 39> ledGroup(uint8_t group) const;

    // Changes the device reports with an input report (02 kind index value).
    void setBayState(uint8_t bay, uint8_t state);
    void setDisk(uint8_t bay, const TwoBayDisk& disk);
    void setArrayState(uint8_t state);
    void setFanState(uint8_t fan, uint8_t state);
    void setTemperatureState(uint8_t sensor, uint8_t state);
    /** Leaves low power (reported as power mode 0). */
    void wake();
    /** The array starts rebuilding (state 1) with nothing rebuilt yet. */
    void startRebuild();
    /** Rebuild progress; reported by nothing but the next read. */
    void setRebuiltBlocks(uint8_t bay, uint64_t blocks);
    /** The rebuild ends (state 0). */
    void finishRebuild();
    /** Blocks of the bay rebuilt so far, as the enclosure answers them now. */
    uint64_t rebuiltBlocks(uint8_t bay) const;
    /** An input report of any bytes, as if the device sent it. */
    void sendInputReport(const std::vector<uint8_t>& report);

    // The RAID button of a change that waits for it (acknowledge 1).
    /** Acknowledged (2); the device then initialises the new array (RAID byte 0xE5) for
     *  `initialising` on the platform clock, takes the new layout and reports acknowledge 0. */
    void pressRaidButton(Clock::Duration initialising = std::chrono::seconds(10));
    /** The user cancels at the device: acknowledge 3, then 0. */
    void cancelAtDevice();
    /** Nobody pressed the button in time: acknowledge 4, then 0. */
    void timeOutAtDevice();
    /** The RAID byte reads 0xE5 for `duration` (a very long one keeps it initialising). */
    void setInitialising(Clock::Duration duration);
    /** From the next change on, the RAID byte names the new layout `after` the change is
     *  reported done (see TwoBayEnclosureConfig::layoutShownAfterDone). */
    void showLayoutAfterDone(Clock::Duration after);
    /** Applies what is due by the platform clock (the end of an initialisation, a button the
     *  user presses by himself). Every request does this too. */
    void settle();
    /** The host drives of the array now. */
    std::vector<std::string> hostDrives() const;

    // Faults and the request log.
    void addFault(const TwoBayFault& fault);
    void clearFaults();
    std::vector<TwoBayRequest> requests() const;
    /** The bytes of the logged SETs (or GETs), in order. */
    std::vector<std::vector<uint8_t>> sentRequests(bool sets = true) const;
    void clearRequests();

    ReturnCode setFeatureReport(uint32_t reportId, const std::vector<uint8_t>& data) override;
    ReturnCode getFeatureReport(uint32_t reportId, size_t capacity, std::vector<uint8_t>* answer) override;

private:
    struct Taken {
        bool hit = false;
        TwoBayFault fault;
    };
    Taken takeFaultLocked(bool set, const std::vector<uint8_t>& request);
    std::vector<uint8_t> payloadLocked(const std::vector<uint8_t>& request) const;
    void applySetLocked(const std::vector<uint8_t>& data);
    void settleLocked(Clock::SteadyTime now);
    void pressRaidButtonLocked(Clock::Duration initialising, Clock::SteadyTime now);
    /** Moves a running rebuild on to `now` at the configured rate, and ends it at 100 %. */
    void moveRebuildLocked(Clock::SteadyTime now);
    void finishRebuildLocked();
    void wakeLocked();
    /** The arrays the host sees, as the state stands. */
    std::vector<HostArrayDrives::Array> hostArraysLocked() const;
    /** Brings the host's drives in line with the array; never called with `mutex_` held. */
    void presentArrays();
    void reportLocked(uint8_t kind, uint8_t index, uint8_t value);
    void logLocked(TwoBayRequest request);
    /** Sends the input reports queued under the lock. */
    void flushReports();

    TwoBayEnclosureConfig config_;
    RegistryEntryId service_ = kNoRegistryEntry;
    bool plugged_ = false;

    mutable std::mutex mutex_;
    TwoBayEnclosureConfig state_;
    std::map<uint8_t, std::vector<uint8_t>> lastSet_;
    std::map<uint8_t, std::array<uint8_t, 39>> ledGroups_;
    std::optional<uint8_t> pendingRaid_;
    std::optional<Clock::SteadyTime> initialisingUntil_;
    /** The layout taken once an initialisation ends. */
    std::optional<uint8_t> layoutAfterInitialising_;
    std::vector<TwoBayFault> faults_;
    std::deque<TwoBayRequest> log_;
    std::vector<std::vector<uint8_t>> outgoing_;
    std::optional<Clock::SteadyTime> raidButtonDue_;
    std::optional<Clock::SteadyTime> powerButtonDue_;
    /** How far the clock has moved the running rebuild; unset while none moves. */
    std::optional<Clock::SteadyTime> rebuildMovedTo_;
    /** Counts the arrays the enclosure made; the first is the one of the description. */
    unsigned arrayGeneration_ = 0;

    /** Settles the enclosure when something falls due on the clock, unasked by the host. */
    std::unique_ptr<DeviceTimer> timer_;

    /** Taken after the machine's lock and before `mutex_`, never while holding it. */
    mutable std::mutex drivesMutex_;
    std::unique_ptr<HostArrayDrives> hostDrives_;
    /** What the host was last shown (under `mutex_`, written with `drivesMutex_` held too). */
    std::vector<HostArrayDrives::Array> presentedArrays_;
};

} // namespace platform::sim
