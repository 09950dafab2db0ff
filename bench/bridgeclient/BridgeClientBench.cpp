// Cost of Bridge calls from the request object to the decoded record, over a scripted family
// with no device latency: XML writing, the facade's routing (an "Adapter" query refreshes every
// family's adapter list first), answer copies, the log lines and decoding. Each call blocks the
// GUI thread in the program, so these numbers are the floor under every poll.
//
//   build/bench/bridgeclient_bench [--benchmark_filter=...]

#include "BridgeFacadeMaker.h"
#include "FakeDeviceFamily.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/commands/CreatePackageVD.h>
#include <bridgeclient/records/AdapterBridgeData.h>

#include <vocabulary/VocabularyRegistration.h>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <memory>

namespace {

// Shared input of several benchmarks: the scripted family returns it as the "single Adapter"
// answer, while adapterRecordDecodeOnly and adapterRecordBinaryRoundTrip parse it directly. Its
// Serial is the same SN-BENCH that installFacade lists and selects, so keep them in step.
const char* const AdapterXml =
    "<Adapter><AdapterLinkType>1</AdapterLinkType><AlarmStatus>1</AlarmStatus><AutoRebuild>1</AutoRebuild>"
    "<Bootloader>1.2</Bootloader><Device>8</Device><DiskCheckSpeed>3</DiskCheckSpeed><Driver>1.11.20</Driver>"
    "<Firmware>5.4.0.12</Firmware><ID>0</ID><InitSpeed>4</InitSpeed><MaxParityDisks>2</MaxParityDisks>"
    "<MaxPD>8</MaxPD><MigrateSpeed>5</MigrateSpeed><NXPVersion>2.0.1</NXPVersion><PortCount>8</PortCount>"
    "<RebuildSpeed>6</RebuildSpeed><Revision>A1</Revision><Serial>SN-BENCH</Serial><SMARTPoll>1</SMARTPoll>"
    "<SubDevice>1</SubDevice><SubVendor>4660</SubVendor><SupportRAIDMode><RAID>0</RAID><RAID>1</RAID>"
    "<RAID>5</RAID><RAID>6</RAID><RAID>16</RAID><RAID>80</RAID><RAID>96</RAID></SupportRAIDMode>"
    "<SupportStripeSize><StripeSize>64</StripeSize><StripeSize>128</StripeSize><StripeSize>256</StripeSize>"
    "</SupportStripeSize><SyncSpeed>7</SyncSpeed><Vendor>255</Vendor><SupportMute>1</SupportMute>"
    "<SupportIdentify>1</SupportIdentify><SupportRAIDFirmwareUpdate>1</SupportRAIDFirmwareUpdate></Adapter>";

// Held at namespace scope because the capture-less lambda passed to install reads it, and
// benchmarks reach through it to clear the recorded calls between iterations.
std::shared_ptr<bridgeclienttest::FakeFamilyState> g_family;

// Order matters: the state is filled and the maker installed before Bridge::init, and the adapter
// is selected only once the bridge is up.
void installFacade()
{
    g_family = std::make_shared<bridgeclienttest::FakeFamilyState>();
    g_family->serials = {"SN-BENCH"};
    g_family->answers["single Adapter"] = AdapterXml;
    // Two PD elements, IDs 0 and 1, so diskListSplit has more than one element to cut apart.
    g_family->answers["array PD"] = "<PDs><PD><ID>0</ID></PD><PD><ID>1</ID></PD></PDs>";
    g_family->answers["event"] = "<Events/>";
    BridgeFacadeMaker::install([] { return bridgeclienttest::makeFacade(g_family); });
    Bridge::init();
    Bridge::selectAdapter(QStringLiteral("SN-BENCH"));
}

void sendCreatePackageVD(benchmark::State& state)
{
    // Built once outside the loop, so setting the name, level and four disks is not timed; each
    // iteration sends the same object again.
    Commands::CreatePackageVD command;
    command.setName(QStringLiteral("Media"));
    command.setRaid(EnumTypes::RAIDType::RAID_5);
    command.setDisks({0, 1, 2, 3});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Bridge::sendCommand(&command));
        // Emptied on each pass so the list does not grow with the iteration count; the clearing
        // itself falls inside the timed region.
        g_family->calls.clear();
    }
}
BENCHMARK(sendCreatePackageVD);

void adapterRecordFromSingleInfo(benchmark::State& state)
{
    // One record serves all iterations, so from the second pass on parsing overwrites fields that
    // are already filled.
    Models::AdapterBridgeData record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            record.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QStringLiteral("SN-BENCH"))));
        g_family->calls.clear();
    }
}
BENCHMARK(adapterRecordFromSingleInfo);

void adapterListSplitAndDecoded(benchmark::State& state)
{
    for (auto _ : state) {
        const QStringList records =
            XMLDomParser::splitXMLByTag(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), QStringLiteral("Adapter"));
        for (const QString& text : records) {
            // A fresh record per element, unlike adapterRecordFromSingleInfo, so its construction
            // and destruction are part of the measured time.
            Models::AdapterBridgeData record;
            benchmark::DoNotOptimize(record.parseXMLContent(text));
        }
    }
}
BENCHMARK(adapterListSplitAndDecoded);

void diskListSplit(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            XMLDomParser::splitXMLByTag(Bridge::getArrayInfo(Bridge::ArrayInfo_PD), QStringLiteral("PD")));
        g_family->calls.clear();
    }
}
BENCHMARK(diskListSplit);

void eventPollWithoutEvents(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Bridge::getEvent());
        g_family->calls.clear();
    }
}
BENCHMARK(eventPollWithoutEvents);

void adapterRecordDecodeOnly(benchmark::State& state)
{
    // Converted to QString before the loop, leaving only parsing in the timing. Set against
    // adapterRecordFromSingleInfo, which decodes the same text, the difference is roughly the cost
    // of the bridge call.
    const QString text = QString::fromUtf8(AdapterXml);
    Models::AdapterBridgeData record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.parseXMLContent(text));
    }
}
BENCHMARK(adapterRecordDecodeOnly);

void adapterRecordBinaryRoundTrip(benchmark::State& state)
{
    Models::AdapterBridgeData written;
    // Fills the source record once, so the loop times serialize and deserialize without any XML
    // parsing.
    written.parseXMLContent(QString::fromUtf8(AdapterXml));
    Models::AdapterBridgeData read;
    for (auto _ : state) {
        // A new, empty array per iteration, so its growth while writing is timed too.
        QByteArray bytes;
        {
            // The inner block destroys the writing stream before the bytes are read back. Both
            // streams keep QDataStream's default version, so the two sides agree on the encoding.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            written.serialize(out);
        }
        QDataStream in(bytes);
        benchmark::DoNotOptimize(read.deserialize(in));
    }
}
BENCHMARK(adapterRecordBinaryRoundTrip);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerVocabularyTypes();
    // The BENCHMARK lines only register functions; they run in RunSpecifiedBenchmarks, by which
    // time the bridge must be up with its adapter selected.
    installFacade();
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so anything left over is a
    // mistyped or unknown option and ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    Bridge::destroy();
    return 0;
}
