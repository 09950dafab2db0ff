/*
 * Serves the steps of SCSI user clients for simulated devices, with scripted failures, open-object
 * counters and a command log per service. A client is opened, then an interface, exclusive access
 * and tasks, but the bus does not enforce that order; it only counts and answers. A command first
 * passes answerTime(), which decides whether and when an answer comes. The wait then happens
 * without a lock, and answer() applies the scripts, runs the target and logs. Where the world's
 * lock and the bus's lock are both needed, the world's comes first; the opposite order could
 * deadlock.
 */
#include "ScsiBus.h"

#include "BoundedLog.h"
#include "World.h"

#include <algorithm>

namespace platform::sim {

namespace {
// The last 512 commands, fewer when their buffers pass 256 KiB (a data-in of the controller's
// maximum transfer is 64 KiB): minutes of the program's polling, so the bound is reached soon
// and hours of polling stay flat.
constexpr size_t kLogLimit = 512;
constexpr size_t kLogBytes = 256u << 10;
} // namespace

// State behind the bus, guarded by `mutex`. The mutex is recursive so that a target, which runs
// with it held, can call the bus again from the same thread.
struct ScsiBus::Private {
    mutable std::recursive_mutex mutex;
    std::map<RegistryEntryId, std::shared_ptr<ScsiTarget>> targets;
    std::map<RegistryEntryId, ScsiFaults> faults;
    std::map<RegistryEntryId, ScsiServiceCounters> counters;
    // A service without an entry is free. The holder is a client number, so two clients of one
    // service can be told apart.
    std::map<RegistryEntryId, uint64_t> exclusiveHolder;  // the holding client
    BoundedLog<ScsiExchange> log{kLogLimit, kLogBytes};
    // Kept beside the log because the log drops old entries, while these counts go on until they
    // are cleared.
    std::map<RegistryEntryId, uint64_t> commandCounts;
    // Starts at 1 and is not set back by clear(), so a client left from before a reset never
    // shares its number with a new one.
    uint64_t nextClient = 1;
};

ScsiBus::ScsiBus() : d(std::make_unique<Private>()) {}
ScsiBus::~ScsiBus() = default;

// Replaces a target already attached to the service.
void ScsiBus::attach(RegistryEntryId service, std::shared_ptr<ScsiTarget> target)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->targets[service] = std::move(target);
}

// Removes the target only; the service's script, counters, holder and log stay. A command already
// running keeps its target alive through its own shared pointer.
void ScsiBus::detach(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->targets.erase(service);
}

std::shared_ptr<ScsiTarget> ScsiBus::target(RegistryEntryId service) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    auto it = d->targets.find(service);
    return it == d->targets.end() ? nullptr : it->second;
}

// The reference outlives the lock. Map entries do not move when others are added, so it stays
// valid until clear() drops it.
ScsiFaults& ScsiBus::faults(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    return d->faults[service];
}

ScsiServiceCounters ScsiBus::counters(RegistryEntryId service) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    auto it = d->counters.find(service);
    // Looks up instead of indexing, so asking about an unused service gives zeros and creates no
    // entry.
    return it == d->counters.end() ? ScsiServiceCounters() : it->second;
}

std::vector<ScsiExchange> ScsiBus::log(RegistryEntryId service) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    std::vector<ScsiExchange> result;
    for (const ScsiExchange& exchange : d->log.entries()) {
        // Service 0 stands for all services, here and in commandCount().
        if (service == 0 || exchange.service == service)
            result.push_back(exchange);
    }
    return result;
}

uint64_t ScsiBus::commandCount(RegistryEntryId service) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    if (service == 0)
        return d->log.total();
    auto it = d->commandCounts.find(service);
    return it == d->commandCounts.end() ? 0 : it->second;
}

void ScsiBus::clearLog()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->log.clear();
    d->commandCounts.clear();
}

// Clients, interfaces and tasks may still be open at this point. Their later close calls find
// fresh counters at zero, which is why those calls check before they count down.
void ScsiBus::clear()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->targets.clear();
    d->faults.clear();
    d->counters.clear();
    d->exclusiveHolder.clear();
    d->log.clear();
    d->commandCounts.clear();
}

ReturnCode ScsiBus::openClient(RegistryEntryId service, ScsiUserClientType type, uint64_t* client)
{
    if (!client)
        return ret::kBadArgument;
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> worldLock(world.mutex());
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ReturnCode scripted = ret::kSuccess;
    // A scripted kSuccess is used up but does not force success: the real checks below still run.
    // Scripting a failure and then kSuccess therefore fails the first attempt and leaves the
    // second to the device. The other steps with return codes treat their scripts the same way.
    if (d->faults[service].createClient.take(&scripted) && scripted != ret::kSuccess)
        return scripted;
    std::string className;
    // The checks tell three cases apart: an entry the registry does not know, one that is no
    // longer attached, and one without a target for this kind of client. `*client` and the
    // counters change only after all of them pass.
    if (world.registry().getClassName(service, &className) != ret::kSuccess)
        return ret::kBadArgument;
    if (!world.registry().isAttached(service))
        return ret::kNoDevice;
    auto it = d->targets.find(service);
    if (it == d->targets.end() || !it->second->supportsClient(type))
        return ret::kUnsupported;
    *client = d->nextClient++;
    ScsiServiceCounters& counters = d->counters[service];
    ++counters.clientsCreated;
    ++counters.clientsOpen;
    return ret::kSuccess;
}

