// Qt Quick Test main for the e-mail notification popup and settings wizard in the program's own
// main window, over the real back end and the simulated demo machine: the program's start-up
// routines register everything. The process clock is a manual one, so the notification sender's
// delayed reload runs when the test says. The demo machine's devices sleep on that clock too
// (every HID report exchange pauses 20 ms), so it moves whenever the program polls them.

#include "ManualClockScope.h"
#include "QmlWarningWatch.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>
#include <mail/ClockTimer.h>
#include <mail/MailNotificationSender.h>

#include <QFile>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <memory>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

} // namespace

// What the test reads and changes beside the interface: the program's settings file and the
// clock of the sender's delayed reload.
class MailProbe : public QObject {
    Q_OBJECT

public:
    explicit MailProbe(platform::ManualClock& clock) : clock_(clock) {}

    /** The stored value as the settings file writes it. */
    Q_INVOKABLE QString stored(const QString& key) const { return QSettings().value(key).toString(); }
    Q_INVOKABLE bool isStored(const QString& key) const { return QSettings().contains(key); }
    Q_INVOKABLE void forget(const QString& group)
    {
        QSettings settings;
        settings.remove(group);
        settings.sync();
    }
    Q_INVOKABLE QString settingsText() const
    {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    /** Lets `ms` pass on the process clock; the sender's reloads that fell due run. */
    Q_INVOKABLE int reloadsAfter(QObject* sender, int ms)
    {
        clock_.advance(std::chrono::milliseconds(ms));
        auto* timer = sender ? sender->findChild<ClockTimer*>(QStringLiteral("reloadTimer")) : nullptr;
        return timer ? timer->fireDue() : -1;
    }
    /** The sender's reloads still waiting for their delay. */
    Q_INVOKABLE int pendingReloads(QObject* sender) const
    {
        auto* timer = sender ? sender->findChild<ClockTimer*>(QStringLiteral("reloadTimer")) : nullptr;
        return timer ? timer->pending() : -1;
    }

private:
    platform::ManualClock& clock_;
};

class MailOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        time = std::make_unique<tw::test::ManualClockScope>();
        // A user who once switched notification on, with the password an earlier version kept, who
        // has seen the other start-up notices.
        QSettings settings;
        settings.setValue(QStringLiteral("email/enabled"), true);
        settings.setValue(QStringLiteral("email/password"), QStringLiteral("kept-in-the-clear"));
        settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
        settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
        tw::test::answerStartupQuestions();
        settings.sync();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        probe = std::make_unique<MailProbe>(time->clock());
        engine->rootContext()->setContextProperty(QStringLiteral("mailProbe"), probe.get());
        // Where the test leaves pictures of what it saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }

private:
    std::unique_ptr<tw::test::ManualClockScope> time;
    std::unique_ptr<MailProbe> probe;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_mail_over_demo, MailOverDemoSetup)

#include "MailOverDemoTest.moc"
