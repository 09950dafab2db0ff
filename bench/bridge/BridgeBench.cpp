// Cost of each bridge call type with zero device latency: wall time per call and the controller
// exchanges each call makes (counted at the simulated controllers), over the shipped demo machine
// (8 disks) and a full 24-disk enclosure. The event poll is measured as the program makes it
// every 5 s: "<Rescan/>", the adapter list, then the events.
//
//   build/bench/bridge_bench [--benchmark_filter=...]

#include "ControllerExchanges.h"
#include "qlbridge/QlBridge.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletModel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tw::bench::measure;

const char* const kDemo = TW_DEMO_MACHINE;
const char* const kDisks24 = TW_DISKS24_MACHINE;

// Loads `path` unless it is the machine already in use, and selects its first adapter.
void useMachine(benchmark::State& state, const char* path)
{
    static std::string current;
    if (current == path)
        return;
    std::string error;
    if (!platform::sim::World::instance().loadScenarioFile(path, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    current = path;
    QL_API_RescanAdapter();
    selectAdapter("0");
}

// The first id in a list answer ("<ID>n</ID>"), or "0".
std::string firstId(const char* infoClass)
{
    char* out = nullptr;
    getArrayInfo(infoClass, &out);
    const std::string text = out ? out : "";
    const size_t at = text.find("<ID>");
    if (at == std::string::npos)
        return "0";
    return text.substr(at + 4, text.find('<', at + 4) - at - 4);
}

void single(benchmark::State& state, const char* infoClass, const std::string& id)
{
    measure(state, [&] {
        char* out = nullptr;
        benchmark::DoNotOptimize(getSingleInfo(infoClass, id.c_str(), &out));
        benchmark::DoNotOptimize(out);
    });
}

void list(benchmark::State& state, const char* infoClass)
{
    measure(state, [&] {
        char* out = nullptr;
        getArrayInfo(infoClass, &out);
        benchmark::DoNotOptimize(out);
    });
}

void BM_Single(benchmark::State& state, const char* machine, const char* infoClass)
{
    useMachine(state, machine);
    // The adapter is asked for by its number, every other class by the id of its first record.
    single(state, infoClass,
           std::string(infoClass) == "Adapter" || std::string(infoClass) == "Buzzer" ? std::string("0")
                                                                                     : firstId(infoClass));
}

void BM_List(benchmark::State& state, const char* machine, const char* infoClass)
{
    useMachine(state, machine);
    list(state, infoClass);
}

void BM_EventsOnly(benchmark::State& state, const char* machine)
{
    useMachine(state, machine);
    measure(state, [] {
        char* out = nullptr;
        getEvent(&out);
        benchmark::DoNotOptimize(out);
    });
}

// A poll that finds `range(0)` new disk events (30 make one full batch, 31 two).
void BM_EventsNew(benchmark::State& state)
{
    useMachine(state, kDemo);
    auto& model = platform::sim::QuilletEnclosure::plugged().front()->model();
    const size_t before = tw::bench::controllerRequests();
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t n = 0; n < state.range(0); ++n) {
            platform::sim::QuilletEvent event;
            event.eventClass = 2;
            event.code = 9;
            event.device = static_cast<uint16_t>(n % 8);
            model.injectEvent(event);
        }
        state.ResumeTiming();
        char* out = nullptr;
        getEvent(&out);
        benchmark::DoNotOptimize(out);
    }
    tw::bench::reportExchanges(state, before);
}

// The poll of the program's event timer: the device facade refreshes its adapter list first.
void BM_EventPollEvery5s(benchmark::State& state, const char* machine)
{
    useMachine(state, machine);
    measure(state, [] {
        if (sendCommand("<Rescan/>") == 6) // the Rescan command not registered: its library call
            QL_API_RescanAdapter();
        char* out = nullptr;
        getArrayInfo("Adapter", &out);
        out = nullptr;
        getEvent(&out);
        benchmark::DoNotOptimize(out);
    });
}

BENCHMARK_CAPTURE(BM_Single, Adapter, kDemo, "Adapter");
BENCHMARK_CAPTURE(BM_List, Adapter, kDemo, "Adapter");
BENCHMARK_CAPTURE(BM_Single, Buzzer, kDemo, "Buzzer");
BENCHMARK_CAPTURE(BM_List, Buzzer, kDemo, "Buzzer");
BENCHMARK_CAPTURE(BM_Single, PD, kDemo, "PD");
BENCHMARK_CAPTURE(BM_List, PD, kDemo, "PD");
BENCHMARK_CAPTURE(BM_Single, PackageVD, kDemo, "PackageVD");
BENCHMARK_CAPTURE(BM_List, PackageVD, kDemo, "PackageVD");
BENCHMARK_CAPTURE(BM_Single, VDDistribution, kDemo, "VDDistribution");
BENCHMARK_CAPTURE(BM_List, VDDistribution, kDemo, "VDDistribution");
BENCHMARK_CAPTURE(BM_EventsOnly, demo, kDemo);
BENCHMARK(BM_EventsNew)->Arg(0)->Arg(6)->Arg(31);
BENCHMARK_CAPTURE(BM_EventPollEvery5s, demo, kDemo);

BENCHMARK_CAPTURE(BM_Single, PD_24disks, kDisks24, "PD");
BENCHMARK_CAPTURE(BM_List, PD_24disks, kDisks24, "PD");
BENCHMARK_CAPTURE(BM_List, PackageVD_24disks, kDisks24, "PackageVD");
BENCHMARK_CAPTURE(BM_List, VDDistribution_24disks, kDisks24, "VDDistribution");
BENCHMARK_CAPTURE(BM_EventsOnly, 24disks, kDisks24);
BENCHMARK_CAPTURE(BM_EventPollEvery5s, 24disks, kDisks24);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
