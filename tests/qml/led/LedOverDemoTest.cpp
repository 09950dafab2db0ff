// Qt Quick Test main for the LED controller in the program's own main window, over the real back
// end and the simulated demo machine: the program's start-up routines register everything, and
// the test reads the simulated controller through a probe. Warnings from QML fail the test.

#include "QmlWarningWatch.h"
#include "LedProbe.h"

#include <app/StartupRoutines.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

class LedOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        LedProbe::registerTypes();
        // A user who has seen the start-up notices.
        QSettings settings;
        settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
        settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
        settings.sync();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("ledProbe"), &m_probe);
        // Where the test leaves pictures of what it saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }

private:
    LedProbe m_probe;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_led_over_demo, LedOverDemoSetup)

#include "LedOverDemoTest.moc"
