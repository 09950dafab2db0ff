// How long the window's thread stands still while a controller answers slowly or not at all, in the
// program's own window over the demo machine with a second controller enclosure beside it: a
// heartbeat on the window's thread every 5 ms notes the longest gap between two beats past its
// period. On the real clock, so a request that runs out its time-out takes its 8 s.
//
//   build/bench/device_stalls_bench start [DELAY_MS]   the second controller answers each request in
//       DELAY_MS (default 0): from loading the window to its first frame that shows the overview, and
//       the longest stall from that frame until every device is listed and 10 s more have passed.
//   build/bench/device_stalls_bench stop               the current controller stops answering; for 30 s
//       the event poll runs every 5 s and the user opens a page every second.
//   build/bench/device_stalls_bench choose             the second controller, never current, stops
//       answering and is chosen in the device menu; then 20 s as for `stop`.
//   build/bench/device_stalls_bench silent             over platform/sim/scenarios/silent-controller.json
//       alone, whose controller stops answering 60 s after the machine is made and answers again
//       120 s later: from the overview until 240 s after the machine was made, the user opening a
//       page every second, every stall of a second or more with its time, and when the controller
//       left the list and came back to it.
//
// --seconds=N watches N s in place of the 10, 30 or 20 s above (for `silent`: until N s after the
// machine was made): scripts/bench-smoke runs each scenario once so, briefly, to see that it still
// runs to its end.
//
// bench/app/measure-device-stalls runs them all. Each run prints one line: what it measured, in
// milliseconds.

#include "ControllerExchanges.h"
#include "ProgramWindow.h"

#include <app/StartupRoutines.h>
#include <models/AdapterListModel.h>
#include <models/PackageVDListModel.h>

#include "sim/devices/quillet/QuilletEnclosure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* kSecondSerial = "HXV24A000999";

/** The longest the window's event loop stood still past the heartbeat's period, from start(), and
 *  each stall of a second or more. */
class StallWatch {
public:
    static constexpr int kPeriodMs = 5;
    static constexpr qint64 kNotedStallMs = 1000;

    struct Stall {
        qint64 endedAtMs; // on the clock given to start()
        qint64 lengthMs;
    };

    /** Times of the stalls noted are read on `clock` (unset: none are noted). */
    void start(const QElapsedTimer* clock = nullptr)
    {
        m_longestMs = 0;
        m_stalls.clear();
        m_clock = clock;
        m_since.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kPeriodMs);
        QObject::disconnect(&m_timer, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 stall = m_since.restart() - kPeriodMs;
            m_longestMs = std::max(m_longestMs, stall);
            if (m_clock && stall >= kNotedStallMs)
                m_stalls.push_back(Stall{m_clock->elapsed(), stall});
        });
        m_timer.start();
    }
    qint64 longestMs() const { return std::max<qint64>(m_longestMs, m_since.elapsed() - kPeriodMs); }
    const std::vector<Stall>& stalls() const { return m_stalls; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longestMs = 0;
    const QElapsedTimer* m_clock = nullptr;
    std::vector<Stall> m_stalls;
};

QQuickWindow* gWindow = nullptr;

QObject* sidebar()
{
    return gWindow->property("sidebar").value<QObject*>();
}

/** The user goes through the pages for `seconds`: one page a second, the event poll running. */
void useTheWindowFor(int seconds)
{
    for (int second = 0; second < seconds; ++second) {
        if (second % 2)
            QMetaObject::invokeMethod(sidebar(), "openPageOverview");
        else
            QMetaObject::invokeMethod(sidebar(), "openPageNotification", Q_ARG(QVariant, QVariant()));
        tw::bench::runWindowFor(1000);
    }
}

/** Until the window has started and shows the overview of the demo's enclosure, then its start-up
 *  notices are answered. */
bool untilTheOverview()
{
    QElapsedTimer timer;
    timer.start();
    while (!(tw::bench::firstScreenMade(gWindow) && Models::PackageVDListModel::instance()->rowCount() == 2)) {
        if (timer.elapsed() > 600000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    gWindow->grabWindow();
    return true;
}

int listedDevices()
{
    return Models::AdapterListModel::instance()->rowCount();
}

// The demo's four devices and the second controller.
constexpr int kEveryDevice = 5;
// How long the start may take to list them: its families join one after another, and later the
// busier the machine is.
constexpr int kListingLimitMs = 120000;

/** Runs the window until every device is listed, for at most kListingLimitMs; whether they are. */
bool untilEveryDeviceIsListed()
{
    return tw::bench::runWindowUntil([] { return listedDevices() >= kEveryDevice; }, kListingLimitMs);
}

/** The `silent` scenario: over the machine of one controller that stops answering and later answers
 *  again; `sinceMachine` runs from when the machine was made. */
int runSilent(const QElapsedTimer& sinceMachine, int seconds)
{
    QQmlApplicationEngine engine;
    StallWatch watch;
    gWindow = tw::bench::loadMainWindow(engine);
    if (!gWindow || !untilTheOverview()) {
        std::fprintf(stderr, "the window did not show the controller's overview\n");
        return 1;
    }
    tw::bench::answerStartUpNotices(gWindow);
    const qint64 overviewAt = sinceMachine.elapsed();
    watch.start(&sinceMachine);
    // When the controller left the list and when it was listed again, as the user sees the list.
    qint64 leftAt = -1;
    qint64 backAt = -1;
    const qint64 untilMs = (seconds > 0 ? seconds : 240) * 1000LL;
    while (sinceMachine.elapsed() < untilMs) {
        const bool listed = listedDevices() > 0;
        if (!listed && leftAt < 0)
            leftAt = sinceMachine.elapsed();
        if (listed && leftAt >= 0 && backAt < 0)
            backAt = sinceMachine.elapsed();
        useTheWindowFor(1);
    }
    std::string stalls;
    for (const StallWatch::Stall& stall : watch.stalls()) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%lld ms at +%.0f s", stalls.empty() ? "" : ", ",
                      static_cast<long long>(stall.lengthMs), (stall.endedAtMs - stall.lengthMs) / 1000.0);
        stalls += text;
    }
    auto at = [](qint64 ms) { return ms < 0 ? std::string("never") : "+" + std::to_string(ms / 1000) + " s"; };
    std::printf("a controller silent from +60 s to +180 s, watched from the overview (+%lld s) to +%lld s: "
                "%zu stall(s) of a second or more%s%s; longest %lld ms; it left the list %s and was listed "
                "again %s\n",
                static_cast<long long>(overviewAt / 1000), static_cast<long long>(untilMs / 1000),
                watch.stalls().size(), stalls.empty() ? "" : ": ", stalls.c_str(),
                static_cast<long long>(watch.longestMs()), at(leftAt).c_str(), at(backAt).c_str());
    return 0;
}

