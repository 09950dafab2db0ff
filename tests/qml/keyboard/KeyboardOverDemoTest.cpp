// Qt Quick Test main for the keyboard in the real main window over the real back end and a
// simulated machine (TARNWELL_MACHINE). A QML warning fails the test function that caused it.

#include "QmlWarningWatch.h"
#include "StartupQuestions.h"
#include "WindowKeyboard.h"

#include <app/StartupRoutines.h>

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

class KeyboardOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        tw::test::answerStartupQuestions();
        static tw::test::WindowKeyboard keyboard;
        qmlRegisterSingletonInstance("KeyboardTest", 1, 0, "Keyboard", &keyboard);
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The machine's file name, by which each case file knows whether it is its machine.
        engine->rootContext()->setContextProperty(
            QStringLiteral("machineName"), QFileInfo(QString::fromLocal8Bit(qgetenv("TARNWELL_MACHINE"))).fileName());
        // Where the test leaves pictures of what it saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_keyboard_over_demo, KeyboardOverDemoSetup)

#include "KeyboardOverDemoTest.moc"
