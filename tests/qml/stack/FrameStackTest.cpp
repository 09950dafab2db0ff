// Qt Quick Test main for the main window over the real back end: the program's own start-up
// routines register everything and the bridge runs over the simulated demo machine. CTest runs it
// as the tests' own user (an administrator) and, when the sign-in fixtures are there, as a user
// without administrator rights under pam_wrapper and nss_wrapper, whose fixtures stand in for the
// system's accounts.

#include <app/StartupRoutines.h>
#include <platform/Clock.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

#include <chrono>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

// The process clock, stepped by the run as a user without administrator rights (CTest gives it a
// manual clock), which waits out the sign-in's back-off.
class TestClock : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE bool advanceSeconds(int seconds)
    {
        auto* manual = dynamic_cast<platform::ManualClock*>(platform::Clock::current().shared().get());
        if (!manual)
            return false;
        manual->advance(std::chrono::seconds(seconds));
        return true;
    }
};

} // namespace

class FrameStackSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        static TestClock clock;
        qmlRegisterSingletonInstance("FrameStack", 1, 0, "TestClock", &clock);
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

QUICK_TEST_MAIN_WITH_SETUP(qml_frame_stack, FrameStackSetup)

#include "FrameStackTest.moc"