int runScenario(const std::string& scenario, int delayMs, int seconds)
{
    QQmlApplicationEngine engine;
    StallWatch watch;
    const size_t requestsBefore = platform::sim::QuilletEnclosure::find(kSecondSerial)->controller().requestCount();
    QElapsedTimer sinceLoad;
    sinceLoad.start();
    gWindow = tw::bench::loadMainWindow(engine);
    if (!gWindow || !untilTheOverview()) {
        std::fprintf(stderr, "the window did not show the demo enclosure's overview\n");
        return 1;
    }
    const qint64 overviewMs = sinceLoad.elapsed();
    // Requests the window's start made of the second controller until its overview showed.
    const size_t requestsToOverview =
        platform::sim::QuilletEnclosure::find(kSecondSerial)->controller().requestCount() - requestsBefore;
    watch.start();
    if (scenario == "start") {
        untilEveryDeviceIsListed();
        const int after = seconds > 0 ? seconds : 10;
        tw::bench::runWindowFor(after * 1000);
        std::printf("start, second controller answering in %d ms a request: overview after %lld ms "
                    "(%zu requests to it), %d devices listed, longest stall %lld ms\n",
                    delayMs, static_cast<long long>(overviewMs), requestsToOverview, listedDevices(),
                    static_cast<long long>(watch.longestMs()));
        return 0;
    }
    tw::bench::answerStartUpNotices(gWindow);
    auto second = platform::sim::QuilletEnclosure::find(kSecondSerial);
    auto demo = platform::sim::QuilletEnclosure::plugged().front();
    if (!second || !untilEveryDeviceIsListed()) {
        std::fprintf(stderr, "the second controller is not listed after %d s\n", kListingLimitMs / 1000);
        return 1;
    }
    if (scenario == "stop") {
        demo->setAnswering(false);
        watch.start();
        const int watched = seconds > 0 ? seconds : 30;
        useTheWindowFor(watched);
        std::printf("the current controller stops answering, %d s of polls and pages: longest stall %lld ms, "
                    "%d devices listed\n",
                    watched, static_cast<long long>(watch.longestMs()), listedDevices());
        return 0;
    }
    if (scenario == "choose") {
        second->setAnswering(false);
        watch.start();
        Models::AdapterListModel::instance()->extendItem(QString::fromLatin1(kSecondSerial));
        const qint64 choiceMs = watch.longestMs();
        const int watched = seconds > 0 ? seconds : 20;
        useTheWindowFor(watched);
        const Models::AdapterItem* current = Models::AdapterListModel::instance()->currentItem();
        std::printf("a stopped controller chosen in the device menu: the choice stood %lld ms, longest stall over "
                    "%d s after %lld ms, current: %s\n",
                    static_cast<long long>(choiceMs), watched, static_cast<long long>(watch.longestMs()),
                    current ? current->serial().toLatin1().constData() : "-");
        return 0;
    }
    std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = tw::bench::takeIntOption(argc, argv, "--seconds=");
    const std::string scenario = argc > 1 ? argv[1] : "start";
    const int delayMs = argc > 2 ? std::atoi(argv[2]) : 0;
    tw::bench::useOffscreenProgram();
    if (scenario == "silent") {
        QElapsedTimer sinceMachine;
        sinceMachine.start();
        if (!tw::bench::loadDemoMachine(TW_SILENT_MACHINE))
            return 1;
        Startup::registerStartupRoutines();
        QApplication app(argc, argv);
        tw::bench::answerStartUpQuestions();
        return runSilent(sinceMachine, seconds);
    }
    if (!tw::bench::loadDemoMachine(TW_BENCH_MACHINE))
        return 1;
    // A second enclosure like the demo's, found after it, so the demo's stays the current one.
    auto reference = platform::sim::QuilletEnclosure::plugged().front();
    platform::sim::QuilletEnclosureConfig config;
    config.transport = reference->transport();
    config.adapter.serial = kSecondSerial;
    config.adapter.subDevice = 4;
    config.answerDelay = std::chrono::milliseconds(delayMs);
    config.model = reference->config().model;
    platform::sim::QuilletEnclosure::plug(config);
    QL_API_RescanAdapter();

    Startup::registerStartupRoutines();
    QApplication app(argc, argv);
    tw::bench::answerStartUpQuestions();
    return runScenario(scenario, delayMs, seconds);
}
