// Qt Quick Test main for the program as a user meets it: the program's own start-up routines
// register everything, the bridge runs over the simulated demo machine, and the process runs on a
// manual clock (CTest sets TARNWELL_CLOCK=manual) that the tests step. Every QML warning is
// recorded, and each test fails on the warnings it left behind.

#include "../QmlTestClock.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>
#include <platform/Clock.h>

#include "sim/devices/quillet/QuilletEnclosure.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

#include <chrono>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

// The warnings of the QML engine and of QML code (binding errors, type errors, console.warn),
// kept until a test takes them.
class QmlWarnings : public QObject {
    Q_OBJECT

public:
    static QmlWarnings& instance()
    {
        static QmlWarnings warnings;
        return warnings;
    }

    /** Goes in front of the handler in force, which still gets every message. Qt Quick Test puts
     *  its own in place when a test case starts, so each case calls this in initTestCase. */
    Q_INVOKABLE void watch() { install(); }
    static void install()
    {
        const QtMessageHandler inForce = qInstallMessageHandler(&QmlWarnings::handle);
        if (inForce != &QmlWarnings::handle)
            previous = inForce;
    }

    /** The warnings recorded since the last call. */
    Q_INVOKABLE QStringList take()
    {
        QMutexLocker lock(&mutex);
        QStringList taken;
        taken.swap(recorded);
        return taken;
    }

private:
    static bool fromQml(const QMessageLogContext& context, const QString& message)
    {
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        return category == QLatin1String("qml") || category == QLatin1String("js") ||
               message.startsWith(QLatin1String("qrc:")) || message.startsWith(QLatin1String("file:")) ||
               message.contains(QLatin1String(".qml:"));
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && fromQml(context, message))
            instance().record(message);
        if (previous)
            previous(type, context, message);
    }
    void record(const QString& message)
    {
        QMutexLocker lock(&mutex);
        recorded << message;
    }

    static QtMessageHandler previous;
    QMutex mutex;
    QStringList recorded;
};

QtMessageHandler QmlWarnings::previous = nullptr;

// The demo enclosure's side the user cannot reach: events its controller posts by itself.
class TestMachine : public QObject {
    Q_OBJECT

public:
    /** Queues `count` "disk online" events, one second apart, for the event poll to find. */
    Q_INVOKABLE bool postDiskEvents(int count)
    {
        auto enclosure = platform::sim::QuilletEnclosure::find("HXV24A000173");
        if (!enclosure)
            return false;
        const auto now = platform::Clock::current().now().time_since_epoch();
        const auto seconds = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
        for (int i = 0; i < count; ++i) {
            platform::sim::QuilletEvent event;
            event.eventClass = 2;
            event.code = 1;
            event.device = static_cast<uint16_t>(1 + i % 8);
            event.timeStamp = seconds + static_cast<uint32_t>(i);
            enclosure->model().injectEvent(event);
        }
        return true;
    }
};

// A singleton of the test that outlives every engine of the program.
template <typename T> void registerKept(const char* name, T* object)
{
    static T* kept = object;
    qmlRegisterSingletonType<T>("UserPaths", 1, 0, name, [](QQmlEngine*, QJSEngine*) -> QObject* {
        QQmlEngine::setObjectOwnership(kept, QQmlEngine::CppOwnership);
        return kept;
    });
}

} // namespace

class UserPathsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        static QmlTestClock clock;
        static TestMachine machine;
        registerKept("TestClock", &clock);
        registerKept("TestMachine", &machine);
        registerKept("QmlWarnings", &QmlWarnings::instance());
        // A user who has answered the first start's questions: no popup stands before the paths.
        tw::test::answerStartupQuestions();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Where the tests leave pictures of what they saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qml_user_paths, UserPathsSetup)

#include "UserPathsTest.moc"
