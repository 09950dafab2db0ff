#pragma once
// SCSI pass-through to a device service: create a user client of the wanted type for the
// service, get its device interface, take exclusive access, then build and execute tasks (a
// command of 6 to 16 bytes, one data range in either direction, a time-out), each ending with a
// task state, a task status, 18 bytes of sense data and the transferred count.
// Every step reports the platform's return codes, so callers keep their retry rules.

#include "platform/Registry.h"
#include "platform/ReturnCode.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

enum class ScsiUserClientType {
    TaskDevice,  // the SCSITask device user client
    MmcDevice,   // the multimedia (authoring) device user client, whose task interface is reached through it
};

enum class ScsiDataDirection : uint8_t {
    None,
    FromInitiatorToTarget,
    FromTargetToInitiator,
};

enum class ScsiTaskState : uint8_t {
    NewTask = 0,
    Enabled = 1,
    Blocked = 2,
    Ended = 3,
};

/** The task status byte of the SCSI architecture, and the service-delivery outcomes. */
enum class ScsiTaskStatus : uint8_t {
    Good = 0x00,
    CheckCondition = 0x02,
    ConditionMet = 0x04,
    Busy = 0x08,
    Intermediate = 0x10,
    IntermediateConditionMet = 0x14,
    ReservationConflict = 0x18,
    TaskSetFull = 0x28,
    AcaActive = 0x30,
    TaskAborted = 0x40,
    DeviceNotResponding = 0xFE,
    DeliveryFailure = 0xFF,
};

using ScsiSense = std::array<uint8_t, 18>;

class ScsiTask {
public:
    virtual ~ScsiTask() = default;
    /** 6, 10, 12 or 16 bytes; anything else is kBadArgument. */
    virtual ReturnCode setCommand(const uint8_t* cdb, uint8_t length) = 0;
    /** One scatter-gather range over the buffer; without one the task has no data phase. */
    virtual ReturnCode setDataRange(void* buffer, uint64_t length, ScsiDataDirection direction) = 0;
    virtual ReturnCode setTimeoutMs(uint32_t milliseconds) = 0;
    /** Executes synchronously. `sense` receives the sense data of a CHECK CONDITION. kTimeout,
     *  with the task not ended, when the device left it unanswered for its whole time-out.
     *  Every backend answers to the executing thread's ScsiTaskWatch: it asks mayExecute before
     *  sending (failing the task with kAborted, unsent, when refused), sends detached the task
     *  that detaches names the watch's probe (handing it over with taskDetached and failing the
     *  caller's task at once with kAborted), and reports each other executed task's end with
     *  taskEnded, unanswered exactly when it ended in kTimeout. Without that
     *  report no caller learns that a device stopped: a stopped controller would never be taken
     *  for silent and would cost its time-out on every request. */
    virtual ReturnCode execute(ScsiSense* sense, ScsiTaskStatus* status, uint64_t* transferred) = 0;
    virtual ReturnCode getState(ScsiTaskState* state) = 0;
};

/** A user client of one device service (the plug-in and its device interface). Destroying it
 *  releases the device interface and the plug-in. */
class ScsiDevice {
public:
    /** Creates the user-client plug-in of `type` for the service: kNoResources when the system
     *  is short of resources, kUnsupported when the service offers no such client. */
    static ReturnCode createUserClient(RegistryEntryId service, ScsiUserClientType type,
                                       std::unique_ptr<ScsiDevice>* device);

    virtual ~ScsiDevice() = default;
    virtual ReturnCode queryDeviceInterface() = 0;
    /** kExclusiveAccess while another client holds the device. */
    virtual ReturnCode obtainExclusiveAccess() = 0;
    virtual ReturnCode releaseExclusiveAccess() = 0;
    /** nullptr when no task can be made (no device interface, no resources). */
    virtual std::unique_ptr<ScsiTask> createTask() = 0;
    virtual void releaseDeviceInterface() = 0;
};

}  // namespace platform
