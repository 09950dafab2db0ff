// The event log's views in the program's own window over the demo machine, with 10,000 events of
// the enclosure stored (the most the log keeps for one device): one new event with the
// notifications page closed (the bell's last events follow it) and open (the page's sorted and
// filtered list too), and opening the notifications page to its first frame. Window-thread CPU
// time per iteration; the medians are the counters "median_ms". The page's first open in the run
// (its types loaded from the compiled QML then) is measured once, as "first_open_ms".
//
//   build/bench/notifications_bench [--other-devices-events=N] [--benchmark_filter=...]
//
// --other-devices-events stores N events of four other devices besides (default 0).

#include "ControllerExchanges.h"
#include "ProgramWindow.h"
#include "EventItemRecords.h"
#include "InstructionCount.h"

#include <app/SettingsManager.h>
#include <app/StartupRoutines.h>
#include <models/AdapterListModel.h>
#include <models/EventCache.h>
#include <models/EventItem.h>
#include <models/EventListModel.h>
#include <models/PackageVDListModel.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int StoredForTheDevice = 10000;

QQuickWindow* gWindow = nullptr;
QString gSerial;
int gNextEvent = 0;
double gFirstOpenSeconds = 0;

Models::EventListModel* eventLog()
{
    return Startup::singletons().eventListModel.get();
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/** The serial of the demo machine's controller enclosure, the device the window shows first. */
QString enclosureSerial(const char* machine)
{
    QFile file(QString::fromUtf8(machine));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QJsonValue device : QJsonDocument::fromJson(file.readAll()).object().value("devices").toArray()) {
        if (device.toObject().value("kind").toString() == QLatin1String("quillet-enclosure"))
            return device.toObject().value("serial").toString();
    }
    return QString();
}

QString eventXml(const QString& serial, int evtClass, int code, int device, int index, qulonglong timeStamp)
{
    return QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>%1</Serial><Code>%2</Code><DeviceID>%3</DeviceID>"
                          "<Class>%4</Class><Severity>%5</Severity><Index>%6</Index><Params/>"
                          "<TimeStamp>%7</TimeStamp></Event>")
        .arg(serial)
        .arg(code)
        .arg(device)
        .arg(evtClass)
        .arg(2 + index % 3)
        .arg(index)
        .arg(timeStamp);
}

/** The stored log: the device's events (its own kinds taking turns) and those of other devices,
 *  written where the program keeps it before the program's models read it. */
bool storeEvents(const QString& serial, int otherDevicesEvents)
{
    struct Kind {
        int evtClass, code, device;
    };
    const Kind kinds[] = {{0, 17, 0}, {2, 1, 8}, {1, 25, 0}, {2, 9, 7}};
    const char* others[] = {"OTHER0000001", "OTHER0000002", "OTHER0000003", "OTHER0000004"};
    QVector<Models::EventRecord> records;
    const int total = StoredForTheDevice + otherDevicesEvents;
    int own = 0;
    for (int i = 0; i < total; ++i) {
        // The device's events spread evenly among the others', as they arrive.
        const bool ownTurn = own < StoredForTheDevice &&
                             (otherDevicesEvents == 0 || i * static_cast<qint64>(StoredForTheDevice) / total >= own);
        const Kind& kind = kinds[i % 4];
        Models::EventItem item;
        item.parseXMLContent(eventXml(ownTurn ? serial : QString::fromLatin1(others[i % 4]), kind.evtClass, kind.code,
                                      kind.device, i, 1700000000u + i * 60u));
        item.setAdapterDescription(QStringLiteral("Hexvane USB3.1"));
        records.append(Models::EventItemRecords::of(item));
        own += ownTurn;
    }
    const QString path = SettingsManager::eventDataFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return Models::EventCache(path).save(records);
}

QObject* sidebar()
{
    return gWindow->property("sidebar").value<QObject*>();
}

QString shownPage()
{
    QObject* loader = gWindow->findChild<QObject*>(QStringLiteral("pageLoader"));
    return loader ? loader->property("source").toUrl().fileName() : QString();
}

void openNotificationsPage()
{
    QMetaObject::invokeMethod(sidebar(), "openPageNotification", Q_ARG(QVariant, QVariant()));
}

/** Back to the overview, drawn, with the queued work of the last step done. */
void settleOnOverview()
{
    QMetaObject::invokeMethod(sidebar(), "openPageOverview");
    gWindow->grabWindow();
    tw::bench::runWindowFor(20);
}

/** The banners of the events so far are read and gone, as the user sees them go. */
void clearBanners()
{
    QObject* area = gWindow->findChild<QObject*>(QStringLiteral("feedbackNotification"));
    if (area)
        QMetaObject::invokeMethod(area->property("banners").value<QObject*>(), "clear");
}

