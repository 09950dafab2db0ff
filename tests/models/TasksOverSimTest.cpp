// Background tasks and the buzzer over the real stack: the gateway, the device facade, the real
// bridge library and the controller library talking to the simulated demo machine. A consistency
// check started through a command becomes a running task, shows its progress and is finished by
// the device's completion event; a ringing alarm is seen and silenced, an idle period reads it
// once whichever timer wakes first, an event fetch out of turn leaves no longer gap between its
// reads, a controller that stops answering rings no more, a newly chosen one is read at once, and
// the shipped machine whose alarm rings shows it until muted.

#include "BuzzerHelperProbe.h"
#include "DemoMachineFixture.h"
#include "NotificationReceiverTimer.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/commands/CheckPackageVD.h>
#include <bridgeclient/records/BuzzerBridgeData.h>
#include <models/AdapterBuzzerRingStatusDetectionHelper.h>
#include <models/AdapterListModel.h>
#include <models/BackgroundTaskListModel.h>
#include <models/EventItem.h>
#include <models/NotificationReceiver.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace modelstest;

class TasksOverSim : public DemoMachineTest {
protected:
    std::shared_ptr<platform::sim::QuilletEnclosure> enclosure;
    std::unique_ptr<Models::AdapterListModel> adapters;
    std::unique_ptr<Models::PackageVDListModel> arrays;
    std::unique_ptr<Models::PDListModel> disks;
    std::unique_ptr<Models::BackgroundTaskListModel> tasks;

    void SetUp() override
    {
        DemoMachineTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_FALSE(platform::sim::QuilletEnclosure::plugged().empty());
        enclosure = platform::sim::QuilletEnclosure::plugged().front();
        ASSERT_TRUE(Bridge::selectAdapter(DemoSerial));
        adapters = std::make_unique<Models::AdapterListModel>(nullptr, nullptr);
        arrays = std::make_unique<Models::PackageVDListModel>(nullptr, nullptr);
        disks = std::make_unique<Models::PDListModel>(nullptr, nullptr);
        tasks = std::make_unique<Models::BackgroundTaskListModel>();
        ASSERT_TRUE(tasks->initExternalConnections(adapters.get(), arrays.get(), disks.get()));
    }
    void TearDown() override
    {
        tasks.reset();
        arrays.reset();
        disks.reset();
        adapters.reset();
        enclosure.reset();
        DemoMachineTest::TearDown();
    }

    /** One event poll, handed out as the program does: to the lists first, then to the tasks. */
    void pollEvents()
    {
        const PolledEvents polled = pollBridgeEvents();
        handToStorageLists(polled, *arrays, *disks);
        tasks->eventDataListReceived(polled.all, false);
    }
    QString rowText(int row) const
    {
        const auto& item = tasks->data().at(row);
        return QStringLiteral("%1 s%2 %3%%4")
            .arg(item->description())
            .arg(static_cast<int>(item->status()))
            .arg(item->percentage())
            .arg(item->isMarkedAsFinal() ? " final" : "");
    }
};

TEST_F(TasksOverSim, AConsistencyCheckRunsProgressesAndFinishesAsATask)
{
    Bridge::getEvent(); // the demo's pending events
    adapters->fetchAll();
    ASSERT_TRUE(adapters->currentItemPtr());
    ASSERT_FALSE(adapters->currentItemPtr()->lowPowerMode());
    ASSERT_TRUE(arrays->fetchAll());
    ASSERT_TRUE(disks->fetchAll());
    ASSERT_EQ(tasks->rowCount(), 0) << "the demo starts idle";
    ASSERT_FALSE(arrays->data().isEmpty());
    const auto media = arrays->data().front();

    Commands::CheckPackageVD check;
    check.setID(media->id());
    check.setCheckType(EnumTypes::CheckType::Check_CheckOnly);
    ASSERT_EQ(Bridge::sendCommand(&check), EnumTypes::ErrorType::Error_NoError);
    pollEvents();
    ASSERT_EQ(tasks->rowCount(), 1);
    EXPECT_TRUE(rowText(0).startsWith(QStringLiteral("Consistency check"))) << rowText(0).toStdString();
    EXPECT_EQ(tasks->runningStatusCount(), 1) << rowText(0).toStdString();

    enclosure->model().setProgress(60);
    pollEvents();
    ASSERT_EQ(tasks->rowCount(), 1);
    EXPECT_EQ(tasks->data().at(0)->percentage(), 60) << rowText(0).toStdString();

    enclosure->model().finishActivities();
    pollEvents();
    ASSERT_GE(tasks->rowCount(), 1);
    EXPECT_TRUE(tasks->data().at(0)->isReady()) << rowText(0).toStdString();
    EXPECT_TRUE(tasks->data().at(0)->isMarkedAsFinal());
    EXPECT_EQ(tasks->data().at(0)->percentage(), 100);
    EXPECT_EQ(tasks->rowCount(), 1) << "a finished check is not listed twice";
    EXPECT_EQ(tasks->runningStatusCount(), 0);
}

