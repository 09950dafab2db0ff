#pragma once
// The tests' way to the SCSI entry point's count of commands still running on their threads.

#include "devices/core/SCSIEntryPoint.h"

#include <chrono>
#include <cstdint>

namespace Kelvor {

class SCSIEntryPointTestAccess {
public:
    static uint32_t runningCommands() { return SCSIEntryPoint::runningCommands(); }
    /** Whether every command's thread ended within `timeout`, so none outlives a test. */
    static bool waitForRunningCommands(std::chrono::milliseconds timeout)
    {
        return SCSIEntryPoint::waitForRunningCommands(timeout);
    }
};

} // namespace Kelvor
