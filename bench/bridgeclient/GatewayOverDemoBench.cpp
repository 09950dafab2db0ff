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

#include "DemoBridgeMain.h"

namespace {

using tw::bench::measure;

const QString kSerial = QStringLiteral("HXV24A000173");

template <class Record> void decodeList(Bridge::ArrayInfoType type, const QString& tag)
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
    measure(state,
            [] { decodeList<Models::PackageVDBridgeData>(Bridge::ArrayInfo_PackageVD, QStringLiteral("PackageVD")); });
}
BENCHMARK(arrayList);

void eventPoll(benchmark::State& state)
{
    measure(state, [] { benchmark::DoNotOptimize(Bridge::getEvent()); });
}
BENCHMARK(eventPoll);

} // namespace

int main(int argc, char** argv)
{
    return tw::bench::runOverDemoBridge(argc, argv, TW_DEMO_MACHINE, [] {
        if (Bridge::selectAdapter(kSerial))
            return true;
        std::fprintf(stderr, "the demo enclosure was not found\n");
        return false;
    });
}
