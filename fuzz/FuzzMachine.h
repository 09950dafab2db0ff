#pragma once
// What the fuzzers over the controller road share: a manual clock, so the library's waits and
// retries cost nothing, and the demo machine, discovered once before the first input.

#include "platform/Clock.h"
#include "sim/World.h"

#include <ql_api/QlApi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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

inline void loadDemoMachine()
{
    manualClock();
    std::string error;
    if (!platform::sim::World::instance().loadScenarioFile(TW_DEMO_MACHINE, &error)) {
        std::fprintf(stderr, "fuzz: the demo machine did not load: %s\n", error.c_str());
        std::abort();
    }
    QL_API_RescanAdapter();
}

/** Between inputs: the recorded waits are dropped so a long run keeps a flat memory. */
inline void afterInput()
{
    manualClock().clearSleeps();
}

} // namespace tw::fuzz
