// Cost of each bridge call type over the demo machine with zero device latency: wall time per
// call and the controller exchanges each call makes (counted at the simulated controllers). The
// event poll is measured as the program makes it every 5 s: "<Rescan/>", the adapter list, then
// the events.
//
//   build/bench/bridge_bench [--benchmark_filter=...]

#include "qlbridge/QlBridge.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletModel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

size_t exchanges()
{
    size_t total = 0;
    for (const auto& enclosure : platform::sim::QuilletEnclosure::plugged())
        total += enclosure->controller().requestCount();
    return total;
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

// Runs `call` per iteration and reports the exchanges it made on average.
template <typename Call> void measure(benchmark::State& state, Call call)
{
    const size_t before = exchanges();
    for (auto _ : state)
        call();
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(exchanges() - before), benchmark::Counter::kAvgIterations);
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

void BM_AdapterSingle(benchmark::State& state)
{
    single(state, "Adapter", "0");
}
void BM_AdapterList(benchmark::State& state)
{
    list(state, "Adapter");
}
void BM_BuzzerSingle(benchmark::State& state)
{
    single(state, "Buzzer", "0");
}
void BM_BuzzerList(benchmark::State& state)
{
    list(state, "Buzzer");
}
void BM_PDSingle(benchmark::State& state)
{
    single(state, "PD", firstId("PD"));
}
void BM_PDList(benchmark::State& state)
{
    list(state, "PD");
}
void BM_PackageVDSingle(benchmark::State& state)
{
    single(state, "PackageVD", firstId("PackageVD"));
}
void BM_PackageVDList(benchmark::State& state)
{
    list(state, "PackageVD");
}
void BM_VDDistributionSingle(benchmark::State& state)
{
    single(state, "VDDistribution", firstId("VDDistribution"));
}
void BM_VDDistributionList(benchmark::State& state)
{
    list(state, "VDDistribution");
}

void BM_EventsOnly(benchmark::State& state)
{
    measure(state, [] {
        char* out = nullptr;
        getEvent(&out);
        benchmark::DoNotOptimize(out);
    });
}

// A poll that finds `range(0)` new disk events (30 make one full batch, 31 two).
void BM_EventsNew(benchmark::State& state)
{
    auto& model = platform::sim::QuilletEnclosure::plugged().front()->model();
    const size_t before = exchanges();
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
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(exchanges() - before), benchmark::Counter::kAvgIterations);
}

// The poll of the program's event timer: the device facade refreshes its adapter list first.
void BM_EventPollEvery5s(benchmark::State& state)
{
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

BENCHMARK(BM_AdapterSingle);
BENCHMARK(BM_AdapterList);
BENCHMARK(BM_BuzzerSingle);
BENCHMARK(BM_BuzzerList);
BENCHMARK(BM_PDSingle);
BENCHMARK(BM_PDList);
BENCHMARK(BM_PackageVDSingle);
BENCHMARK(BM_PackageVDList);
BENCHMARK(BM_VDDistributionSingle);
BENCHMARK(BM_VDDistributionList);
BENCHMARK(BM_EventsOnly);
BENCHMARK(BM_EventsNew)->Arg(0)->Arg(6)->Arg(31);
BENCHMARK(BM_EventPollEvery5s);

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    if (!platform::sim::World::instance().loadScenarioFile(TW_DEMO_MACHINE, &error)) {
        std::fprintf(stderr, "demo machine: %s\n", error.c_str());
        return 1;
    }
    QL_API_RescanAdapter();
    std::fprintf(stderr, "demo machine: %u adapter(s)\n", QL_Adapter_GetCount());
    selectAdapter("0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