/** A new event of the device, as the poller hands it to the log; the flash class has no list
 *  that fetches anything for it afterwards. */
double newEventSeconds(const char* step)
{
    const int index = 1000000 + gNextEvent++;
    const QStringList batch{eventXml(gSerial, 10, 5, 0, index, 1800000000u + index)};
    double spent = 0;
    {
        const tw::bench::InstructionCount instructions(step);
        const double start = threadSeconds();
        eventLog()->processRAWEvents(batch, false);
        spent = threadSeconds() - start;
    }
    gWindow->grabWindow(); // the frame that shows it
    tw::bench::runWindowFor(5);
    clearBanners();
    return spent;
}

void measureNewEvents(benchmark::State& state, const char* step)
{
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(newEventSeconds(step));
        state.SetIterationTime(times.back());
    }
    state.counters["median_ms"] = median(times) * 1000;
    state.counters["rows"] = eventLog()->eventCountByAdapter(gSerial);
}

void newEventPageClosed(benchmark::State& state)
{
    settleOnOverview();
    measureNewEvents(state, "new event, page closed");
}
BENCHMARK(newEventPageClosed)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void newEventPageOpen(benchmark::State& state)
{
    openNotificationsPage();
    gWindow->grabWindow();
    if (shownPage() != QLatin1String("PageNotifications.qml")) {
        state.SkipWithError("the notifications page did not open");
        return;
    }
    measureNewEvents(state, "new event, page open");
    settleOnOverview();
}
BENCHMARK(newEventPageOpen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void notificationsPageOpen(benchmark::State& state)
{
    std::vector<double> times;
    int shownRows = 0;
    for (auto _ : state) {
        settleOnOverview();
        {
            const tw::bench::InstructionCount instructions("page opened");
            const double start = threadSeconds();
            openNotificationsPage();
            gWindow->grabWindow(); // its first frame
            times.push_back(threadSeconds() - start);
        }
        state.SetIterationTime(times.back());
        QObject* rows = gWindow->findChild<QObject*>(QStringLiteral("pageNotifications"));
        shownRows = rows ? rows->property("events").value<QObject*>()->property("count").toInt() : 0;
    }
    settleOnOverview();
    if (shownRows != eventLog()->eventCountByAdapter(gSerial))
        state.SkipWithError("the page does not list every event of the device");
    state.counters["median_ms"] = median(times) * 1000;
    state.counters["first_open_ms"] = gFirstOpenSeconds * 1000;
    state.counters["rows"] = shownRows;
}
BENCHMARK(notificationsPageOpen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);


/** The window up over the demo machine, its arrays read and its start-up notices answered. */
bool startWindow(QQmlApplicationEngine& engine)
{
    gWindow = tw::bench::loadMainWindow(engine);
    if (!gWindow)
        return false;
    QElapsedTimer timer;
    timer.start();
    while (!(tw::bench::firstScreenMade(gWindow) && Models::PackageVDListModel::instance()->rowCount() == 2) &&
           timer.elapsed() < 600000) {
        gWindow->grabWindow();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    tw::bench::answerStartUpNotices(gWindow);
    // Banners are on, as in a program that has run for a while.
    if (QObject* area = gWindow->findChild<QObject*>(QStringLiteral("feedbackNotification")))
        area->setProperty("switchedOffUntil", 0);
    tw::bench::runWindowFor(200);
    const Models::AdapterItem::Ptr current = Models::AdapterListModel::instance()->currentItemPtr();
    return current && current->serial() == gSerial;
}

} // namespace

int main(int argc, char** argv)
{
    const int otherDevicesEvents = tw::bench::takeIntOption(argc, argv, "--other-devices-events=");
    tw::bench::useOffscreenProgram();
    gSerial = enclosureSerial(TW_BENCH_MACHINE);
    if (gSerial.isEmpty() || !tw::bench::loadDemoMachine(TW_BENCH_MACHINE))
        return 1;
    Startup::registerStartupRoutines();
    QApplication app(argc, argv);
    tw::bench::answerStartUpQuestions();
    if (!storeEvents(gSerial, otherDevicesEvents)) {
        std::fprintf(stderr, "could not store the events\n");
        return 1;
    }
    int status = 0;
    {
        QQmlApplicationEngine engine;
        if (!startWindow(engine)) {
            std::fprintf(stderr, "the window did not start over the demo enclosure\n");
            return 1;
        }
        // The first open of the program's run, once; the measured ones find the page's types loaded.
        const double start = threadSeconds();
        openNotificationsPage();
        gWindow->grabWindow();
        gFirstOpenSeconds = threadSeconds() - start;
        settleOnOverview();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        gWindow = nullptr;
    }
    QFile::remove(SettingsManager::eventDataFilePath());
    return status;
}
