// The event poller over a scripted device family behind the real gateway: what one answer emits
// and in which order, and when the timer fetches, measured on a manual clock.

#include "BridgeFacadeMaker.h"
#include "EventTexts.h"
#include "FakeAdapterFamily.h"
#include "ManualClockScope.h"
#include "NotificationReceiverTimer.h"

#include <models/NotificationReceiver.h>

#include <bridgeclient/Bridge.h>
#include <bridgeclient/records/EventBridgeData.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>

using namespace modelstest;
using namespace std::chrono_literals;

namespace {

// Puts a poller on a scripted device and a hand-moved clock, so a test can compare exact signals
// and exact fetch times. Signals go into emitted as short strings, device requests are counted in
// state->eventRequests, and advance() ties clock, timer and event loop together. gtest builds a
// fresh fixture for each test, so script, counter and record start anew.
class Poller : public ::testing::Test {
protected:
    // Declared first, so the manual clock is in place before SetUp builds the poller and goes away
    // after the other members.
    tw::test::ManualClockScope time;
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();
    std::unique_ptr<NotificationReceiver> poller;
    // Every signal of one fetch in emission order: "name:classes" with the classes of its texts.
    QStringList emitted;

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
        // Events come from the selected device's family.
        state->adapters = {adapter("A", 4)};
        ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("A")));
        poller = std::make_unique<NotificationReceiver>(nullptr, nullptr);
        // Builds one slot per signal. The inner lambda keeps only the name pointer, which is
        // enough because the names are string literals. Two events of class 1 on a first look are
        // recorded as "vd:1,1!", the exclamation mark standing for the first flag.
        const auto record = [this](const char* name) {
            return [this, name](const QStringList& texts, bool first) {
                QStringList classes;
                for (const QString& text : texts) {
                    Models::EventBridgeData event;
                    event.parseXMLContent(text);
                    classes << QString::number(static_cast<int>(event.evtClass()));
                }
                emitted << QStringLiteral("%1:%2%3").arg(name, classes.join(','), first ? "!" : "");
            };
        };
        connect(&NotificationReceiver::rawAdapterEventsReceived, record("adapter"));
        connect(&NotificationReceiver::rawVDEventsReceived, record("vd"));
        connect(&NotificationReceiver::rawHDEventsReceived, record("hd"));
        connect(&NotificationReceiver::rawFlashEventsReceived, record("flash"));
        connect(&NotificationReceiver::rawMiscEventsReceived, record("misc"));
        connect(&NotificationReceiver::rawOEMEventsReceived, record("oem"));
        connect(&NotificationReceiver::rawInternalBridgeEventsReceived, record("bridge"));
        connect(&NotificationReceiver::rawInternalForceUpdateEventsReceived, record("force"));
        connect(&NotificationReceiver::rawEventsReceived, record("all"));
    }
    void TearDown() override
    {
        // The poller goes before the bridge it fetches through. This also drops the connections,
        // as the poller is both sender and context of each one.
        poller.reset();
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }

    template <typename Signal, typename Slot> void connect(Signal signal, Slot slot)
    {
        QObject::connect(poller.get(), signal, poller.get(), slot);
    }
    /** Advances the clock, lets a due timer fire and runs what it queued; the number of device
     *  event requests that made. */
    int advance(std::chrono::milliseconds by)
    {
        const int before = state->eventRequests;
        time.clock().advance(by);
        // The order matters: the clock must have moved before fireDue can find the timer due, and
        // processEvents comes last to run what firing queued.
        NotificationReceiverTimer::of(poller.get())->fireDue();
        QCoreApplication::processEvents();
        return state->eventRequests - before;
    }
};

