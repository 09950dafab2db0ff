// platform::ScsiDevice and platform::ScsiTask served by the simulated machine's SCSI bus: each
// step of a user client and its tasks is one call of the bus, so a script can fail any of them.
#include "World.h"

#include "platform/ScsiTask.h"
#include "platform/ScsiTaskWatch.h"

#include <algorithm>

namespace platform::sim {

namespace {

// One command from set-up to its end. The setters only fill `command_`; nothing reaches the bus
// before execute(). The task knows its service but not the device object that made it, so it does
// not depend on that object's lifetime.
class SimScsiTask final : public ScsiTask {
public:
    explicit SimScsiTask(RegistryEntryId service) : service_(service) {}
    // Balances the openTask() that createTask() made before constructing this object.
    ~SimScsiTask() override { World::instance().scsi().closeTask(service_); }

    ReturnCode setCommand(const uint8_t* cdb, uint8_t length) override
    {
        // Only the command block lengths 6, 10, 12 and 16 are accepted. The bytes are copied, so
        // the caller may reuse its array at once.
        if (!cdb || (length != 6 && length != 10 && length != 12 && length != 16))
            return ret::kBadArgument;
        command_.cdb.assign(cdb, cdb + length);
        return ret::kSuccess;
    }
    ReturnCode setDataRange(void* buffer, uint64_t length, ScsiDataDirection direction) override
    {
        // A length above zero needs both a buffer and a direction; a length of zero passes with
        // either missing. The buffer itself is not copied and must stay valid until execute()
        // returns.
        if ((!buffer && length > 0) || (direction == ScsiDataDirection::None && length > 0))
            return ret::kBadArgument;
        command_.buffer = static_cast<uint8_t*>(buffer);
        command_.length = length;
        command_.direction = direction;
        return ret::kSuccess;
    }
    ReturnCode setTimeoutMs(uint32_t milliseconds) override
    {
        command_.timeoutMs = milliseconds;
        return ret::kSuccess;
    }
    ReturnCode execute(ScsiSense* sense, ScsiTaskStatus* status, uint64_t* transferred) override
    {
        // A command must be set, and a task that has ended cannot run again. Since the state
        // changes only on success, a task that failed, timed out or was aborted still counts as
        // new.
        if (command_.cdb.empty() || state_ != ScsiTaskState::NewTask)
            return ret::kBadArgument;
        // Asked before anything else happens, so a refused command costs no time and leaves no
        // trace on the bus.
        if (!ScsiTaskWatch::mayExecute(service_))
            return ret::kAborted;
        World::instance().beforeExchange(World::Exchange::ScsiCommand);
        // The first command byte, the operation code, helps decide whether the command goes on
        // without its caller. If so, the watch gets the handle that tells when it ends, and the
        // caller gets kAborted at once with its outputs untouched.
        if (ScsiTaskWatch::detaches(service_, command_.cdb[0])) {
            ScsiTaskWatch::taskDetached(service_, World::instance().scsi().executeDetached(service_, command_));
            return ret::kAborted;
        }
        ScsiResponse response;
        const ReturnCode result = World::instance().scsi().execute(service_, command_, &response);
        // Reported for failures too, and before the early return, so the watch learns of the end
        // whatever the result.
        ScsiTaskWatch::taskEnded(service_, result == ret::kTimeout);
        if (result != ret::kSuccess)
            return result;
        state_ = ScsiTaskState::Ended;
        // Sense is handed over only with a check condition; with another status the caller's
        // structure keeps its old content.
        if (sense && response.status == ScsiTaskStatus::CheckCondition)
            *sense = response.sense;
        if (status)
            *status = response.status;
        // Capped at the requested length: a target that reports 512 bytes for a 96-byte request
        // yields 96.
        if (transferred)
            *transferred = std::min(response.transferred, command_.length);
        return ret::kSuccess;
    }
    ReturnCode getState(ScsiTaskState* state) override
    {
        if (!state)
            return ret::kBadArgument;
        *state = World::instance().scsi().readState(service_, state_);
        return ret::kSuccess;
    }

private:
    RegistryEntryId service_;
    ScsiCommand command_;
    ScsiTaskState state_ = ScsiTaskState::NewTask;
};

// Mirrors one user client of the bus. The two flags record what this object holds, so repeated
// calls do not unbalance the bus's counters and the destructor gives back exactly what is left.
class SimScsiDevice final : public ScsiDevice {
public:
    SimScsiDevice(RegistryEntryId service, uint64_t client) : service_(service), client_(client) {}
    ~SimScsiDevice() override
    {
        // Given back in the reverse order of acquiring. Both calls do nothing when the thing is
        // not held, so an early release by the caller is not repeated.
        releaseExclusiveAccess();
        releaseDeviceInterface();
        World::instance().scsi().closeClient(service_);
    }

    ReturnCode queryDeviceInterface() override
    {
        // Asking again succeeds without a second count on the bus, matching the single close in
        // releaseDeviceInterface().
        if (interfaceOpen_)
            return ret::kSuccess;
        const ReturnCode result = World::instance().scsi().openInterface(service_);
        interfaceOpen_ = result == ret::kSuccess;
        return result;
    }
    ReturnCode obtainExclusiveAccess() override
    {
        if (!interfaceOpen_)
            return ret::kNotOpen;
        const ReturnCode result = World::instance().scsi().obtainExclusive(service_, client_);
        // A failed further attempt does not clear the flag, because the bus still lists this
        // client as the holder.
        exclusive_ = exclusive_ || result == ret::kSuccess;
        return result;
    }
    ReturnCode releaseExclusiveAccess() override
    {
        if (!exclusive_)
            return ret::kNotOpen;
        exclusive_ = false;
        return World::instance().scsi().releaseExclusive(service_, client_);
    }
    std::unique_ptr<ScsiTask> createTask() override
    {
        // Short-circuiting matters: without an open interface the bus is not asked, so no task is
        // counted and no scripted failure is used up.
        if (!interfaceOpen_ || !World::instance().scsi().openTask(service_))
            return nullptr;
        return std::make_unique<SimScsiTask>(service_);
    }
    void releaseDeviceInterface() override
    {
        if (!interfaceOpen_)
            return;
        interfaceOpen_ = false;
        World::instance().scsi().closeInterface(service_);
    }

private:
    RegistryEntryId service_;
    uint64_t client_;
    bool interfaceOpen_ = false;
    bool exclusive_ = false;
};

}  // namespace
}  // namespace platform::sim

namespace platform {

ReturnCode ScsiDevice::createUserClient(RegistryEntryId service, ScsiUserClientType type,
                                        std::unique_ptr<ScsiDevice>* device)
{
    if (!device)
        return ret::kBadArgument;
    // Cleared first, so that after a failure the caller holds no device, not even the one it
    // passed in.
    device->reset();
    uint64_t client = 0;
    const ReturnCode result = sim::World::instance().scsi().openClient(service, type, &client);
    if (result != ret::kSuccess)
        return result;
    *device = std::make_unique<sim::SimScsiDevice>(service, client);
    return ret::kSuccess;
}

}  // namespace platform
