// Qt Quick Test main for the main window over the real back end: the program's own start-up
// routines register everything and the bridge runs over the simulated demo machine. CTest runs it
// as the tests' own user (an administrator) and, when the sign-in fixtures are there, as a user
// without administrator rights under pam_wrapper and nss_wrapper, whose fixtures stand in for the
// system's accounts.

#include "QmlWarningWatch.h"
#include "../QmlTestClock.h"
#include "StartupQuestions.h"
#include "WindowKeyboard.h"

#include <app/StartupRoutines.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

} // namespace

class FrameStackSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        tw::test::answerStartupQuestions();
        // The run as a user without administrator rights waits out the sign-in's back-off on it.
        static QmlTestClock clock;
        qmlRegisterSingletonInstance("FrameStack", 1, 0, "TestClock", &clock);
        static tw::test::WindowKeyboard keyboard;
        qmlRegisterSingletonInstance("FrameStack", 1, 0, "Keyboard", &keyboard);
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Q_UNUSED(startupRoutinesRegistered);
        // Where the test leaves pictures of what it saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
        // Set by the run as a user without administrator rights.
        engine->rootContext()->setContextProperty(QStringLiteral("signInExpected"),
                                                  qEnvironmentVariableIsSet("TW_EXPECT_SIGN_IN"));
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_frame_stack, FrameStackSetup)

#include "FrameStackTest.moc"
