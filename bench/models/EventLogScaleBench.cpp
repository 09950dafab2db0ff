// The event log at scale, on the window's thread: the notifications page's list and page links
// opened over 10,000 and 50,000 stored events (the time to the first frame and the heap it keeps),
// one new event stored with 50,000 kept, and the heap each stored event costs.
//
//   build/bench/event_log_scale_bench [--benchmark_filter=...]
//
// The stored events come from one device for the page (the worst case: every event is on the page)
// and from five devices for the store (50,000 kept under the per-device bound). Heap figures are
// glibc's allocated bytes (mallinfo2), so they do not depend on what the allocator keeps cached.

#include <models/AdapterItem.h>
#include <models/EventItem.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventListModel.h>
#include <models/EventSortingProxyModel.h>

#include <vocabulary/VocabularyRegistration.h>

#include <benchmark/benchmark.h>

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <malloc.h>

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

std::shared_ptr<Models::AdapterItem> currentDevice()
{
    auto device = std::make_shared<Models::AdapterItem>(nullptr);
    device->parseXMLContent(QStringLiteral("<Adapter><ID>0</ID><Serial>A</Serial><SubDevice>4</SubDevice></Adapter>"));
    return device;
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

/** A cache file of `count` events from `devices` devices taking turns, written once per layout
 *  through the event item's own binary form. */
QString cacheOf(int count, int devices)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("events-%1-%2.dat").arg(count).arg(devices));
    if (QFile::exists(path)) {
        return path;
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream stream(&file);
    const char* serials[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < count; ++i) {
        Models::EventItem item;
        item.parseXMLContent(eventXml(QString::fromLatin1(serials[i % devices]), i, 1700000000u + i));
        item.setAdapterDescription(QStringLiteral("Dodvane"));
        item.serialize(stream);
    }
    return path;
}

/** A private copy of a cache file, so a benchmark may change it. */
struct CacheCopy {
    explicit CacheCopy(const QString& source)
    {
        path = folder.filePath(QStringLiteral("events.dat"));
        QFile::copy(source, path);
    }
    QTemporaryDir folder;
    QString path;
};

// The page's list as PageNotifications.qml lays it out: rows 44 px high, paged by the program's
// own paginator, over the event view that filters and sorts the log.
const char* const PageQml = R"(
import QtQuick 2.15
import "qrc:/qml/Controls"
Item {
    width: 1024
    height: 700
    property alias model: list.model
    ListView {
        id: list
        width: parent.width
        height: 6 * 44
        interactive: false
        clip: true
        delegate: Item {
            width: ListView.view.width
            height: 44
            Text { width: 500; elide: Text.ElideRight; text: model.description }
            Text { x: 540; text: model.source }
            Text { x: 760; text: model.dateTime }
        }
    }
    Paginator { target: list; anchors.top: list.bottom; width: parent.width }
}
)";

void notificationsPageOpen(benchmark::State& state)
{
    const CacheCopy cache(cacheOf(static_cast<int>(state.range(0)), 1));
    ProxyModels::CurrentItemsAggregator devices;
    Models::EventListModel log(&devices, cache.path);
    devices.setCurrentAdapterItemPtr(currentDevice());
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(PageQml, QUrl(QStringLiteral("qrc:/bench/Page.qml")));
    QQuickWindow window;
    window.resize(1024, 700);
    // Compile the program's QML once, as the running program has by the time the page opens.
    delete component.create(engine.rootContext());
    size_t kept = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        // The page's view of the log, made when the page opens.
        auto view = std::make_unique<ProxyModels::EventSortingProxyModel>();
        view->setSourceModel(&log);
        view->setAdapterSN(QStringLiteral("A"));
        std::unique_ptr<QObject> page(component.beginCreate(engine.rootContext()));
        page->setProperty("model", QVariant::fromValue(static_cast<QObject*>(view.get())));
        component.completeCreate();
        qobject_cast<QQuickItem*>(page.get())->setParentItem(window.contentItem());
        benchmark::DoNotOptimize(window.grabWindow());
        kept = heapInUse() - before;
        page.reset();
        view.reset();
    }
    state.counters["heapKB"] = static_cast<double>(kept) / 1024.0;
}
BENCHMARK(notificationsPageOpen)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

void storeOneNewEvent(benchmark::State& state)
{
    const CacheCopy cache(cacheOf(static_cast<int>(state.range(0)), 5));
    ProxyModels::CurrentItemsAggregator devices;
    Models::EventListModel log(&devices, cache.path);
    devices.setCurrentAdapterItemPtr(currentDevice());
    int id = 1000000;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList batch{eventXml(QStringLiteral("A"), id, 1800000000u + id)};
        ++id;
        state.ResumeTiming();
        log.processRAWEvents(batch, false);
    }
    state.counters["kept"] = log.rowCount();
}
BENCHMARK(storeOneNewEvent)->Arg(50000)->Unit(benchmark::kMicrosecond);

void heapPerStoredEvent(benchmark::State& state)
{
    const QString path = cacheOf(static_cast<int>(state.range(0)), 5);
    double perEvent = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        Models::EventListModel log(nullptr, path);
        perEvent = static_cast<double>(heapInUse() - before) / log.rowCount();
    }
    state.counters["bytesPerEvent"] = perEvent;
}
BENCHMARK(heapPerStoredEvent)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    registerVocabularyTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
