// The adapter list over the shipped demo machine, through the real bridge and controller
// libraries, with zero device latency: an unchanged full refresh (the five-minute timer and every
// plug event) and an unchanged refresh of the current device (device events) must cost little
// beyond their bridge requests, since they parse nothing and emit nothing. "exchanges" counts the
// controller requests per call. The event texts are computed on every read of a row.
//
//   build/bench/models_bench [--benchmark_filter=...]

#include <models/AdapterListModel.h>
#include <models/EventItem.h>

#include "DemoBridgeMain.h"

namespace {

using tw::bench::measure;

Models::AdapterListModel& adapterList()
{
    static Models::AdapterListModel model(nullptr, nullptr);
    static const bool filled = model.fetchAll();
    (void)filled;
    return model;
}

void unchangedFullRefresh(benchmark::State& state)
{
    Models::AdapterListModel& model = adapterList();
    measure(state, [&model] { benchmark::DoNotOptimize(model.fetchAll()); });
}
BENCHMARK(unchangedFullRefresh);

void unchangedCurrentDeviceRefresh(benchmark::State& state)
{
    Models::AdapterListModel& model = adapterList();
    measure(state, [&model] { benchmark::DoNotOptimize(model.extendCurrentItem()); });
}
BENCHMARK(unchangedCurrentDeviceRefresh);

void eventTexts(benchmark::State& state)
{
    Models::EventItem badSector;
    badSector.setEvtClass(EnumTypes::EvtClassType::EvtClass_HD);
    badSector.setCode(37);
    badSector.setDeviceID(3);
    badSector.setParams({16, 1, 255});
    Models::EventItem arrayModified;
    arrayModified.setEvtClass(EnumTypes::EvtClassType::EvtClass_VD);
    arrayModified.setCode(256);
    arrayModified.setPackageVDName(QStringLiteral("Media"));
    arrayModified.setParams({5});
    for (auto _ : state) {
        benchmark::DoNotOptimize(badSector.description());
        benchmark::DoNotOptimize(arrayModified.description());
        benchmark::DoNotOptimize(badSector.source());
        benchmark::DoNotOptimize(badSector.dateTimeElapsedString());
    }
}
BENCHMARK(eventTexts);

} // namespace

int main(int argc, char** argv)
{
    return tw::bench::runOverDemoBridge(argc, argv, TW_DEMO_MACHINE);
}