TEST_F(TasksOverSim, ARingingAlarmIsSeenAndMuted)
{
    enclosure->model().settings().oem().ringing = true;
    Models::AdapterListModel::instance()->fetchAll();
    Helpers::AdapterBuzzerRingStatusDetectionHelper helper;
    EXPECT_TRUE(helper.isBuzzerRingingNow());

    helper.muteAlarm();
    EXPECT_FALSE(enclosure->model().settings().oem().ringing);
    helper.forceUpdate();
    EXPECT_FALSE(helper.isBuzzerRingingNow());
}

// A few turns of the event loop: what the timers queued runs.
void turns()
{
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
}

// The controller's requests that read whether its alarm rings (an OEM status read of type 13).
long alarmReads(platform::sim::QuilletEnclosure& enclosure)
{
    const auto log = enclosure.controller().requestLog();
    return std::count_if(log.begin(), log.end(), [](const auto& request) {
        return request.block[0] == 0xF0 && request.block[1] == 0x10 && request.data.size() > 8 && request.data[8] == 13;
    });
}

// The event poll's timer and the alarm's run as in the program, on its clock, both falling due at
// the end of each idle five seconds: each period asks the controller once for its events and once
// whether its alarm rings, whichever of the two timers the event loop serves first.
TEST_F(TasksOverSim, AnIdlePeriodReadsTheAlarmOnce)
{
    using namespace std::chrono_literals;
    Models::AdapterListModel::instance()->fetchAll();
    NotificationReceiver* poller = NotificationReceiver::instance();
    poller->init(); // the timer runs, and the demo's pending events go
    Helpers::AdapterBuzzerRingStatusDetectionHelper helper;
    turns();
    ClockTimer* const events = NotificationReceiverTimer::of(poller);
    ClockTimer* const alarm = Helpers::BuzzerHelperProbe::pollTimer(helper);
    ASSERT_TRUE(events->isActive());
    ASSERT_TRUE(alarm->isActive());

    constexpr int kPeriods = 4;
    for (bool eventsFirst : {true, false}) {
        SCOPED_TRACE(eventsFirst ? "the event poll's timer served first" : "the alarm's timer served first");
        enclosure->controller().clearLog();
        const size_t eventReads = enclosure->model().events().requests();
        for (int period = 0; period < kPeriods; ++period) {
            time.clock().advance(5s);
            const std::array<ClockTimer*, 2> order =
                eventsFirst ? std::array<ClockTimer*, 2>{events, alarm} : std::array<ClockTimer*, 2>{alarm, events};
            for (ClockTimer* timer : order)
                EXPECT_EQ(timer->fireDue(), 1) << "period " << period;
            turns();
        }
        EXPECT_EQ(enclosure->model().events().requests() - eventReads, size_t{kPeriods});
        EXPECT_EQ(alarmReads(*enclosure), kPeriods);
    }
    events->stop();
}