TEST_F(Poller, OneAnswerIsSignalledByAscendingClassAndThenAsAWhole)
{
    struct Case {
        const char* name;
        std::string answer;
        bool result;
        QStringList emitted;
    };
    // In eventsAnswer the first number of each group is the class. Classes 12, 0 and 1 come out as
    // adapter, vd and misc, then once more as a whole in the same ascending order. Two undefined
    // classes give true with nothing emitted, so the result does not tell whether a signal went
    // out.
    const std::vector<Case> cases{
        {"empty answer", "", false, {}},
        {"no event element", "<Events></Events>", false, {}},
        {"not XML", "<Events><Event>", false, {}},
        {"only undefined classes", eventsAnswer({{-1}, {-1}}), true, {}},
        {"misc, adapter, vd",
         eventsAnswer({{12, 0}, {0, 0}, {1, 3}}),
         true,
         {"adapter:0", "vd:1", "misc:12", "all:0,1,12"}},
        {"class 3 only in the whole", eventsAnswer({{3}, {2}}), true, {"hd:2", "all:2,3"}},
        {"internal classes last",
         eventsAnswer({{129}, {128}, {15}}),
         true,
         {"oem:15", "bridge:128", "force:129", "all:15,128,129"}},
        {"the bridge's order kept within a class",
         eventsAnswer({{1, 3, 2, "A", 1, 7}, {2}, {1, 3, 2, "A", 1, 5}}),
         true,
         {"vd:1,1", "hd:2", "all:1,1,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emitted.clear();
        state->eventAnswers = {c.answer};
        EXPECT_EQ(poller->fetchAllEvents(), c.result);
        EXPECT_EQ(emitted, c.emitted);
    }
}

TEST_F(Poller, AnUnreadableEventIsDroppedAndTheRestDelivered)
{
    // A wrong root element, a null text, a good event of class 1 and an unclosed element: one
    // readable event is enough for true, and the flag passed in reaches both signals.
    QStringList texts{QStringLiteral("<Adapter/>"), QString(), eventText({1}), QStringLiteral("<Event>")};
    EXPECT_TRUE(poller->parseAllEvents(std::move(texts), true));
    EXPECT_EQ(emitted, (QStringList{"vd:1!", "all:1!"}));
}

TEST_F(Poller, EveryFetchRestartsThePeriod)
{
    poller->init();
    EXPECT_EQ(state->eventRequests, 1) << "init fetches at once";

    EXPECT_EQ(advance(4999ms), 0);
    EXPECT_EQ(advance(1ms), 1) << "a timed fetch 5 s after the last";

    EXPECT_EQ(advance(4000ms), 0);
    // Without a restart the timed fetch would come 1 s later, at 10 s. The request at 9 s moves it
    // to 14 s, hence the silence through 13.999 s.
    poller->fetchAllEvents(); // requested 4 s after the timed one
    EXPECT_EQ(advance(4000ms), 0) << "the request pushed the next timed fetch back";
    EXPECT_EQ(advance(999ms), 0);
    EXPECT_EQ(advance(1ms), 1) << "5 s after the requested fetch";

    // A request through the signal runs on a later turn of the event loop, and restarts the period too.
    EXPECT_EQ(advance(3000ms), 0);
    emit poller->fetchAllEventsSignal();
    EXPECT_EQ(state->eventRequests, 4) << "nothing runs inside the emitter";
    QCoreApplication::processEvents();
    EXPECT_EQ(state->eventRequests, 5);
    EXPECT_EQ(advance(4999ms), 0);
    EXPECT_EQ(advance(1ms), 1);
}

TEST_F(Poller, ClockJumpsFireOnceAndTheNewPeriodHoldsUntilChanged)
{
    poller->init();
    // 60 s span twelve periods of 5 s, yet a single request goes out.
    EXPECT_EQ(advance(60s), 1) << "missed periods are not made up";

    emit poller->setFetchEventIntervalSignal(1000);
    EXPECT_EQ(NotificationReceiverTimer::of(poller.get())->interval(), 5000) << "applied on a later turn";
    QCoreApplication::processEvents();
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(advance(999ms), 0);
        EXPECT_EQ(advance(1ms), 1);
    }
    // The direct call applies without a turn of the event loop. 1 s later, where the old period
    // would have fired, nothing happens.
    poller->setFetchEventInterval(5000);
    EXPECT_EQ(advance(1000ms), 0);
    EXPECT_EQ(advance(4000ms), 1);
}

TEST_F(Poller, OnlyTheFirstLookAtADeviceCarriesTheFlag)
{
    state->eventAnswers = {eventsAnswer({{0, 0}}), eventsAnswer({{0, 0}}), eventsAnswer({{0, 0}}),
                           eventsAnswer({{0, 0}})};
    poller->init();               // first look at the device
    advance(5000ms);              // timer
    poller->newAdapterSelected(); // another device
    poller->init();               // already running: fetches with the flag again
    EXPECT_EQ(emitted, (QStringList{"adapter:0!", "all:0!", "adapter:0", "all:0", "adapter:0!", "all:0!", "adapter:0!",
                                    "all:0!"}));
    EXPECT_EQ(advance(4999ms), 0) << "the fetch of init restarted the period";
}

TEST_F(Poller, NothingFetchesWhileAFirmwareUploadRuns)
{
    Bridge::setFirmwareUploadInProgress(true);
    // An answer is ready, so a fetch that got through would leave a class 1 signal in the record.
    state->eventAnswers = {eventsAnswer({{1}})};
    EXPECT_FALSE(poller->fetchAllEvents(true));
    EXPECT_TRUE(emitted.isEmpty());
    // The flag is set on Bridge itself, not on the fixture, so the test puts it back.
    Bridge::setFirmwareUploadInProgress(false);
}

} // namespace
