/*
 * Reads and waits on the process clock, so a substituted clock governs timestamps and delays
 * alike.
 */
#include "DeviceInterface/common/KitTime.h"

#include "platform/Clock.h"

#include <chrono>

uint64_t milliseconds_now()
{
    const auto since = platform::Clock::current().steadyNow().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SleepMilliseconds(uint64_t milliseconds)
{
    platform::Clock::current().sleepFor(std::chrono::milliseconds(milliseconds));
}

void VL_delay(int milliseconds)
{
    // Zero and negative delays return at once; widening before the multiplication keeps large
    // values from overflowing int.
    if (milliseconds > 0)
        platform::Clock::current().sleepFor(std::chrono::microseconds(int64_t(milliseconds) * 1000));
}
