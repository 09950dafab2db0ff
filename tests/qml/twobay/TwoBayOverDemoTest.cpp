// Qt Quick Test main for the demo machine's two-bay enclosure in the program's own main window,
// over the real back end: the program's start-up routines register everything. The test reaches
// the simulated enclosure as a user reaches the device (its RAID button). The process runs on a
// manual clock from its start (TARNWELL_CLOCK=manual), so the enclosure builds a new array when the
// test lets the time pass.

#include "QmlWarningWatch.h"
#include "ScreenshotFolder.h"
#include "SimulatedMachine.h"
#include "platform/Clock.h"
#include "sim/ToolsModel.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include "StartupQuestions.h"

#include <app/StartupRoutines.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

} // namespace

// The simulated enclosure and the clock beside the interface, and the QML warnings seen.
class TwoBayProbe : public QObject {
    Q_OBJECT

public:
    explicit TwoBayProbe(std::shared_ptr<platform::ManualClock> clock) : clock_(std::move(clock)) {}

    /** The RAID button of the enclosure with that HID serial; false when none is plugged. */
    Q_INVOKABLE bool pressRaidButton(const QString& serial)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure || enclosure->acknowledge() != 1)
            return false;
        enclosure->pressRaidButton(std::chrono::seconds(10));
        return true;
    }
    /** Lets `ms` pass; an enclosure that has finished building its array says so. The program
     *  stamps each report from an enclosure with the time its reader takes it: on a busy machine
     *  the reader must have taken what came before time jumps on, and what the jump made before the
     *  test goes on, as it would while time runs on its own. */
    Q_INVOKABLE bool letTimePass(int ms)
    {
        if (!clock_ || !reportsTaken())
            return false;
        clock_->advance(std::chrono::milliseconds(ms));
        for (const auto& enclosure : platform::sim::TwoBayEnclosure::plugged())
            enclosure->settle();
        return reportsTaken();
    }
    Q_INVOKABLE int acknowledgeStage(const QString& serial) const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure ? enclosure->acknowledge() : -1;
    }
    Q_INVOKABLE int powerMode(const QString& serial) const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure ? enclosure->powerMode() : -1;
    }
    /** A short push on the power button of an idle enclosure. */
    Q_INVOKABLE bool wake(const QString& serial)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure || enclosure->powerMode() != 1)
            return false;
        enclosure->wake();
        return true;
    }
    /** The enclosure refuses the next RAID change written to it, as a busy device may. */
    Q_INVOKABLE bool refuseNextRaidChange(const QString& serial)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        enclosure->addFault({platform::sim::TwoBayFaultKind::RefuseSet, {0x01}, 1, {}});
        return true;
    }
    /** The enclosure answers the next read of its RAID byte after 250 ms, later than the 200 ms
     *  the program waits for it, as on a busy machine. */
    Q_INVOKABLE bool answerNextRaidReadLate(const QString& serial)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        enclosure->addFault({platform::sim::TwoBayFaultKind::SlowGet, {0x01}, 1, std::chrono::milliseconds(250)});
        return true;
    }
    /** From the next change on, the enclosure names its new layout `ms` after it reports the
     *  change done, its RAID byte saying it initialises meanwhile. */
    Q_INVOKABLE bool showLayoutAfterDone(const QString& serial, int ms)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        enclosure->showLayoutAfterDone(std::chrono::milliseconds(ms));
        return true;
    }
    /** How many drives the disk utility has erased so far. */
    Q_INVOKABLE int erasures() const
    {
        const auto calls = platform::sim::ToolState("diskutil").calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::vector<std::string>& call) {
            return !call.empty() && call.front() == "eraseDisk";
        }));
    }
    Q_INVOKABLE int raidByte(const QString& serial) const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure ? enclosure->raidByte() : -1;
    }

    /** Takes the enclosure off the machine; plugAgain() brings it back as it was configured. */
    Q_INVOKABLE bool unplug(const QString& serial)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        unplugged_ = enclosure->config();
        enclosure->unplug();
        return true;
    }
    Q_INVOKABLE bool plugAgain()
    {
        if (!unplugged_)
            return false;
        const bool plugged = platform::sim::TwoBayEnclosure::plug(*unplugged_) != nullptr;
        unplugged_.reset();
        return plugged;
    }
    /** Another program on the computer asks the enclosure for a RAID change. */
    Q_INVOKABLE bool changeFromAnotherProgram(const QString& serial, int raid)
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure &&
               enclosure->setFeatureReport(0x01, {0x01, static_cast<uint8_t>(raid)}) == platform::ret::kSuccess;
    }

private:
    /** Waits (bounded) until the program's readers have taken every report the enclosures sent. */
    static bool reportsTaken()
    {
        for (const auto& enclosure : platform::sim::TwoBayEnclosure::plugged())
            if (!tw::test::inputReportsTaken(enclosure->service()))
                return false;
        return true;
    }

    std::shared_ptr<platform::ManualClock> clock_;
    std::optional<platform::sim::TwoBayEnclosureConfig> unplugged_;
};

class TwoBayOverDemoSetup : public QObject {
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
        probe = std::make_unique<TwoBayProbe>(
            std::dynamic_pointer_cast<platform::ManualClock>(platform::Clock::current().shared()));
        engine->rootContext()->setContextProperty(QStringLiteral("twoBay"), probe.get());
        tw::test::exposeScreenshotFolder(engine);
    }

private:
    std::unique_ptr<TwoBayProbe> probe;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_twobay_over_demo, TwoBayOverDemoSetup)

#include "TwoBayOverDemoTest.moc"
