// Cost of the lookups, without and with a translator installed: every call builds its family's
// whole text map, so that a change of language applies at the next lookup. The event list
// describes each event through an event map, so that cost times the number of events is its hot
// path.
//
//   build/bench/vocabulary_bench [--benchmark_filter=...]

#include <vocabulary/RangeModel.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

using Models::RangeModel;
using E = EnumTypes;

namespace {

QTranslator* g_translator = nullptr;

// Argument 1 runs the benchmark with the French translator installed.
void withLanguage(const benchmark::State& state)
{
    if (state.range(0) == 1)
        QCoreApplication::installTranslator(g_translator);
    else
        QCoreApplication::removeTranslator(g_translator);
}

void subDeviceDescription(benchmark::State& state)
{
    withLanguage(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeModel::subDeviceDescription(E::SubDeviceType::SubDevice_Kelvor_Dodvane));
}
BENCHMARK(subDeviceDescription)->Arg(0)->Arg(1);

void pdStatusByTag(benchmark::State& state)
{
    withLanguage(state);
    const QString text = RangeModel::pdStatusDescription(E::PDStatusType::PDStatus_MediaPatrol_DedicatedSpareAssigned);
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeModel::pdStatusByTag(text));
}
BENCHMARK(pdStatusByTag)->Arg(0)->Arg(1);

void sizeStr(benchmark::State& state)
{
    withLanguage(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeModel::sizeStr(4000000000000ULL));
}
BENCHMARK(sizeStr)->Arg(0)->Arg(1);

// One event description's lookup: the class map, then the code.
void vdEventText(benchmark::State& state)
{
    withLanguage(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeModel::EventDescriptionMap(E::EvtClassType::EvtClass_VD).value(76));
}
BENCHMARK(vdEventText)->Arg(0)->Arg(1);

void hdEventText(benchmark::State& state)
{
    withLanguage(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeModel::EventDescriptionMap(E::EvtClassType::EvtClass_HD).value(0));
}
BENCHMARK(hdEventText)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTranslator translator;
    if (!translator.load(QStringLiteral(TW_VOCABULARY_BENCH_QM)))
        return 1;
    g_translator = &translator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