// At idle the two five-second periods drift against each other: the event poll's restarts only
// when its fetch runs, which its timer queues and the event loop runs whenever it comes to it. The
// alarm is read once a period and never more than 5 s after its last read, whether its own timer
// wakes just before that fetch runs, just after it, or anywhere as the two drift apart.
TEST_F(TasksOverSim, AnIdlePeriodReadsTheAlarmOnceWhateverWakesFirst)
{
    using namespace std::chrono;
    constexpr int kPeriods = 60;
    constexpr int kPeriodMs = Helpers::BuzzerHelperProbe::PeriodMs;
    Models::AdapterListModel::instance()->fetchAll();
    NotificationReceiver* poller = NotificationReceiver::instance();
    ClockTimer* const events = NotificationReceiverTimer::of(poller);
    const auto nowMs = [] {
        return duration_cast<milliseconds>(platform::Clock::current().steadyNow().time_since_epoch()).count();
    };

    poller->init(); // the demo's pending events go
    turns();

    // The event poll's period (a second while a page follows a RAID change), the alarm's own
    // wake-up this far from the event fetch's run (negative: before it), and how long the queued
    // fetch waits behind its timer's wake-up.
    for (const int eventPeriodMs : {kPeriodMs, 1000}) {
        poller->setFetchEventInterval(eventPeriodMs);
        for (const int alarmFromFetchMs : {-100, -10, -1, 1, 10, 100}) {
            for (const int fetchLateMs : {0, 1, 10, 100}) {
                SCOPED_TRACE(testing::Message()
                             << "events every " << eventPeriodMs << " ms; the alarm wakes " << alarmFromFetchMs
                             << " ms from the fetch, which runs " << fetchLateMs << " ms after its timer");
                turns(); // a fetch still queued from the case before
                // The event period starts with init(), the alarm's with the helper.
                const int alarmAfterEventsMs = fetchLateMs + alarmFromFetchMs;
                std::unique_ptr<Helpers::AdapterBuzzerRingStatusDetectionHelper> helper;
                if (alarmAfterEventsMs >= 0) {
                    poller->init();
                    time.clock().advance(milliseconds(alarmAfterEventsMs));
                    helper = std::make_unique<Helpers::AdapterBuzzerRingStatusDetectionHelper>();
                } else {
                    helper = std::make_unique<Helpers::AdapterBuzzerRingStatusDetectionHelper>();
                    time.clock().advance(milliseconds(-alarmAfterEventsMs));
                    poller->init();
                }
                turns();
                ClockTimer* const alarm = Helpers::BuzzerHelperProbe::pollTimer(*helper);
                const qint64 startMs = nowMs() - std::max(0, -alarmAfterEventsMs);
                enclosure->controller().clearLog();
                const size_t eventReads = enclosure->model().events().requests();

                std::vector<qint64> alarmReadsAt{startMs}; // the helper's own first read
                qint64 fetchRunsAt = -1;
                while (nowMs() < startMs + qint64{kPeriods} * kPeriodMs) {
                    qint64 next = std::min(events->remainingTime(), alarm->remainingTime());
                    if (fetchRunsAt >= 0)
                        next = std::min(next, fetchRunsAt - nowMs());
                    time.clock().advance(milliseconds(next));
                    const qint64 now = nowMs();
                    if (alarm->fireDue() > 0)
                        alarmReadsAt.insert(alarmReadsAt.end(), static_cast<size_t>(alarmReads(*enclosure)), now);
                    enclosure->controller().clearLog();
                    if (events->fireDue() > 0)
                        fetchRunsAt = now + fetchLateMs; // queued: runs on a later turn
                    if (fetchRunsAt == now) {
                        turns();
                        fetchRunsAt = -1;
                        alarmReadsAt.insert(alarmReadsAt.end(), static_cast<size_t>(alarmReads(*enclosure)), now);
                        enclosure->controller().clearLog();
                    }
                }

                // The event poll's own period is longer by the queued fetch's delay.
                EXPECT_GE(enclosure->model().events().requests() - eventReads,
                          static_cast<size_t>(kPeriods * kPeriodMs / (eventPeriodMs + fetchLateMs) - 1));
                EXPECT_EQ(alarmReadsAt.size() - 1, size_t{kPeriods})
                    << "alarm read at (ms): " << testing::PrintToString(alarmReadsAt);
                qint64 longestGap = 0;
                for (size_t i = 1; i < alarmReadsAt.size(); ++i)
                    longestGap = std::max(longestGap, alarmReadsAt[i] - alarmReadsAt[i - 1]);
                EXPECT_LE(longestGap, kPeriodMs) << "alarm read at (ms): " << testing::PrintToString(alarmReadsAt);
            }
        }
    }
    poller->setFetchEventInterval(NotificationReceiver::DefaultFetchIntervalMs);
    events->stop();
}

