#pragma once
// The sleep check: commands to driver devices wait while the machine sleeps (the system-sleep
// flag follows the power messages) or while the kernel extension reports the controller
// firmware not ready through its firmware-ready value. The DriverKit extension publishes no
// such value; its controllers count as always ready.

#include "platform/Registry.h"

#include <cstdint>

/** Power messages the sleep check reacts to. */
namespace ql::power_message {
constexpr uint32_t kCanSystemSleep = 0xE0000270;
constexpr uint32_t kSystemWillSleep = 0xE0000280;
constexpr uint32_t kSystemWillPowerOn = 0xE0000320;
constexpr uint32_t kSystemHasPoweredOn = 0xE0000300;
}  // namespace ql::power_message

struct SleepChecker {
    char name[30];       // "debug.%X.qlumi.isfwready" with the sub-vendor id
    uint8_t driverTest;  // 1 while the firmware-ready value exists and is read
    void (*setSubVenID)(SleepChecker* self, uint16_t subVendorId);
    uint8_t (*isInSleep)(SleepChecker* self);
    void (*destructor)(SleepChecker** holder);
};

/** A checker for the driver of `subVendorId`; nullptr when memory runs out. */
SleepChecker* CreateSleepChecker(uint16_t subVendorId);
/** 1 when the firmware-ready value of that name can be read. */
uint8_t isDriverSleepCheck(const char* name);
/** The system-sleep flag: 1 from "will sleep" until "has powered on". */
uint8_t SystemSleepChecker_isInSleep();
/** The power-notification handler: sets and clears the system-sleep flag and allows the power
 *  change while a power registration exists. */
void QLSleepCallBack(void* refcon, platform::RegistryEntryId service, uint32_t messageType, intptr_t argument);
