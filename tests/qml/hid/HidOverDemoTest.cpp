// Qt Quick Test main for the demo machine's HID enclosure in the program's own main window, over
// the real back end: the program's start-up routines register everything. The test reaches the
// simulated enclosure as a user reaches the device (its RAID button). The process runs on a
// manual clock from its start (TARNWELL_CLOCK=manual): the enclosure's adapter reads its news
// when the test lets the time pass. Warnings from QML fail the test (the shared warning watch).

#include "platform/Clock.h"
#include "sim/devices/hid/HidEnclosure.h"

// Qt's keyword macros (slots, emit) after the simulated enclosure's headers, which use the words.
#include "QmlWarningWatch.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <chrono>
#include <memory>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

std::shared_ptr<platform::sim::HidEnclosure> find(const QString& serial)
{
    for (const auto& enclosure : platform::sim::HidEnclosure::plugged())
        if (enclosure->config().hidSerial == serial.toStdString())
            return enclosure;
    return nullptr;
}

} // namespace

// The simulated enclosure and the clock beside the interface.
class HidProbe : public QObject {
    Q_OBJECT

public:
    explicit HidProbe(std::shared_ptr<platform::ManualClock> clock) : clock_(std::move(clock)) {}

    /** The RAID button of the enclosure with that HID serial; false when no change waits. */
    Q_INVOKABLE bool pressRaidButton(const QString& serial)
    {
        const auto enclosure = find(serial);
        return enclosure && enclosure->firmware([](auto& firmware) { return firmware.pressRaidButton(); });
    }
    /** Lets `ms` pass, in which the adapters' event jobs run. */
    Q_INVOKABLE bool letTimePass(int ms)
    {
        if (!clock_)
            return false;
        clock_->advance(std::chrono::milliseconds(ms));
        return true;
    }
    Q_INVOKABLE int acknowledgeStage(const QString& serial) const
    {
        const auto enclosure = find(serial);
        return enclosure ? enclosure->firmware([](auto& firmware) { return int{firmware.acknowledgeState()}; }) : -1;
    }
    Q_INVOKABLE int raidMode(const QString& serial) const
    {
        const auto enclosure = find(serial);
        return enclosure ? enclosure->firmware([](auto& firmware) { return int{firmware.raidMode()}; }) : -1;
    }
private:
    std::shared_ptr<platform::ManualClock> clock_;
};

class HidOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // A user who has seen the start-up notices.
        QSettings settings;
        settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
        settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
        tw::test::answerStartupQuestions();
        settings.sync();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        probe = std::make_unique<HidProbe>(
            std::dynamic_pointer_cast<platform::ManualClock>(platform::Clock::current().shared()));
        engine->rootContext()->setContextProperty(QStringLiteral("hid"), probe.get());
        // Where the test leaves pictures of what it saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }

private:
    std::unique_ptr<HidProbe> probe;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_hid_over_demo, HidOverDemoSetup)

#include "HidOverDemoTest.moc"
