#pragma once
// The manual clock every fuzzer over the simulated machine runs on: the waits, retries and pauses
// between requests of the code under test cost nothing.

#include "platform/Clock.h"

#include <memory>

namespace tw::fuzz {

inline platform::ManualClock& manualClock()
{
    static const std::shared_ptr<platform::ManualClock> clock = [] {
        auto manual = std::make_shared<platform::ManualClock>();
        platform::Clock::install(manual);
        return manual;
    }();
    return *clock;
}

/** Between inputs: the recorded waits are dropped so a long run keeps a flat memory. */
inline void afterInput()
{
    manualClock().clearSleeps();
}

} // namespace tw::fuzz