// A page follows a command with an event fetch of its own, out of turn, which starts the event
// poll's period anew while the alarm's runs on. The alarm is still read at most 5 s after its last
// read, so an alarm that starts to ring just after a read shows within 5 s; and once all is quiet
// again, each period reads it once.
TEST_F(TasksOverSim, AnEventFetchOutOfTurnLeavesNoLongerGapBetweenAlarmReads)
{
    using namespace std::chrono_literals;
    constexpr int kStepMs = 100;
    constexpr int kTimedPollMs = 5000; // the timed poll after which the page fetches
    constexpr int kEndMs = 35000;
    constexpr int kQuietFromMs = kEndMs - 4 * Helpers::BuzzerHelperProbe::PeriodMs;
    Models::AdapterListModel::instance()->fetchAll();
    NotificationReceiver* poller = NotificationReceiver::instance();
    ClockTimer* const events = NotificationReceiverTimer::of(poller);

    for (const int fetchAfterMs : {1000, 2400, 2600}) {
        for (const bool eventsFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "the page fetches " << fetchAfterMs << " ms after a timed poll; "
                         << (eventsFirst ? "the event poll's" : "the alarm's") << " timer served first");
            enclosure->model().settings().oem().ringing = false;
            poller->init(); // both periods start now
            Helpers::AdapterBuzzerRingStatusDetectionHelper helper;
            ClockTimer* const alarm = Helpers::BuzzerHelperProbe::pollTimer(helper);
            turns();
            enclosure->controller().clearLog();
            size_t eventReads = enclosure->model().events().requests();

            std::vector<int> alarmReadsAt{0}; // the helper's own first read
            int ringsFrom = -1;
            int shownAt = -1;
            int quietAlarmReads = 0;
            int quietEventReads = 0;
            for (int ms = kStepMs; ms <= kEndMs; ms += kStepMs) {
                time.clock().advance(std::chrono::milliseconds(kStepMs));
                for (ClockTimer* timer : eventsFirst ? std::array<ClockTimer*, 2>{events, alarm}
                                                     : std::array<ClockTimer*, 2>{alarm, events})
                    timer->fireDue();
                if (ms == kTimedPollMs + fetchAfterMs)
                    poller->fetchAllEvents();
                turns();

                const long reads = alarmReads(*enclosure);
                enclosure->controller().clearLog();
                const size_t polled = enclosure->model().events().requests() - eventReads;
                eventReads += polled;
                alarmReadsAt.insert(alarmReadsAt.end(), static_cast<size_t>(reads), ms);
                if (ringsFrom >= 0 && shownAt < 0 && helper.isBuzzerRingingNow())
                    shownAt = ms;
                if (ringsFrom < 0 && ms > kTimedPollMs + fetchAfterMs && reads > 0) {
                    enclosure->model().settings().oem().ringing = true; // just after this read
                    ringsFrom = ms;
                }
                if (ms > kQuietFromMs) {
                    quietAlarmReads += static_cast<int>(reads);
                    quietEventReads += static_cast<int>(polled);
                }
            }

            int longestGap = 0;
            for (size_t i = 1; i < alarmReadsAt.size(); ++i)
                longestGap = std::max(longestGap, alarmReadsAt[i] - alarmReadsAt[i - 1]);
            EXPECT_LE(longestGap, 5000) << "alarm read at (ms): " << testing::PrintToString(alarmReadsAt);
            ASSERT_GE(ringsFrom, 0);
            ASSERT_GE(shownAt, 0) << "the ringing alarm was never shown";
            EXPECT_LE(shownAt - ringsFrom, 5000) << "the alarm rings from " << ringsFrom << " ms";
            EXPECT_EQ(quietEventReads, 4);
            EXPECT_EQ(quietAlarmReads, 4) << "alarm read at (ms): " << testing::PrintToString(alarmReadsAt);
        }
    }
    enclosure->model().settings().oem().ringing = false;
    events->stop();
}

