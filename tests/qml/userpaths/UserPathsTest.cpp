// Qt Quick Test main for the program as a user meets it: the program's own start-up routines
// register everything, the bridge runs over the simulated demo machine, and the process runs on a
// manual clock (CTest sets TARNWELL_CLOCK=manual) that the tests step.

#include "sim/World.h"
#include "sim/devices/hid/HidEnclosure.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

// Qt's keyword macros (slots, emit) after the simulated devices' headers, which use the words.
#include "QmlWarningWatch.h"
#include "../QmlTestClock.h"
#include "NotificationReceiverTimer.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>
#include <bridgeclient/Bridge.h>
#include <models/NotificationReceiver.h>
#include <platform/Clock.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

#include <chrono>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

std::shared_ptr<platform::sim::HidEnclosure> hidEnclosure(const QString& serial)
{
    for (const auto& enclosure : platform::sim::HidEnclosure::plugged())
        if (enclosure->config().hidSerial == serial.toStdString())
            return enclosure;
    return nullptr;
}

// The demo machine's side the user cannot reach: events a controller posts by itself, what happens
// to the disks, and what the computer sees of the enclosures' drives.
class TestMachine : public QObject {
    Q_OBJECT

public:
    /** The volumes on the drives the enclosure with that serial (adapter, two-bay or HID serial)
     *  shows the computer, as the disk utility lists them, one listing per drive. */
    Q_INVOKABLE QStringList hostDriveListings(const QString& serial) const
    {
        std::vector<std::string> drives;
        if (auto quillet = platform::sim::QuilletEnclosure::find(serial.toStdString()))
            drives = quillet->hostDrives();
        else if (auto twoBay = platform::sim::TwoBayEnclosure::find(serial.toStdString()))
            drives = twoBay->hostDrives();
        else if (auto hid = hidEnclosure(serial))
            drives = hid->hostDrives();
        QStringList listings;
        for (const std::string& drive : drives)
            listings << QString::fromStdString(platform::sim::World::instance().drives().listing(drive));
        return listings;
    }
    /** A disk of the two-bay enclosure fails (`failed`: its bay offline, the array degraded) or
     *  is back (online, functional). */
    Q_INVOKABLE bool setTwoBayDiskFailed(const QString& serial, int bay, bool failed)
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        enclosure->setBayState(static_cast<uint8_t>(bay), failed ? 1 : 0);
        enclosure->setArrayState(failed ? 2 : 0);
        return true;
    }
    /** The disk in the two-bay enclosure's bay is locked (online, but unusable until unlocked)
     *  or unlocked again. */
    Q_INVOKABLE bool setTwoBayDiskLocked(const QString& serial, int bay, bool locked)
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        enclosure->setBayState(static_cast<uint8_t>(bay), locked ? 5 : 0);
        return true;
    }
    /** Whether the reports the two-bay enclosure sent have all reached the computer. */
    Q_INVOKABLE bool twoBayReportsDelivered(const QString& serial) const
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure && platform::sim::World::instance().hid().pendingInputReports(enclosure->service()) == 0;
    }
    /** The two-bay enclosure answers the next `times` reads that start with `request` (as
     *  numbers) `ms` late: past the transport's wait, such an answer counts as none. */
    Q_INVOKABLE bool slowTwoBayAnswers(const QString& serial, const QVariantList& request, int ms, int times)
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        platform::sim::TwoBayFault fault;
        fault.kind = platform::sim::TwoBayFaultKind::SlowGet;
        for (const QVariant& byte : request)
            fault.request.push_back(static_cast<uint8_t>(byte.toUInt()));
        fault.times = static_cast<unsigned>(times);
        fault.delay = std::chrono::milliseconds(ms);
        enclosure->addFault(fault);
        return true;
    }
    /** The reads of the two-bay enclosure that start with `request` so far. */
    Q_INVOKABLE int twoBayReads(const QString& serial, const QVariantList& request) const
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        if (!enclosure)
            return -1;
        int count = 0;
        for (const std::vector<uint8_t>& bytes : enclosure->sentRequests(false)) {
            bool match = bytes.size() >= static_cast<size_t>(request.size());
            for (int i = 0; match && i < request.size(); ++i)
                match = bytes[static_cast<size_t>(i)] == static_cast<uint8_t>(request[i].toUInt());
            count += match ? 1 : 0;
        }
        return count;
    }
    Q_INVOKABLE int twoBayRaidByte(const QString& serial) const
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure ? enclosure->raidByte() : -1;
    }
    Q_INVOKABLE int twoBayAcknowledge(const QString& serial) const
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure ? enclosure->acknowledge() : -1;
    }
    Q_INVOKABLE int twoBayPowerMode(const QString& serial) const
    {
        auto enclosure = platform::sim::TwoBayEnclosure::find(serial.toStdString());
        return enclosure ? enclosure->powerMode() : -1;
    }
    Q_INVOKABLE int hidRaidMode(const QString& serial) const
    {
        auto enclosure = hidEnclosure(serial);
        return enclosure ? enclosure->firmware([](auto& firmware) { return int{firmware.raidMode()}; }) : -1;
    }
    Q_INVOKABLE int hidAcknowledge(const QString& serial) const
    {
        auto enclosure = hidEnclosure(serial);
        return enclosure ? enclosure->firmware([](auto& firmware) { return int{firmware.acknowledgeState()}; }) : -1;
    }
    /** Plugs a drive into the computer: blank, or holding one volume of that name. */
    Q_INVOKABLE bool plugDrive(const QString& bsdName, const QString& serial, int vendorId, int productId,
                               const QString& volumeName)
    {
        platform::sim::SimulatedDriveConfig config;
        config.bsdName = bsdName.toStdString();
        config.serial = serial.toStdString();
        config.vendorId = static_cast<uint16_t>(vendorId);
        config.productId = static_cast<uint16_t>(productId);
        config.size = 4'000'000'000;
        if (!volumeName.isEmpty()) {
            platform::sim::SimulatedPartition volume;
            volume.volumeName = volumeName.toStdString();
            volume.size = config.size;
            config.partitions.push_back(volume);
        }
        return platform::sim::World::instance().drives().plug(config) != 0;
    }
    /** What the disk utility lists of the plugged drive `bsdName` ("disk9"). */
    Q_INVOKABLE QString driveListing(const QString& bsdName) const
    {
        return QString::fromStdString(platform::sim::World::instance().drives().listing(bsdName.toStdString()));
    }
    /** A disk of the demo controller answers SMART as one past its thresholds does. */
    Q_INVOKABLE bool setSmartExceeded(int disk, bool exceeded)
    {
        auto enclosure = platform::sim::QuilletEnclosure::find("HXV24A000173");
        return enclosure && enclosure->model().setSmartExceeded(static_cast<uint16_t>(disk), exceeded);
    }

    /** A disk of the controller of that serial goes offline (its array degraded), or comes back. */
    Q_INVOKABLE bool setControllerDiskOffline(const QString& serial, int disk, bool offline)
    {
        auto enclosure = platform::sim::QuilletEnclosure::find(serial.toStdString());
        return enclosure && enclosure->model().setDiskOffline(static_cast<uint16_t>(disk), offline);
    }

    /** Every controller of the machine takes `ms` to answer each request from now on. */
    Q_INVOKABLE bool setControllerAnswerDelay(int ms)
    {
        const auto enclosures = platform::sim::QuilletEnclosure::plugged();
        for (const auto& enclosure : enclosures)
            enclosure->setAnswerDelay(std::chrono::milliseconds(ms));
        return !enclosures.empty();
    }
    /** The controller of that serial stops answering (every request runs out its time-out), or
     *  answers again. */
    Q_INVOKABLE bool setControllerAnswering(const QString& serial, bool answering)
    {
        return onController(
            serial, [answering](platform::sim::QuilletEnclosure& enclosure) { enclosure.setAnswering(answering); });
    }
    /** The controller of that serial goes idle, or wakes as a push on its power button wakes it. */
    Q_INVOKABLE bool setControllerLowPower(const QString& serial, bool idle)
    {
        return onController(
            serial, [idle](platform::sim::QuilletEnclosure& enclosure) { enclosure.model().setLowPower(idle); });
    }
    /** The alarm of the controller of that serial rings, as at a fault, or stops. */
    Q_INVOKABLE bool setControllerAlarmRinging(const QString& serial, bool ringing)
    {
        return onController(serial, [ringing](platform::sim::QuilletEnclosure& enclosure) {
            enclosure.model().setAlarmRinging(ringing);
        });
    }
    /** Whether the alarm of the controller of that serial rings; false without that controller. */
    Q_INVOKABLE bool controllerAlarmRinging(const QString& serial) const
    {
        auto enclosure = platform::sim::QuilletEnclosure::find(serial.toStdString());
        return enclosure && enclosure->model().alarmRinging();
    }
    /** The requests every controller of the machine has taken so far. */
    Q_INVOKABLE double controllerRequests() const
    {
        size_t count = 0;
        for (const auto& enclosure : platform::sim::QuilletEnclosure::plugged())
            count += enclosure->controller().requestCount();
        return static_cast<double>(count);
    }
    /** The timer of the program's own event polls: each timeout starts one. The poller keeps it. */
    Q_INVOKABLE QObject* eventPollTimer() const
    {
        QObject* timer = NotificationReceiverTimer::of(NotificationReceiver::instance());
        QQmlEngine::setObjectOwnership(timer, QQmlEngine::CppOwnership);
        return timer;
    }
    /** Delivers the work queued on the window's thread, and what that work queues in turn, with
     *  no timer running: the controller's answers move the manual clock, so a timed poll of the
     *  program falls due in the middle of a test's measure and would run there whenever its
     *  real-time wake came, on a slow machine inside the measure. */
    Q_INVOKABLE void runQueuedWork() const
    {
        constexpr int kRounds = 64; // a cascade of queued calls is a few rounds deep
        for (int round = 0; round < kRounds; ++round)
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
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

private:
    // Does `act` on the plugged controller of that serial; false without one.
    template <typename Act> static bool onController(const QString& serial, Act act)
    {
        const auto enclosure = platform::sim::QuilletEnclosure::find(serial.toStdString());
        if (!enclosure)
            return false;
        act(*enclosure);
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

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_user_paths, UserPathsSetup)

#include "UserPathsTest.moc"
