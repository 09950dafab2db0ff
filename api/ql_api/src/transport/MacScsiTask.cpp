// One SCSI task through the platform's SCSITask (or multimedia) user client; every command
// opens the device and closes it again.
#include "MacScsiTask.h"

#include "SenseString.h"
#include "platform/Clock.h"
#include "platform/ScsiTask.h"
#include "ql_api/QlStatus.h"

#include <memory>

namespace {

using namespace platform;
using namespace ql::status;

constexpr uint32_t kTaskTimeoutMs = 8000;

uint8_t runTask(ScsiTask& task, const uint8_t* command, uint8_t commandLength, void* buffer, uint32_t length,
                ScsiDataDirection direction, ScsiSense& sense)
{
    if (task.setCommand(command, commandLength) != ret::kSuccess)
        return kFailed;
    if (buffer && length > 0 && task.setDataRange(buffer, length, direction) != ret::kSuccess)
        return kFailed;
    if (task.setTimeoutMs(kTaskTimeoutMs) != ret::kSuccess)
        return kFailed;
    ScsiTaskStatus taskStatus = ScsiTaskStatus::DeliveryFailure;
    uint64_t transferred = 0;
    if (task.execute(&sense, &taskStatus, &transferred) != ret::kSuccess)
        return kFailed;
    ScsiTaskState state = ScsiTaskState::NewTask;
    if (task.getState(&state) != ret::kSuccess)
        return kFailed;
    if (state == ScsiTaskState::NewTask) {
        Clock::sleepUs(500);
        if (task.getState(&state) != ret::kSuccess)
            return kFailed;
    }
    if (state != ScsiTaskState::Ended)
        return kFailed;
    if (taskStatus == ScsiTaskStatus::Good)
        return kSuccess;
    if (taskStatus == ScsiTaskStatus::CheckCondition) {
        // The response code (0x70 or 0xF0) is the status. Sense data that never arrived must not
        // read as success.
        return sense[0] != 0 ? sense[0] : kFailed;
    }
    return kFailed;
}

}  // namespace

uint8_t MacSCSI_process(FileHandle* handle, const uint8_t* command, uint8_t commandLength, void* buffer,
                        uint32_t length, uint8_t direction)
{
    ScsiDataDirection mapped;
    if (direction == 0)
        mapped = ScsiDataDirection::FromInitiatorToTarget;
    else if (direction == 1 || direction == 2)
        mapped = ScsiDataDirection::FromTargetToInitiator;
    else
        return kInvalidDirection;
    if (!handle || !command)
        return kFailed;

    const ScsiUserClientType type =
        handle->kind == ql::handle_kind::kCdrom ? ScsiUserClientType::MmcDevice : ScsiUserClientType::TaskDevice;
    std::unique_ptr<ScsiDevice> device;
    ReturnCode result = ScsiDevice::createUserClient(handle->service, type, &device);
    if (result == ret::kNoResources) {
        Clock::sleepMs(1000);
        result = ScsiDevice::createUserClient(handle->service, type, &device);
    }
    if (result != ret::kSuccess || !device) {
        if (result == ret::kNoResources)
            return kNoDeviceHandle;
        return result == ret::kUnsupported ? kUnsupportedClient : kFailed;
    }
    if (device->queryDeviceInterface() != ret::kSuccess)
        return kFailed;

    // Two tries, 1 s apart; a second failure still waits 2 s before the result counts.
    ReturnCode exclusive = device->obtainExclusiveAccess();
    if (exclusive != ret::kSuccess) {
        Clock::sleepMs(1000);
        exclusive = device->obtainExclusiveAccess();
        if (exclusive != ret::kSuccess)
            Clock::sleepMs(2000);
    }
    // Someone else holding the device does not stop the command.
    if (exclusive != ret::kSuccess && exclusive != ret::kExclusiveAccess) {
        device->releaseDeviceInterface();
        return kFailed;
    }

    ScsiSense sense {};
    uint8_t status = kFailed;
    if (std::unique_ptr<ScsiTask> task = device->createTask())
        status = runTask(*task, command, commandLength, buffer, length, mapped, sense);
    // Released in order: the task (above), exclusive access, the device interface, the plug-in.
    if (exclusive == ret::kSuccess)
        device->releaseExclusiveAccess();
    device->releaseDeviceInterface();
    device.reset();
    if (status != kSuccess)
        PrintSenseString(sense.data(), 0);
    return status;
}