void ScsiBus::closeClient(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ScsiServiceCounters& counters = d->counters[service];
    // The counter is unsigned, so counting down from zero would wrap to a huge number of open
    // clients.
    if (counters.clientsOpen > 0)
        --counters.clientsOpen;
}

ReturnCode ScsiBus::openInterface(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ReturnCode scripted = ret::kSuccess;
    if (d->faults[service].queryInterface.take(&scripted) && scripted != ret::kSuccess)
        return scripted;
    // Counts interfaces without asking for a client or target; the device object sees to it that
    // each open has one close.
    ++d->counters[service].interfacesOpen;
    return ret::kSuccess;
}

void ScsiBus::closeInterface(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ScsiServiceCounters& counters = d->counters[service];
    if (counters.interfacesOpen > 0)
        --counters.interfacesOpen;
}

ReturnCode ScsiBus::obtainExclusive(RegistryEntryId service, uint64_t client)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ReturnCode scripted = ret::kSuccess;
    if (d->faults[service].exclusiveAccess.take(&scripted) && scripted != ret::kSuccess)
        return scripted;
    auto it = d->exclusiveHolder.find(service);
    // The current holder may ask again and succeeds, which counts as another grant. Another client
    // is refused until the holder releases.
    if (it != d->exclusiveHolder.end() && it->second != client)
        return ret::kExclusiveAccess;
    d->exclusiveHolder[service] = client;
    ScsiServiceCounters& counters = d->counters[service];
    ++counters.exclusiveGrants;
    counters.exclusiveHeld = true;
    return ret::kSuccess;
}

ReturnCode ScsiBus::releaseExclusive(RegistryEntryId service, uint64_t client)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    auto it = d->exclusiveHolder.find(service);
    // Only the holder can release, so a late call by another client cannot take the access away
    // from it.
    if (it == d->exclusiveHolder.end() || it->second != client)
        return ret::kNotOpen;
    d->exclusiveHolder.erase(it);
    d->counters[service].exclusiveHeld = false;
    return ret::kSuccess;
}

bool ScsiBus::openTask(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    bool fails = false;
    // Here the script holds a flag: true refuses the task, false lets this attempt through.
    if (d->faults[service].taskCreationFails.take(&fails) && fails)
        return false;
    ++d->counters[service].tasksOpen;
    return true;
}

void ScsiBus::closeTask(RegistryEntryId service)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ScsiServiceCounters& counters = d->counters[service];
    if (counters.tasksOpen > 0)
        --counters.tasksOpen;
}

// Asks the target only for its timing; the command is not run. The lock ends with the inner block,
// so callers can sleep without holding it. A service without a target counts as answering at once,
// which leaves the failure to answer().
std::optional<Clock::Duration> ScsiBus::answerTime(RegistryEntryId service, const ScsiCommand& command) const
{
    Clock::Duration delay = Clock::Duration::zero();
    bool answers = true;
    {
        std::lock_guard<std::recursive_mutex> lock(d->mutex);
        auto it = d->targets.find(service);
        if (it != d->targets.end()) {
            delay = it->second->answerDelay(command);
            answers = it->second->answers(command);
        }
    }
    // An answer due when the caller's time-out ends comes too late: the caller has given up.
    if (!answers || (command.timeoutMs > 0 && delay >= std::chrono::milliseconds(command.timeoutMs)))
        return std::nullopt;
    return delay;
}

// Logs a command that got no answer. `reachedTarget` stays false and no data is kept, since the
// target never ran it. It still counts as a command.
void ScsiBus::noteUnanswered(RegistryEntryId service, const ScsiCommand& command)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ScsiExchange exchange;
    exchange.service = service;
    exchange.cdb = command.cdb;
    exchange.direction = command.direction;
    exchange.length = command.length;
    exchange.timedOut = true;
    // Taken before the push, because moving the exchange empties its vectors.
    const size_t bytes = sizeof(ScsiExchange) + exchange.cdb.size();
    d->log.push(std::move(exchange), bytes);
    ++d->commandCounts[service];
}

// The wait comes before the command runs, so the target sees it at the time its answer is due, and
// changes made to the machine during the wait affect the result.
ReturnCode ScsiBus::execute(RegistryEntryId service, const ScsiCommand& command, ScsiResponse* response)
{
    const std::optional<Clock::Duration> delay = answerTime(service, command);
    if (!delay) {
        // The caller waits its full time-out, even when the target's delay is known to be longer.
        Clock::current().sleepFor(std::chrono::milliseconds(command.timeoutMs));
        noteUnanswered(service, command);
        return ret::kTimeout;
    }
    if (*delay > Clock::Duration::zero())
        Clock::current().sleepFor(*delay);
    return answer(service, command, response);
}

