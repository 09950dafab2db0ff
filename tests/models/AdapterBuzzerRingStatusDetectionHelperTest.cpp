// The buzzer helper over the shared adapter list and a scripted adapter: when it asks the device,
// what it concludes from the answer, how enabling works, and what muting sends.

#include "BridgeFacadeMaker.h"
#include "BuzzerHelperProbe.h"
#include "FakeAdapterFamily.h"
#include "ManualClockScope.h"
#include "MessageCapture.h"
#include "NotificationReceiverTimer.h"

#include <bridgeclient/Bridge.h>
#include <models/AdapterBuzzerRingStatusDetectionHelper.h>
#include <models/AdapterListModel.h>
#include <models/NotificationReceiver.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>

using Helpers::AdapterBuzzerRingStatusDetectionHelper;
using namespace modelstest;

namespace {

// connectAdapter() plants one fake adapter, has the shared list read it and empties the request
// log; a test then builds the helper and counts what it asks the device. The helper polls while it
// is being constructed, so the fake's answer and any message capture must be in place before that.
// Later polls are provoked through the helper's methods, the notification receiver's signals or a
// manual clock. The list is a singleton that outlives each test, so teardown has to empty it.
const std::string Ringing = "<Buzzer><AdapterID>0</AdapterID><RingStatus>1</RingStatus></Buzzer>";

class Buzzer : public ::testing::Test {
protected:
    // Shared with the installed fake family, so an answer edited here in the middle of a test is
    // what the next request gets.
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
    }
    // The order matters: the list is refetched to empty while the fake family still answers, and
    // only then are the gateway and the family taken away.
    void TearDown() override
    {
        state->adapters.clear();
        Models::AdapterListModel::instance()->fetchAll();
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }
    void connectAdapter(const std::string& features, const std::string& buzzer = Ringing)
    {
        FakeAdapter device = adapter("S1", 4);
        // List and single reads give the same record, so the alarm flags do not depend on which
        // answer the list keeps.
        device.listXml = device.singleXml = adapterXml("S1", 4, 1, "", features);
        device.buzzerXml = buzzer;
        state->adapters = {device};
        Models::AdapterListModel::instance()->fetchAll();
        // Cleared last, so the requests of the fetch itself do not count.
        state->log.clear();
    }
    // Counts log entries that start with the prefix: rfind from position 0 can match nowhere else.
    // "buzzer" therefore counts requests to any adapter, "buzzer S1" those to one.
    int entries(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(state->log.begin(), state->log.end(),
                                              [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; }));
    }
};

// Both elements are needed before the helper asks the device; a test below breaks each condition
// in turn.
const std::string AlarmOn = "<SupportAudibleAlarm>1</SupportAudibleAlarm><AlarmStatus>1</AlarmStatus>";

TEST_F(Buzzer, ARingingAlarmIsSeenAtOnce)
{
    connectAdapter(AlarmOn);
    AdapterBuzzerRingStatusDetectionHelper helper;
    EXPECT_TRUE(helper.isBuzzerRingingNow());
    EXPECT_EQ(entries("buzzer S1"), 1);

    // The spy starts after the poll made in construction, so updateStatus() and forceUpdate()
    // account for the two signals.
    QSignalSpy ringing(&helper, &AdapterBuzzerRingStatusDetectionHelper::buzzerRingingNowChanged);
    state->adapters[0].buzzerXml = "<Buzzer><RingStatus>0</RingStatus></Buzzer>";
    helper.updateStatus();
    EXPECT_FALSE(helper.isBuzzerRingingNow());
    helper.forceUpdate();
    EXPECT_EQ(ringing.count(), 2) << "every poll is announced, changed or not";

    state->log.clear();
    // The batch is empty: the signal itself triggers the look, not its contents.
    emit NotificationReceiver::instance()->rawEventsReceived({}, false);
    EXPECT_EQ(entries("buzzer S1"), 1) << "a batch of events is a reason to look again";
}

