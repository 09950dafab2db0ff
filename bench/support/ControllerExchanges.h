#pragma once
// What the benchmarks over the simulated machine share: loading a machine file, and the
// controller requests each measured call makes, counted at the simulated controllers and
// reported as "exchanges" per iteration.

#include "ControllerRequests.h"

#include "ql_api/QlApi.h"
#include "sim/World.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace tw::bench {

/** Reports the requests made since `before` as "exchanges" per iteration. */
inline void reportExchanges(benchmark::State& state, size_t before)
{
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(controllerRequests() - before), benchmark::Counter::kAvgIterations);
}

/** Runs `call` per iteration and reports the exchanges it made on average. */
template <class Call> void measure(benchmark::State& state, Call call)
{
    const size_t before = controllerRequests();
    for (auto _ : state)
        call();
    reportExchanges(state, before);
}

/** Loads the demo machine file and rescans the adapters; false, after saying why, when it will not load. */
inline bool loadDemoMachine(const char* path)
{
    std::string error;
    if (!platform::sim::World::instance().loadScenarioFile(path, &error)) {
        std::fprintf(stderr, "demo machine: %s\n", error.c_str());
        return false;
    }
    QL_API_RescanAdapter();
    return true;
}

} // namespace tw::bench
