// Bridge calls over the shipped demo machine: from the request object through the device
// facade, the real bridge library and the controller library down to the simulated controller's
// bytes, to the decoded records. With zero device latency this is the software path the GUI
// thread pays on every poll; "exchanges" counts the controller requests per call.
//
//   build/bench/gateway_demo_bench [--benchmark_filter=...]

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/records/AdapterBridgeData.h>
#include <bridgeclient/records/PDBridgeData.h>
#include <bridgeclient/records/PackageVDBridgeData.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"
#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

const QString kSerial = QStringLiteral("HXV24A000173");

size_t controllerRequests()
{
    size_t count = 0;
    for (const auto& enclosure : platform::sim::QuilletEnclosure::plugged())
        count += enclosure->controller().requestCount();
    return count;
}

template <class Call>
void measure(benchmark::State& state, Call call)
{
    const size_t before = controllerRequests();
    for (auto _ : state)
        call();
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(controllerRequests() - before), benchmark::Counter::kAvgIterations);
}

template <class Record>
void decodeList(Bridge::ArrayInfoType type, const QString& tag)
{
    for (const QString& text : XMLDomParser::splitXMLByTag(Bridge::getArrayInfo(type), tag)) {
        Record record;
        benchmark::DoNotOptimize(record.parseXMLContent(text));
    }
}

void adapterRecord(benchmark::State& state)
{
    measure(state, [] {
        Models::AdapterBridgeData record;
        benchmark::DoNotOptimize(record.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, kSerial)));
    });
}
BENCHMARK(adapterRecord);

void adapterList(benchmark::State& state)
{
    measure(state, [] { decodeList<Models::AdapterBridgeData>(Bridge::ArrayInfo_Adapter, QStringLiteral("Adapter")); });
}
BENCHMARK(adapterList);

void diskList(benchmark::State& state)
{
    measure(state, [] { decodeList<Models::PDBridgeData>(Bridge::ArrayInfo_PD, QStringLiteral("PD")); });
}
BENCHMARK(diskList);

void arrayList(benchmark::State& state)
{
    measure(state, [] { decodeList<Models::PackageVDBridgeData>(Bridge::ArrayInfo_PackageVD, QStringLiteral("PackageVD")); });
}
BENCHMARK(arrayList);

void eventPoll(benchmark::State& state)
{
    measure(state, [] { benchmark::DoNotOptimize(Bridge::getEvent()); });
}
BENCHMARK(eventPoll);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerVocabularyTypes();
    std::string error;
    if (!platform::sim::World::instance().loadScenarioFile(TW_DEMO_MACHINE, &error)) {
        std::fprintf(stderr, "demo machine: %s\n", error.c_str());
        return 1;
    }
    QL_API_RescanAdapter();
    Bridge::init();
    if (!Bridge::selectAdapter(kSerial)) {
        std::fprintf(stderr, "the demo enclosure was not found\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Bridge::destroy();
    return 0;
}
