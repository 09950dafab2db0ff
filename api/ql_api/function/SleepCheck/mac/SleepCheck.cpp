// The sleep check: the system-sleep flag, the driver's firmware-ready value, and the sleep-check
// thread that follows the machine's power messages (the power registration comes with the power
// notifications; until then the flag changes only through the handler).
#include "SleepCheck.h"

#include "LibraryStartup.h"
#include "platform/Sysctl.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<uint8_t> gSystemSleep {0};
// The root power port of the power registration; 0 while none exists.
std::atomic<uint64_t> gRootPort {0};

void setSubVenID(SleepChecker* self, uint16_t subVendorId)
{
    std::snprintf(self->name, sizeof(self->name), "debug.%X.qlumi.isfwready", subVendorId);
    self->driverTest = isDriverSleepCheck(self->name);
}

uint8_t isInSleep(SleepChecker* self)
{
    if (gSystemSleep)
        return 1;
    if (!self->driverTest)
        return 0;
    const auto ready = platform::Sysctl::readInt32(self->name);
    return (ready && *ready == 0) ? 1 : 0;
}

void destructor(SleepChecker** holder)
{
    if (!holder || !*holder)
        return;
    std::free(*holder);
    *holder = nullptr;
}

void allowPowerChange(intptr_t)
{
    // The power registration answers here once it exists; without a root port nothing is allowed.
}

}  // namespace

SleepChecker* CreateSleepChecker(uint16_t subVendorId)
{
    auto* self = static_cast<SleepChecker*>(std::calloc(1, sizeof(SleepChecker)));
    if (!self)
        return nullptr;
    self->setSubVenID = setSubVenID;
    self->isInSleep = isInSleep;
    self->destructor = destructor;
    self->setSubVenID(self, subVendorId);
    return self;
}

uint8_t isDriverSleepCheck(const char* name)
{
    return name && platform::Sysctl::readInt32(name) ? 1 : 0;
}

uint8_t SystemSleepChecker_isInSleep() { return gSystemSleep; }

void QLSleepCallBack(void*, platform::RegistryEntryId, uint32_t messageType, intptr_t argument)
{
    namespace pm = ql::power_message;
    switch (messageType) {
    case pm::kCanSystemSleep:
        if (gRootPort)
            allowPowerChange(argument);
        break;
    case pm::kSystemWillSleep:
        gSystemSleep = 1;
        if (gRootPort)
            allowPowerChange(argument);
        break;
    case pm::kSystemHasPoweredOn:
        gSystemSleep = 0;
        break;
    case pm::kSystemWillPowerOn:
    default:
        break;
    }
}

void init_sleepcheck() {}
void close_sleepcheck() {}
