// Qt Quick Test main for the program's own main window over a machine of devices that need the
// user's attention, over the real back end: the program's start-up routines register everything.
// The process runs on a manual clock from its start (TARNWELL_CLOCK=manual): the two-bay
// enclosure's rebuild moves only as far as the test lets the time pass.

#include "QmlWarningWatch.h"
#include "ScreenshotFolder.h"
#include "StartupQuestions.h"
#include "platform/Clock.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <app/StartupRoutines.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <chrono>
#include <memory>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

} // namespace

// The machine's clock beside the interface, and what the rebuilding enclosure says.
class MachineClock : public QObject {
    Q_OBJECT

public:
    explicit MachineClock(std::shared_ptr<platform::ManualClock> clock) : clock_(std::move(clock)) {}

    /** Lets `ms` pass on the machine's clock. */
    Q_INVOKABLE bool letTimePass(int ms)
    {
        if (!clock_)
            return false;
        clock_->advance(std::chrono::milliseconds(ms));
        return true;
    }
    /** The array state (1: rebuilding) of the two-bay enclosure with that serial, once it has done
     *  what fell due by now; -1 when none is plugged. */
    Q_INVOKABLE int arrayState(const QString& serial) const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return -1;
        enclosure->settle();
        return enclosure->arrayState();
    }

private:
    std::shared_ptr<platform::ManualClock> clock_;
};

class RebuildWarningsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        tw::test::answerStartupQuestionsAndNotices();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        machineClock = std::make_unique<MachineClock>(
            std::dynamic_pointer_cast<platform::ManualClock>(platform::Clock::current().shared()));
        engine->rootContext()->setContextProperty(QStringLiteral("machine"), machineClock.get());
        tw::test::exposeScreenshotFolder(engine);
    }

private:
    std::unique_ptr<MachineClock> machineClock;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_rebuild_warnings, RebuildWarningsSetup)

#include "RebuildWarningsTest.moc"
