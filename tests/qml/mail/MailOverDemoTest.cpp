// Qt Quick Test main for the e-mail notification popup and settings wizard in the program's own
// main window, over the real back end and the simulated demo machine: the program's start-up
// routines register everything. Warnings from QML fail the test; the process clock is a manual one,
// so the notification sender's delayed reload runs when the test says.

#include "ManualClockScope.h"

#include "StartupQuestions.h"

#include <app/StartupRoutines.h>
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

QStringList& qmlWarnings()
{
    static QStringList warnings;
    return warnings;
}

QtMessageHandler previousHandler = nullptr;

// Messages that come from a QML or JavaScript file are kept for the test to fail on.
void collectQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (file.startsWith(QLatin1String("qrc:")) || file.startsWith(QLatin1String("file:")) ||
         message.startsWith(QLatin1String("qrc:"))))
        qmlWarnings().append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// What the test reads and changes beside the interface: the program's settings file, the clock
// of the sender's delayed reload and the warnings collected.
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
        auto* mail = qobject_cast<MailNotificationSender*>(sender);
        return mail ? mail->reloadIfDue() : -1;
    }
    /** Collects warnings from QML files from now on. Called once the test's own log has taken over
     *  the messages, which it then still receives. */
    Q_INVOKABLE void watchWarnings()
    {
        if (!watching) {
            previousHandler = qInstallMessageHandler(collectQmlWarnings);
            watching = true;
        }
    }
    Q_INVOKABLE QStringList takeWarnings()
    {
        const QStringList warnings = qmlWarnings();
        qmlWarnings().clear();
        return warnings;
    }

private:
    platform::ManualClock& clock_;
    bool watching = false;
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

QUICK_TEST_MAIN_WITH_SETUP(qml_mail_over_demo, MailOverDemoSetup)

#include "MailOverDemoTest.moc"