// The alarm's period runs on the process clock. A look it takes because events came pushes the
// periodic one back: no second read follows it within the period. A timed event poll that brings
// nothing is no reason to look, and leaves the period as it was.
TEST_F(Buzzer, ALookForEventsPushesThePeriodicPollBack)
{
    using namespace std::chrono_literals;
    for (const bool eventsCame : {true, false}) {
        SCOPED_TRACE(eventsCame ? "events came" : "a timed event poll brought none");
        // The manual clock is in place before the helper exists, so the helper's period starts on
        // it.
        tw::test::ManualClockScope time;
        connectAdapter(AlarmOn);
        AdapterBuzzerRingStatusDetectionHelper helper;
        ClockTimer* period = Helpers::BuzzerHelperProbe::pollTimer(helper);
        // Drops the read made in construction, so the counts below start from 0.
        state->log.clear();

        time.clock().advance(3s);
        if (eventsCame)
            emit NotificationReceiver::instance()->rawEventsReceived({}, false);
        else
            emit NotificationReceiverTimer::of(NotificationReceiver::instance())->timeout();
        // Lets posted events be delivered before the requests are counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(entries("buzzer S1"), eventsCame ? 1 : 0);

        // The period is 5 s and 3 s have passed. A look at 3 s moves the next read to 8 s, 5000 ms
        // away; without one it stays at 5 s, 2000 ms away. The checks 1 ms before and exactly at
        // that moment pin the deadline from both sides.
        const auto nextPeriodicReadIn = eventsCame ? 5000ms : 2000ms;
        time.clock().advance(nextPeriodicReadIn - 1ms);
        EXPECT_EQ(period->fireDue(), 0);
        time.clock().advance(1ms);
        EXPECT_EQ(period->fireDue(), 1) << "5 s after the last read, whatever read it";
        EXPECT_EQ(entries("buzzer S1"), eventsCame ? 2 : 1);
    }
}

TEST_F(Buzzer, WithoutAnAlarmToAskAboutTheDeviceIsNotAsked)
{
    // The first list lacks the support flag, the second has it with the alarm switched off.
    for (const std::string& features :
         {std::string("<AlarmStatus>1</AlarmStatus>"),
          std::string("<SupportAudibleAlarm>1</SupportAudibleAlarm><AlarmStatus>0</AlarmStatus>")}) {
        connectAdapter(features);
        AdapterBuzzerRingStatusDetectionHelper helper;
        EXPECT_FALSE(helper.isBuzzerRingingNow()) << features;
        EXPECT_EQ(entries("buzzer"), 0) << features;
    }
    // With the list refetched to empty, the helper is built with no adapter to ask.
    state->adapters.clear();
    Models::AdapterListModel::instance()->fetchAll();
    AdapterBuzzerRingStatusDetectionHelper helper;
    EXPECT_FALSE(helper.isBuzzerRingingNow());
    EXPECT_EQ(entries("buzzer"), 0);
}

TEST_F(Buzzer, AnAnswerThatDoesNotDecodeIsSilenceWithAMessage)
{
    connectAdapter(AlarmOn, "<Adapter/>");
    // Must precede the helper, whose constructor already tries to decode the answer.
    bridgeclienttest::MessageCapture capture;
    AdapterBuzzerRingStatusDetectionHelper helper;
    EXPECT_FALSE(helper.isBuzzerRingingNow());
    ASSERT_EQ(capture.criticals.size(), 1);
    EXPECT_TRUE(capture.criticals[0].contains("Can't parse data!")) << capture.criticals[0].toStdString();
}

TEST_F(Buzzer, EnablingPollsOnlyOnAChange)
{
    connectAdapter(AlarmOn);
    AdapterBuzzerRingStatusDetectionHelper helper;
    QSignalSpy enabled(&helper, &AdapterBuzzerRingStatusDetectionHelper::enabledChanged);
    state->log.clear();

    // A new helper is already enabled, so neither call is a change. Despite its name,
    // activateAndForceUpdate() sends no request in that state.
    helper.setEnabled(true);
    helper.activateAndForceUpdate();
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_EQ(entries("buzzer"), 0);

    helper.setEnabled(false);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(entries("buzzer"), 1) << "declining the popup still keeps the state current";

    // Enabling again adds one signal and a single poll: the change and the forced update do not
    // each send their own.
    helper.activateAndForceUpdate();
    EXPECT_TRUE(helper.enabled());
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_EQ(entries("buzzer"), 2);
}

TEST_F(Buzzer, MutingSendsOneUserRequestAndRereadsTheAdapter)
{
    connectAdapter(AlarmOn);
    AdapterBuzzerRingStatusDetectionHelper helper;
    state->log.clear();
    // Commands recorded up to here are dropped, so those counted come from muteAlarm().
    state->commands.clear();
    helper.muteAlarm();
    const auto oem = std::count_if(state->commands.begin(), state->commands.end(),
                                   [](const std::string& text) { return text.rfind("<OEMCommand>", 0) == 0; });
    ASSERT_EQ(oem, 1) << ::testing::PrintToString(state->commands);
    // The assertion above guarantees that an element exists. Reading the first one also expects
    // the mute request to precede any other command.
    const std::string& command = state->commands[0];
    for (const char* part : {"OEMCommand", "<OEMID>0</OEMID>", "<OEMType>8</OEMType>", "<OEMValue>1</OEMValue>"}) {
        EXPECT_NE(command.find(part), std::string::npos) << part << " in " << command;
    }
    EXPECT_EQ(entries("single S1"), 1);
}

} // namespace
