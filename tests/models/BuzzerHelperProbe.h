#pragma once
// The buzzer helper's poll timer, for tests that run it on a manual clock.

#include <mail/ClockTimer.h>
#include <models/AdapterBuzzerRingStatusDetectionHelper.h>

namespace Helpers {

struct BuzzerHelperProbe {
    /** The alarm's own period. */
    static constexpr int PeriodMs = 5000;

    static ClockTimer* pollTimer(AdapterBuzzerRingStatusDetectionHelper& helper) { return &helper.m_pollTimer; }
};

} // namespace Helpers
