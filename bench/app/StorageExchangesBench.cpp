// Controller requests ("exchanges") of what the array and disk pages do, over the whole program's
// wiring: a rename of an array, and a disk made a global spare and freed again, each with the
// look for events, the lists' refreshes and the page opened again that follow it.
//
// The machine's clock is a manual one that moves a second on before each change of role: the
// event log takes an event with the time, code and disk of one it holds for that one, so on a
// real clock the changes made within one second after the first would go unheard and cheap.
//
//   build/bench/storage_exchanges_bench_demo
//   build/bench/storage_exchanges_bench_twenty-four-disks

#include "ControllerExchanges.h"
#include "StorageActions.h"

#include "app/Application.h"
#include "app/SettingsManager.h"
#include "app/StartupRoutines.h"
#include "platform/Clock.h"

#include <bridgeclient/Bridge.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <chrono>
#include <memory>

namespace {

Application* gApp = nullptr;
std::shared_ptr<platform::ManualClock> gClock;

/** The next change of role happens a second later than the last one. */
void nextSecond()
{
    gClock->advance(std::chrono::seconds(1));
}

/** The last disk of the list that is free: the one the spare benchmarks change. */
int freeDisk()
{
    const auto& items = Models::PDListModel::instance()->data();
    for (auto item = items.crbegin(); item != items.crend(); ++item)
        if ((*item)->isFree())
            return (*item)->id();
    return -1;
}

void renameArray(benchmark::State& state)
{
    size_t exchanges = 0;
    int round = 0;
    for (auto _ : state)
        exchanges += tw::bench::renameFirstArray(*gApp, QStringLiteral("Bench %1").arg(++round % 2));
    state.counters["exchanges"] = benchmark::Counter(static_cast<double>(exchanges), benchmark::Counter::kAvgIterations);
}
BENCHMARK(renameArray)->Iterations(20);

void addAndRemoveGlobalSpare(benchmark::State& state)
{
    const int disk = freeDisk();
    size_t added = 0;
    size_t removed = 0;
    for (auto _ : state) {
        nextSecond();
        added += tw::bench::addGlobalSpare(*gApp, disk);
        nextSecond();
        removed += tw::bench::removeSpare(*gApp, disk);
    }
    state.counters["add"] = benchmark::Counter(static_cast<double>(added), benchmark::Counter::kAvgIterations);
    state.counters["remove"] = benchmark::Counter(static_cast<double>(removed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(addAndRemoveGlobalSpare)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // settings and the event cache stay out of the user's own
    QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwell"));
    SettingsManager::init();
    // The manual clock starts at the same time on every run: the event log starts empty.
    QFile::remove(SettingsManager::eventDataFilePath());
    gClock = std::make_shared<platform::ManualClock>();
    platform::Clock::install(gClock);
    Startup::registerMetaTypes();
    if (!tw::bench::loadDemoMachine(TW_BENCH_MACHINE))
        return 1;
    Bridge::init();
    int status = 0;
    {
        Application app(nullptr, nullptr);
        gApp = &app;
        app.init();
        tw::bench::drain();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        Startup::destroySingletons();
        gApp = nullptr;
    }
    Bridge::destroy();
    return status;
}
