#pragma once
// What the fuzzers over the controller road share: the manual clock (FuzzClock.h) and the demo
// machine, discovered once before the first input.

#include "FuzzClock.h"
#include "sim/World.h"

#include <ql_api/QlApi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tw::fuzz {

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

} // namespace tw::fuzz
