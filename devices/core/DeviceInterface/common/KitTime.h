#pragma once
// Time for the device-access kit, through the process clock so waits can be tested.

#include <cstdint>

/** Milliseconds of the monotonic clock. */
uint64_t milliseconds_now();
void SleepMilliseconds(uint64_t milliseconds);
void VL_delay(int milliseconds);
