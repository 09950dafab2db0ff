// The window thread's longest stall when the two-bay enclosure's Modify dialog first opens, in the
// program's own window over the demo machine on the real clock: the window starts, the two-bay
// enclosure is chosen in the device menu, and after a wait the overview's Modify opens the
// dialog, as a user's click does. A watch thread asks the window thread for a turn every
// millisecond and notes how long the longest wait for one lasted, from the click until the dialog
// has offered its layouts and a second more has passed. Prints one line:
//   open_ms <the click's own time> stall_ms <longest wait> ready <1 when the layouts were offered>
//
//   build/bench/first_modify_stall [--wait-ms=N] [--slow-ms=M]
//
// --wait-ms is the time between the enclosure's page and the click (default 0). --slow-ms makes
// the enclosure answer every read M ms late from the click on, as a busy machine or device does
// (the transport gives up on an answer after 200 ms). With TW_TRACE_REQUESTS set, the requests
// the enclosure got from the click on follow, one a line. bench/app/measure-first-modify runs it
// many times at waits spread over the first seconds, as users come.

#include "ControllerExchanges.h"
#include "ProgramWindow.h"

#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <app/StartupRoutines.h>
#include <models/AdapterListModel.h>
#include <models/PackageVDListModel.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

const QString kTwoBaySerial = QStringLiteral("ALD2B0004127");
const QString kModifyWizard = QStringLiteral("qrc:///qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml");

using SteadyClock = std::chrono::steady_clock;

long long nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now().time_since_epoch()).count();
}

/** Asks the window thread for a turn every millisecond while it runs; keeps the longest wait. */
class StallWatch {
public:
    explicit StallWatch(QObject* windowThreadObject) : target_(windowThreadObject) {}
    ~StallWatch() { stop(); }

    void start()
    {
        running_ = true;
        thread_ = std::thread([this] {
            while (running_) {
                const long long asked = nowUs();
                answered_ = false;
                QMetaObject::invokeMethod(
                    target_, [this] { answered_ = true; }, Qt::QueuedConnection);
                while (running_ && !answered_)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                const long long waited = nowUs() - asked;
                if (waited > longestUs_)
                    longestUs_ = waited;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    void stop()
    {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
    }
    double longestMs() const { return static_cast<double>(longestUs_) / 1000.0; }

private:
    QObject* target_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> answered_{false};
    std::atomic<long long> longestUs_{0};
};

int adapterIndex(const QString& serial)
{
    const QVector<Models::AdapterItem::Ptr>& adapters = Models::AdapterListModel::instance()->data();
    for (int i = 0; i < adapters.size(); ++i) {
        if (adapters[i] && adapters[i]->serial() == serial)
            return i;
    }
    return -1;
}


} // namespace

int main(int argc, char** argv)
{
    const int waitMs = tw::bench::takeIntOption(argc, argv, "--wait-ms=");
    const int slowMs = tw::bench::takeIntOption(argc, argv, "--slow-ms=");
    tw::bench::useOffscreenProgram();
    if (!tw::bench::loadDemoMachine(TW_BENCH_MACHINE))
        return 1;
    Startup::registerStartupRoutines();
    QApplication app(argc, argv);
    tw::bench::answerStartUpQuestions();

    QQmlApplicationEngine engine;
    QQuickWindow* window = tw::bench::loadMainWindow(engine);
    if (!window)
        return 1;
    if (!tw::bench::runWindowUntil(
            [&] { return tw::bench::firstScreenMade(window) && adapterIndex(kTwoBaySerial) >= 0; }, 60000)) {
        std::fprintf(stderr, "the two-bay enclosure was not listed\n");
        return 2;
    }
    QObject* screen = window->property("screenLoader").value<QObject*>()->property("item").value<QObject*>();
    QObject* menu = screen ? screen->property("hamburgerButton").value<QObject*>() : nullptr;
    if (!menu)
        return 2;
    QMetaObject::invokeMethod(menu, "selectDevice", Q_ARG(QVariant, adapterIndex(kTwoBaySerial)));
    if (!tw::bench::runWindowUntil(
            [] {
                const auto current = Models::AdapterListModel::instance()->currentItemPtr();
                return current && current->serial() == kTwoBaySerial &&
                       Models::PackageVDListModel::instance()->rowCount() == 1;
            },
            60000)) {
        std::fprintf(stderr, "the two-bay enclosure's page did not come\n");
        return 2;
    }
    // Whatever else the window shows (start-up notices) stays: the dialog opens over it.
    tw::bench::runWindowFor(waitMs);

    QObject* wizardLoader = window->property("wizardLoader").value<QObject*>();
    if (slowMs > 0) {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial.toStdString());
        if (!enclosure)
            return 2;
        enclosure->addFault({platform::sim::TwoBayFaultKind::SlowGet, {}, 0, std::chrono::milliseconds(slowMs)});
    }
    if (const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial.toStdString()))
        enclosure->clearRequests();
    StallWatch watch(window);
    watch.start();
    QElapsedTimer click;
    click.start();
    QMetaObject::invokeMethod(window, "showWizard", Q_ARG(QVariant, kModifyWizard), Q_ARG(QVariant, QVariant()));
    const double openMs = static_cast<double>(click.nsecsElapsed()) / 1e6;
    QObject* wizard = wizardLoader->property("item").value<QObject*>();
    QObject* proxy = wizard ? wizard->property("modifyArrayWizardProxyModel").value<QObject*>() : nullptr;
    const bool ready = proxy && tw::bench::runWindowUntil([&] { return proxy->property("ready").toBool(); }, 30000);
    tw::bench::runWindowFor(1000);
    watch.stop();
    std::printf("open_ms %.1f stall_ms %.1f ready %d\n", openMs, watch.longestMs(), ready ? 1 : 0);
    if (std::getenv("TW_TRACE_REQUESTS")) {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial.toStdString());
        for (const auto& request : enclosure->requests()) {
            std::printf("%s", request.set ? "SET" : "GET");
            for (uint8_t b : request.bytes)
                std::printf(" %02x", b);
            std::printf("\n");
        }
    }
    std::fflush(stdout);
    // The program's own end is not measured.
    std::quick_exit(0);
}