// The current controller stops answering while its alarm rings: the event poll's scan meets it
// silent and the library lists it no more, so the alarm's next timed poll reaches no controller,
// asks it nothing and says that the alarm does not ring, announced as every poll is.
TEST_F(TasksOverSim, AnAlarmThatRangWhenItsControllerStoppedAnsweringIsSaidNotToRing)
{
    enclosure->model().settings().oem().ringing = true;
    Models::AdapterListModel* const list = Models::AdapterListModel::instance();
    list->fetchAll();
    Helpers::AdapterBuzzerRingStatusDetectionHelper helper;
    ASSERT_TRUE(helper.isBuzzerRingingNow());

    enclosure->setAnswering(false);
    Bridge::getEvent(); // runs out its time-out
    QSignalSpy announced(&helper, &Helpers::AdapterBuzzerRingStatusDetectionHelper::buzzerRingingNowChanged);
    const size_t requests = enclosure->controller().requestCount();
    time.clock().advance(std::chrono::milliseconds(Helpers::BuzzerHelperProbe::PeriodMs));
    ASSERT_EQ(Helpers::BuzzerHelperProbe::pollTimer(helper)->fireDue(), 1);
    EXPECT_FALSE(helper.isBuzzerRingingNow());
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(enclosure->controller().requestCount(), requests) << "the silent controller is asked nothing";
    enclosure->setAnswering(true);
}

// Choosing another controller reads its alarm at once: from the ringing demo controller to a
// silent one, "not ringing" shows before the alarm's period ends, and back again "ringing".
TEST_F(TasksOverSim, ANewlyChosenControllersAlarmIsReadAtOnce)
{
    const QString quietSerial = QStringLiteral("QL0000000002");
    platform::sim::QuilletEnclosureConfig config;
    config.transport = platform::sim::QuilletTransport::MailboxAtapi;
    config.adapter.serial = quietSerial.toStdString();
    config.adapter.subDevice = 0x0004; // the demo's model, which has an alarm
    const auto quiet = machine.plug(config);
    QL_API_RescanAdapter();
    enclosure->model().settings().oem().ringing = true;
    Models::AdapterListModel* const list = Models::AdapterListModel::instance();
    list->fetchAll();
    list->extendItem(DemoSerial);
    ASSERT_EQ(list->currentItem()->serial(), DemoSerial);
    Helpers::AdapterBuzzerRingStatusDetectionHelper helper;
    ASSERT_TRUE(helper.isBuzzerRingingNow());

    list->extendItem(quietSerial);
    ASSERT_EQ(list->currentItem()->serial(), quietSerial);
    EXPECT_FALSE(helper.isBuzzerRingingNow());
    EXPECT_EQ(alarmReads(*quiet), 1) << "the chosen controller is asked";
    EXPECT_GT(Helpers::BuzzerHelperProbe::pollTimer(helper)->remainingTime(), 0) << "before the period ends";

    list->extendItem(DemoSerial);
    EXPECT_TRUE(helper.isBuzzerRingingNow());
    EXPECT_EQ(Helpers::BuzzerHelperProbe::pollTimer(helper)->fireDue(), 0);
    enclosure->model().settings().oem().ringing = false;
}

// The shipped machine whose controller's alarm rings: its buzzer record says so from the start,
// the helper sees it, and the program's mute silences it.
class AlarmRingingMachine : public TasksOverSim {
protected:
    const char* machineFile() const override { return TW_ALARM_RINGING_MACHINE; }
};

bool buzzerRecordRings()
{
    Models::BuzzerBridgeData buzzer;
    EXPECT_TRUE(buzzer.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, DemoSerial)));
    return buzzer.ringStatus();
}

TEST_F(AlarmRingingMachine, RingsFromTheStartUntilMuted)
{
    EXPECT_TRUE(buzzerRecordRings());
    Models::AdapterListModel::instance()->fetchAll();
    Helpers::AdapterBuzzerRingStatusDetectionHelper helper;
    EXPECT_TRUE(helper.isBuzzerRingingNow());

    helper.muteAlarm();
    EXPECT_FALSE(buzzerRecordRings());
    helper.forceUpdate();
    EXPECT_FALSE(helper.isBuzzerRingingNow());
    EXPECT_FALSE(buzzerRecordRings()) << "muted, it stays silent";
}

} // namespace
