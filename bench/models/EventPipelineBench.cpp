// The event pipeline on the GUI thread with a log of 1,000, 10,000 and 50,000 cached events: the
// cache load at start, one poll answer decoded and classed by the poller, turned into items,
// de-duplicated, appended, written to the cache and re-filtered by the two event views, and the
// views' re-filter alone. The bridge call itself is measured by bridge_bench.
//
//   build/bench/event_pipeline_bench [--benchmark_filter=...]
//
// The poller logs one info line per new event (as the program does); send standard error elsewhere.

#include "EventItemRecords.h"

#include <models/AdapterItem.h>
#include <models/EventCache.h>
#include <models/EventLastNthProxyModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventListModel.h>
#include <models/EventSortingProxyModel.h>
#include <models/NotificationReceiver.h>

#include <vocabulary/VocabularyRegistration.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

QString eventXml(const QString& serial, int id, qulonglong timeStamp)
{
    return QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>%1</Serial><Code>3</Code><DeviceID>2</DeviceID>"
                          "<Class>1</Class><Severity>%2</Severity><Index>%3</Index><Params/><TimeStamp>%4</TimeStamp>"
                          "</Event>")
        .arg(serial)
        .arg(2 + id % 3)
        .arg(id)
        .arg(timeStamp);
}

Models::AdapterItem::Ptr currentDevice()
{
    auto device = std::make_shared<Models::AdapterItem>(nullptr);
    device->parseXMLContent(QStringLiteral("<Adapter><ID>0</ID><Serial>A</Serial><SubDevice>4</SubDevice></Adapter>"));
    return device;
}

/** A cache of `count` events, three devices taking turns, written once per size. */
QString cacheOf(int count)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("events-%1.dat").arg(count));
    if (QFile::exists(path)) {
        return path;
    }
    QVector<Models::EventRecord> items;
    items.reserve(count);
    const char* serials[] = {"A", "B", "C"};
    for (int i = 0; i < count; ++i) {
        Models::EventItem item;
        item.parseXMLContent(eventXml(QString::fromLatin1(serials[i % 3]), i, 1700000000u + i));
        item.setAdapterDescription(QStringLiteral("Dodvane"));
        items.append(Models::EventItemRecords::of(item));
    }
    Models::EventCache(path).save(items);
    return path;
}

/** The log over a private copy of the cache, with the poller and both views wired as the program
 *  wires them (the queued hop made direct, so one iteration is one whole fetch). */
struct Pipeline {
    explicit Pipeline(int cached)
    {
        QFile::remove(folder.filePath("events.dat"));
        QFile::copy(cacheOf(cached), folder.filePath("events.dat"));
        log = std::make_unique<Models::EventListModel>(&devices, folder.filePath("events.dat"));
        devices.setCurrentAdapterItemPtr(currentDevice());
        QObject::connect(&poller, &NotificationReceiver::rawEventsReceived, log.get(),
                         &Models::EventListModel::processRAWEvents, Qt::DirectConnection);
        page.setSourceModel(log.get());
        page.setAdapterSN(QStringLiteral("A"));
        bell.setSourceModel(log.get());
        bell.setAdapterSN(QStringLiteral("A"));
    }

    QTemporaryDir folder;
    ProxyModels::CurrentItemsAggregator devices;
    NotificationReceiver poller{nullptr, nullptr};
    std::unique_ptr<Models::EventListModel> log;
    ProxyModels::EventSortingProxyModel page;
    ProxyModels::EventLastNthProxyModel bell;
};

void cacheLoad(benchmark::State& state)
{
    const QString path = cacheOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Models::EventListModel log(nullptr, path);
        benchmark::DoNotOptimize(log.rowCount());
    }
}
BENCHMARK(cacheLoad)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void cacheSave(benchmark::State& state)
{
    const Models::EventListModel log(nullptr, cacheOf(static_cast<int>(state.range(0))));
    QTemporaryDir folder;
    Models::EventCache cache(folder.filePath(QStringLiteral("events.dat")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.save(log.data()));
    }
}
BENCHMARK(cacheSave)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void pollWithOneNewEvent(benchmark::State& state)
{
    Pipeline pipeline(static_cast<int>(state.range(0)));
    int id = 1000000;
    for (auto _ : state) {
        QString answer = QStringLiteral("<Events>%1</Events>").arg(eventXml(QStringLiteral("A"), id, 1800000000u + id));
        ++id;
        benchmark::DoNotOptimize(pipeline.poller.parseAllEvents(std::move(answer), false));
    }
    state.counters["bellRows"] = pipeline.bell.rowCount();
}
BENCHMARK(pollWithOneNewEvent)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void pollWithAKnownEvent(benchmark::State& state)
{
    Pipeline pipeline(static_cast<int>(state.range(0)));
    const QString known = QStringLiteral("<Events>%1</Events>").arg(eventXml(QStringLiteral("A"), 0, 1700000000u));
    const int rows = pipeline.log->rowCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pipeline.poller.parseAllEvents(QString(known), false));
    }
    if (pipeline.log->rowCount() != rows) {
        state.SkipWithError("a known event was added");
    }
}
BENCHMARK(pollWithAKnownEvent)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void lastEventsRefilter(benchmark::State& state)
{
    Pipeline pipeline(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pipeline.bell.invalidate();
        benchmark::DoNotOptimize(pipeline.bell.rowCount());
    }
}
BENCHMARK(lastEventsRefilter)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// For comparison: the same last-N decision for every row by counting the device's events from
// row 0, as a filter without the log's per-device index would.
void lastEventsDecidedByWalking(benchmark::State& state)
{
    Pipeline pipeline(static_cast<int>(state.range(0)));
    const QVector<Models::EventRecord>& rows = pipeline.log->data();
    const QString serial = QStringLiteral("A");
    for (auto _ : state) {
        int kept = 0;
        for (int row = 0; row < rows.size(); ++row) {
            int position = -1;
            for (int r = 0; r <= row; ++r) {
                position += rows.at(r).adapterSN == serial;
            }
            kept += rows.at(row).adapterSN == serial && position + 10 >= pipeline.log->eventCountByAdapter(serial);
        }
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(lastEventsDecidedByWalking)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerVocabularyTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
