#pragma once
// The simulated machine's SCSI pass-through behind platform::ScsiDevice: device models attach a
// target to a registry entry; user clients, exclusive access and tasks are served here, with
// failure injection per service (return codes of each step, task states, statuses and sense)
// and a log of every command.

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScsiTask.h"
#include "platform/ScsiTaskWatch.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::sim {

struct ScsiCommand {
    std::vector<uint8_t> cdb;
    ScsiDataDirection direction = ScsiDataDirection::None;
    uint8_t* buffer = nullptr;  // the initiator's buffer; data-in is written here
    uint64_t length = 0;
    uint32_t timeoutMs = 0;
};

struct ScsiResponse {
    ScsiTaskStatus status = ScsiTaskStatus::Good;
    ScsiSense sense {};
    uint64_t transferred = 0;
};

/** A device model that answers SCSI commands. Called with the world's lock held. */
class ScsiTarget {
public:
    virtual ~ScsiTarget() = default;
    virtual bool supportsClient(ScsiUserClientType type) const = 0;
    virtual ScsiResponse execute(const ScsiCommand& command) = 0;
    /** How long the device takes before it answers the command, slept on the machine's clock
     *  outside the machine's lock, so a slow device holds only its caller. An answer that would
     *  come when the task's time-out ends, or after, never comes. */
    virtual Clock::Duration answerDelay(const ScsiCommand&) const { return Clock::Duration::zero(); }
    /** False for a command the device leaves unanswered: the task runs out its time-out. */
    virtual bool answers(const ScsiCommand&) const { return true; }
};

/** Values a test scripts for successive calls: `next` is used up first, then `always` holds. */
template <class T>
struct FaultScript {
    std::deque<T> next;
    std::optional<T> always;

    bool take(T* value)
    {
        if (!next.empty()) {
            *value = next.front();
            next.pop_front();
            return true;
        }
        if (always) {
            *value = *always;
            return true;
        }
        return false;
    }
    void clear()
    {
        next.clear();
        always.reset();
    }
};

struct InjectedOutcome {
    ScsiTaskStatus status = ScsiTaskStatus::Good;
    ScsiSense sense {};
};

struct ScsiFaults {
    FaultScript<ReturnCode> createClient;     // plug-in creation
    FaultScript<ReturnCode> queryInterface;   // device interface
    FaultScript<ReturnCode> exclusiveAccess;  // each attempt
    FaultScript<bool> taskCreationFails;      // true: no task
    FaultScript<ReturnCode> execute;          // the execution itself (the target is not reached)
    FaultScript<InjectedOutcome> outcome;     // the target is not reached; the task ends so
    FaultScript<ScsiTaskState> stateReads;    // each state read after execution
};

/** One command as the bus saw it. */
struct ScsiExchange {
    RegistryEntryId service = 0;
    std::vector<uint8_t> cdb;
    ScsiDataDirection direction = ScsiDataDirection::None;
    uint64_t length = 0;
    std::vector<uint8_t> dataOut;  // what went to the target
    std::vector<uint8_t> dataIn;   // what came back (the whole buffer after the command)
    ScsiTaskStatus status = ScsiTaskStatus::Good;
    ScsiSense sense {};
    bool reachedTarget = false;
    /** The device left it unanswered until the task's time-out. */
    bool timedOut = false;
};

struct ScsiServiceCounters {
    uint32_t clientsCreated = 0;
    uint32_t clientsOpen = 0;       // user clients not yet destroyed
    uint32_t interfacesOpen = 0;    // device interfaces not yet released
    uint32_t exclusiveGrants = 0;
    uint32_t tasksOpen = 0;         // tasks not yet released
    bool exclusiveHeld = false;
};

class ScsiBus {
public:
    ScsiBus();
    ~ScsiBus();
    ScsiBus(const ScsiBus&) = delete;
    ScsiBus& operator=(const ScsiBus&) = delete;

    void attach(RegistryEntryId service, std::shared_ptr<ScsiTarget> target);
    void detach(RegistryEntryId service);
    std::shared_ptr<ScsiTarget> target(RegistryEntryId service) const;

    /** The failure script of a service (made on first use). */
    ScsiFaults& faults(RegistryEntryId service);
    ScsiServiceCounters counters(RegistryEntryId service) const;
    /** Recent commands (all services, or one), oldest first: the last 4096, fewer when their
     *  buffers pass 16 MiB. */
    std::vector<ScsiExchange> log(RegistryEntryId service = 0) const;
    uint64_t commandCount(RegistryEntryId service = 0) const;
    void clearLog();
    /** Drops targets, faults, counters and the log (machine reset). */
    void clear();

    // The backend of platform::ScsiDevice and platform::ScsiTask, one call per step.
    ReturnCode openClient(RegistryEntryId service, ScsiUserClientType type, uint64_t* client);
    void closeClient(RegistryEntryId service);
    ReturnCode openInterface(RegistryEntryId service);
    void closeInterface(RegistryEntryId service);
    ReturnCode obtainExclusive(RegistryEntryId service, uint64_t client);
    ReturnCode releaseExclusive(RegistryEntryId service, uint64_t client);
    bool openTask(RegistryEntryId service);
    void closeTask(RegistryEntryId service);
    /** Runs one command on the service's target (or the scripted failure instead). A command the
     *  target leaves unanswered, or would answer only when the task's time-out ends or later,
     *  costs the caller that time-out on the machine's clock and ends with kTimeout. */
    ReturnCode execute(RegistryEntryId service, const ScsiCommand& command, ScsiResponse* response);
    /** Runs one command without the caller waiting: the target takes it at once (on a copy of
     *  its data), and the task ends on the machine's clock when the answer would have come, or
     *  unanswered when the caller's time-out would have run out. */
    std::shared_ptr<const ScsiDetachedTask> executeDetached(RegistryEntryId service, const ScsiCommand& command);
    /** A state read after execution: the scripted one, else `actual`. */
    ScsiTaskState readState(RegistryEntryId service, ScsiTaskState actual);

    struct Private;

private:
    /** How long the target takes to answer the command; nothing when the answer never comes or
     *  comes too late for the caller's time-out. */
    std::optional<Clock::Duration> answerTime(RegistryEntryId service, const ScsiCommand& command) const;
    void noteUnanswered(RegistryEntryId service, const ScsiCommand& command);
    /** The command as the target answers it (or its scripted failure), once it is due. */
    ReturnCode answer(RegistryEntryId service, const ScsiCommand& command, ScsiResponse* response);

    std::unique_ptr<Private> d;
};

}  // namespace platform::sim