namespace {

// A task that runs without its caller: it ends when the machine's clock reaches its end.
class DetachedTask final : public ScsiDetachedTask {
public:
    DetachedTask(Clock::SteadyTime ends, bool unanswered) : ends_(ends), unanswered_(unanswered) {}
    std::optional<bool> unanswered() const override
    {
        // No value means still running. From the end time on, the value says whether the command
        // went unanswered.
        if (Clock::current().steadyNow() < ends_)
            return std::nullopt;
        return unanswered_;
    }

private:
    Clock::SteadyTime ends_;
    bool unanswered_;
};

} // namespace

// The command's effects happen during this call; only its reported end lies in the future. With a
// delay of 3 s the target has already run, but the handle shows the end 3 s after `now`.
std::shared_ptr<const ScsiDetachedTask> ScsiBus::executeDetached(RegistryEntryId service, const ScsiCommand& command)
{
    // Read first, so that the end is counted from the start of the call and not from after the
    // target's work.
    const Clock::SteadyTime now = Clock::current().steadyNow();
    const std::optional<Clock::Duration> delay = answerTime(service, command);
    if (!delay) {
        noteUnanswered(service, command);
        return std::make_shared<DetachedTask>(now + std::chrono::milliseconds(command.timeoutMs), true);
    }
    // The caller's buffer is not the task's: the target reads and writes a copy of it.
    ScsiCommand own = command;
    // The copy lives until this function returns, which is long enough because answer() runs the
    // target before returning. Data the target writes ends up in the log but not in the caller's
    // buffer.
    std::vector<uint8_t> data;
    if (command.buffer && command.length > 0)
        data.assign(command.buffer, command.buffer + command.length);
    own.buffer = data.empty() ? nullptr : data.data();
    ScsiResponse response;
    // The return code and response are dropped because no caller waits for them. Even a scripted
    // failure ends as an answered task.
    answer(service, own, &response);
    return std::make_shared<DetachedTask>(now + *delay, false);
}

// Runs in a fixed order: scripted return code, scripted outcome, then the real target. A scripted
// failure or a missing device returns early, so such a command is neither logged nor counted.
ReturnCode ScsiBus::answer(RegistryEntryId service, const ScsiCommand& command, ScsiResponse* response)
{
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> worldLock(world.mutex());
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ScsiFaults& faults = d->faults[service];
    ReturnCode scripted = ret::kSuccess;
    if (faults.execute.take(&scripted) && scripted != ret::kSuccess)
        return scripted;

    ScsiExchange exchange;
    exchange.service = service;
    exchange.cdb = command.cdb;
    exchange.direction = command.direction;
    exchange.length = command.length;
    // Copied before the target runs, so the log shows what was sent even if the buffer changes
    // afterwards.
    if (command.direction == ScsiDataDirection::FromInitiatorToTarget && command.buffer)
        exchange.dataOut.assign(command.buffer, command.buffer + command.length);

    *response = ScsiResponse();
    InjectedOutcome outcome;
    // A scripted outcome replaces the target but is still a finished command: it returns kSuccess,
    // is logged with `reachedTarget` false and reports zero bytes transferred.
    if (faults.outcome.take(&outcome)) {
        response->status = outcome.status;
        response->sense = outcome.sense;
    } else {
        // Looked up again rather than passed on from answerTime(), because the device may have
        // been detached during the wait.
        auto it = d->targets.find(service);
        if (it == d->targets.end() || !world.registry().isAttached(service))
            return ret::kNoDevice;
        // Own reference: if the command makes the target detach itself, the object lives until its
        // execute() has returned.
        std::shared_ptr<ScsiTarget> target = it->second;
        *response = target->execute(command);
        exchange.reachedTarget = true;
    }
    // Takes the full requested length, not just the transferred bytes. After a scripted outcome
    // this is whatever the buffer held before.
    if (command.direction == ScsiDataDirection::FromTargetToInitiator && command.buffer)
        exchange.dataIn.assign(command.buffer, command.buffer + command.length);
    exchange.status = response->status;
    exchange.sense = response->sense;
    const size_t bytes = sizeof(ScsiExchange) + exchange.cdb.size() + exchange.dataOut.size() + exchange.dataIn.size();
    d->log.push(std::move(exchange), bytes);
    ++d->commandCounts[service];
    return ret::kSuccess;
}

ScsiTaskState ScsiBus::readState(RegistryEntryId service, ScsiTaskState actual)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    ScsiTaskState scripted = actual;
    // The state test comes first, so reads before the task has ended do not use up scripted values
    // meant for afterwards.
    if (actual == ScsiTaskState::Ended && d->faults[service].stateReads.take(&scripted))
        return scripted;
    return actual;
}

}  // namespace platform::sim
