// The adapter list over the real stack: the gateway, the device facade, the real bridge library
// and the controller library talking to the simulated demo machine, with enclosures plugged in
// and out while the program runs.

#include "AdapterListLog.h"
#include "Eventually.h"
#include "DemoMachineFixture.h"
#include "QtPrinters.h"

#include <models/AdapterListModel.h>

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/commands/DeletePackageVD.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <models/EventItem.h>
#include <models/NotificationReceiver.h>
#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletScenario.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace platform::sim;
using namespace modelstest;

namespace {

using tw::test::eventually;

const QString TwoBay = DemoTwoBaySerial;

class AdapterListOverSim : public DemoMachineTest {
protected:
    std::unique_ptr<Models::AdapterListModel> model;
    std::unique_ptr<AdapterListLog> log;

    void SetUp() override
    {
        DemoMachineTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        model = std::make_unique<Models::AdapterListModel>(nullptr, nullptr);
        log = std::make_unique<AdapterListLog>(*model);
    }
    void TearDown() override
    {
        log.reset();
        model.reset();
        DemoMachineTest::TearDown();
    }

    std::shared_ptr<QuilletEnclosure> plugSecond(uint16_t subDevice)
    {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::MailboxAtapi;
        config.adapter.serial = "E2E0002";
        config.adapter.subDevice = subDevice;
        auto enclosure = machine.plug(config);
        QL_API_RescanAdapter();
        return enclosure;
    }
    QStringList serials() const
    {
        QStringList result;
        for (const auto& item : model->data()) {
            result << item->serial();
        }
        return result;
    }
};

TEST_F(AdapterListOverSim, DemoDeviceBecomesCurrentAndAnUnchangedRefreshEmitsNothing)
{
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(log->take(), (QStringList{"count", "inserted:0-1", "postfix:0-1", "current:" + DemoSerial,
                                        "connected:" + TwoBay, "selected"}));
    ASSERT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    const Models::AdapterItem* demo = model->currentItem();
    EXPECT_EQ(demo->subDevice(), EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);
    EXPECT_EQ(demo->subDeviceCurrentName(), demo->subDeviceDescription());
    EXPECT_EQ(demo->maxPD(), 8);
    EXPECT_EQ(Bridge::selectedAdapterSerial(), DemoSerial);

    for (int poll = 0; poll < 3; ++poll) {
        ASSERT_TRUE(model->fetchAll());
    }
    EXPECT_TRUE(log->take().isEmpty());
    EXPECT_EQ(model->currentItem(), demo);
    EXPECT_FALSE(model->extendCurrentItem()) << "the device's answer has not changed";
}

TEST_F(AdapterListOverSim, PluggedEnclosureIsAnnouncedAndReportedAndTheCurrentOneStays)
{
    ASSERT_TRUE(model->fetchAll());
    log->take();

    time.clock().advance(std::chrono::seconds(30));
    auto second = plugSecond(0x0003);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(log->take(), (QStringList{"count", "inserted:2-2", "changed:0-1", "postfix:0-2", "current:" + DemoSerial,
                                        "connected:E2E0002", "telemetry:E2E0002"}));
    EXPECT_EQ(serials().size(), 3);
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial);
    ASSERT_EQ(log->reports.size(), 1u);
    EXPECT_EQ(log->reports[0][0].subDevice, 3);

    // The other enclosure can be made current and back; the gateway follows.
    EXPECT_FALSE(model->extendItem(QStringLiteral("E2E0002")));
    EXPECT_EQ(Bridge::selectedAdapterSerial(), "E2E0002");
    EXPECT_EQ(log->take(), (QStringList{"current:E2E0002", "selected"}));
    EXPECT_FALSE(model->extendItem(DemoSerial));
    EXPECT_EQ(Bridge::selectedAdapterSerial(), DemoSerial);
}

TEST_F(AdapterListOverSim, UnpluggingTheCurrentEnclosureMovesToTheOther)
{
    auto second = plugSecond(0x0004);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_EQ(serials().size(), 3);
    ASSERT_TRUE(model->extendItem(QStringLiteral("E2E0002")) || model->currentItem()->serial() == "E2E0002");
    log->take();

    second->unplug();
    QL_API_RescanAdapter();
    ASSERT_TRUE(model->fetchAll());
    const QStringList selectedWhenAnnounced = log->selectedWhenAnnounced;
    EXPECT_EQ(log->take(),
              (QStringList{"count", "removed:2-2", "changed:0-1", "postfix:0-1", "current:" + DemoSerial, "selected"}));
    EXPECT_EQ(selectedWhenAnnounced, QStringList{DemoSerial}) << "selected on the gateway before it is announced";
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    EXPECT_TRUE(log->reports.empty());

    // Plugged in again within seconds: a multi-bay device on this link is not reported again yet,
    // but the first one never was, so it is reported now.
    time.clock().advance(std::chrono::seconds(5));
    second = plugSecond(0x0004);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_EQ(log->reports.size(), 1u);
    second->unplug();
    QL_API_RescanAdapter();
    ASSERT_TRUE(model->fetchAll());
    time.clock().advance(std::chrono::seconds(5));
    second = plugSecond(0x0004);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(log->reports.size(), 1u) << "back within 10 seconds of its report";
}

TEST_F(AdapterListOverSim, SelectingARowAfterItsEnclosureWentRefreshesTheList)
{
    auto second = plugSecond(0x0004);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_EQ(serials().size(), 3);
    second->unplug();
    QL_API_RescanAdapter();
    EXPECT_TRUE(model->extendItem(2));
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial);
}

// What the event poll reports of an enclosure coming and going: internal events whose sentences
// name the model, after which the program runs a full refresh of the list.
TEST_F(AdapterListOverSim, PlugEventsOfThePollReadAsSentencesAndLeadToARefresh)
{
    ASSERT_TRUE(model->fetchAll());
    Bridge::getEvent(); // the demo's pending events
    log->take();

    auto plugEvents = [] {
        QStringList sentences;
        for (const QString& text : XMLDomParser::splitXMLByTag(Bridge::getEvent(), QStringLiteral("Event"))) {
            Models::EventItem event;
            if (event.parseXMLContent(text) && event.evtClass() == EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE) {
                sentences << event.description();
            }
        }
        return sentences;
    };
    const QString hexvane = Models::RangeModel::subDeviceDescription(EnumTypes::SubDeviceType(3));

    auto second = plugSecond(0x0003);
    EXPECT_EQ(plugEvents(), QStringList{hexvane + " has been connected."});
    ASSERT_TRUE(model->fetchAll());
    EXPECT_TRUE(log->take().contains("connected:E2E0002"));

    second->unplug();
    QL_API_RescanAdapter();
    EXPECT_EQ(plugEvents(), QStringList{hexvane + " has been disconnected."});
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
}

// Every event poll refreshes the adapters as the list requests do: the controller library rescans
// (it reads each controller's identity again) and each family is listed; a device that comes is
// reported by the next poll.
TEST_F(AdapterListOverSim, EveryPollRefreshesTheAdaptersAndAPlugIsReported)
{
    ASSERT_TRUE(model->fetchAll());
    Bridge::getEvent(); // the demo's pending events

    QuilletEnclosure& demo = *QuilletEnclosure::plugged().front();
    const auto identityReads = [&demo] {
        int reads = 0;
        for (const auto& request : demo.controller().requestLog())
            reads += request.block[0] == 0xF0 && request.block[1] == 0x01;
        return reads;
    };
    constexpr int kPolls = 3;
    for (int poll = 1; poll <= kPolls; ++poll) {
        demo.controller().clearLog();
        Bridge::getEvent();
        EXPECT_GE(identityReads(), 1) << "poll " << poll << " rescanned";
    }
    EXPECT_TRUE(Bridge::selectAdapter(DemoSerial));

    auto second = plugSecond(0x0003);
    int plugIns = 0;
    for (const QString& text : XMLDomParser::splitXMLByTag(Bridge::getEvent(), QStringLiteral("Event"))) {
        Models::EventItem event;
        plugIns += event.parseXMLContent(text) && event.evtClass() == EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE;
    }
    EXPECT_EQ(plugIns, 1);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_TRUE(serials().contains("E2E0002"));
}

// The adapter list with the current device's array and disk lists and the event poll, wired as the
// program wires them.
class AdapterAndListsOverSim : public AdapterListOverSim {
protected:
    Models::PackageVDListModel arrays{nullptr, nullptr};
    Models::PDListModel disks{nullptr, nullptr};
    NotificationReceiver poller{nullptr, nullptr};

    void SetUp() override
    {
        AdapterListOverSim::SetUp();
        if (HasFatalFailure())
            return;
        // As the program wires them.
        QObject::connect(model.get(), &Models::AdapterListModel::currentItemChanged, &arrays,
                         &Models::PackageVDListModel::fetchAll);
        QObject::connect(model.get(), &Models::AdapterListModel::currentItemChanged, &disks,
                         &Models::PDListModel::fetchAll);
        ASSERT_TRUE(model->fetchAll());
        // The demo's pending events go; the queued turns run.
        poll();
    }

    /** One event poll as the program runs it, handed to the storage lists, and the turns after. */
    void poll()
    {
        QObject::connect(&poller, &NotificationReceiver::rawEventsReceived, [this](const QStringList& texts, bool) {
            PolledEvents polled;
            for (const QString& text : texts) {
                auto event = std::make_shared<Models::EventItem>();
                if (!event->parseXMLContent(text))
                    continue;
                polled.all << event;
                if (event->evtClass() == EnumTypes::EvtClassType::EvtClass_VD)
                    polled.vd << event;
                else if (event->evtClass() == EnumTypes::EvtClassType::EvtClass_HD)
                    polled.hd << event;
            }
            handToStorageLists(polled, arrays, disks);
        });
        poller.fetchAllEvents();
        QObject::disconnect(&poller, &NotificationReceiver::rawEventsReceived, nullptr, nullptr);
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    }
};

// A controller that stops answering, in the program: a request to it that goes unanswered makes the
// rest of that call fail at once, and it is sent nothing more until its probe, the first call a
// probe period later, finds it answering.
class SilentControllerOverSim : public AdapterAndListsOverSim {
protected:
    static constexpr std::chrono::seconds kTimeOut{8};
    static constexpr std::chrono::seconds kProbePeriod{30};

    /** How long the calling thread has slept on the machine's clock since `since`. */
    platform::Clock::Duration waitedSince(platform::Clock::SteadyTime since)
    {
        return std::chrono::duration_cast<platform::Clock::Duration>(time.clock().threadNow() - since);
    }
    /** What the pages ask of the current device when the user goes through them. */
    void useThePages()
    {
        arrays.fetchAll();
        disks.fetchAll();
        Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, DemoSerial);
        Bridge::getSingleInfo(Bridge::SingleInfo_PD, 0);
        Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, DemoSerial);
    }
    /** Commands sent to the enclosure so far, answered or not. */
    static uint64_t commandsTo(const QuilletEnclosure& enclosure)
    {
        return World::instance().scsi().commandCount(enclosure.service());
    }
    QuilletEnclosure& demo() { return *QuilletEnclosure::find(DemoSerial.toStdString()); }
};

constexpr std::chrono::seconds SilentControllerOverSim::kTimeOut;
constexpr std::chrono::seconds SilentControllerOverSim::kProbePeriod;

// The current controller stops: the call that meets it waits one time-out, and what follows (the
// pages, the polls, the list refreshes) waits none and sends it nothing. The scans leave it out, so
// it leaves the list and the other device becomes current.
TEST_F(SilentControllerOverSim, TheWindowWaitsForAStoppedControllerOnce)
{
    ASSERT_EQ(arrays.data().size(), 2);
    demo().setAnswering(false);
    const uint64_t commands = commandsTo(demo());
    const auto since = time.clock().threadNow();
    arrays.fetchAll();
    EXPECT_EQ(waitedSince(since), kTimeOut) << "the read's request ran out its time-out";
    EXPECT_EQ(commandsTo(demo()), commands + 1) << "and the rest of the read sent nothing";

    for (int round = 0; round < 3; ++round) {
        useThePages();
        poll();
        ASSERT_TRUE(model->fetchAll());
    }
    EXPECT_EQ(waitedSince(since), kTimeOut) << "one time-out in all";
    EXPECT_EQ(commandsTo(demo()), commands + 1) << "nothing more reached the controller";
    EXPECT_EQ(serials(), (QStringList{TwoBay}));
    EXPECT_EQ(model->currentItem()->serial(), TwoBay);
}

// Answering again, it is found by its probe: the first scan a probe period after its request went
// unanswered probes it, without the window waiting, and the scan after that lists it again, its
// arrays as they are.
TEST_F(SilentControllerOverSim, ItsProbeFindsItAnsweringAgainAPeriodLater)
{
    demo().setAnswering(false);
    poll();
    ASSERT_TRUE(model->fetchAll());
    ASSERT_EQ(serials(), (QStringList{TwoBay}));

    demo().setAnswering(true);
    const uint64_t commands = commandsTo(demo());
    time.clock().advance(kProbePeriod / 2);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(serials(), (QStringList{TwoBay})) << "still known silent";
    EXPECT_EQ(commandsTo(demo()), commands);

    time.clock().advance(kProbePeriod / 2);
    const auto since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_GT(commandsTo(demo()), commands) << "its probe";
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    model->extendItem(DemoSerial);
    EXPECT_EQ(arrays.data().size(), 2);
}

// A controller that stays silent for several probe periods, the program polling every 5 s and the
// user going through the pages: the window waits for it once, when its first request goes
// unanswered. Each probe after that goes with a scan that does not wait for it, and the controller
// stays out of the list; once it answers again, it is listed again within a probe period.
TEST_F(SilentControllerOverSim, AControllerThatStaysSilentIsWaitedForOnce)
{
    constexpr std::chrono::seconds kEventPeriod{5};
    demo().setAnswering(false);
    const uint64_t commands = commandsTo(demo());
    const auto since = time.clock().threadNow();
    for (auto silent = std::chrono::seconds(0); silent < 4 * kProbePeriod; silent += kEventPeriod) {
        useThePages();
        poll();
        ASSERT_TRUE(model->fetchAll());
        time.clock().advance(kEventPeriod);
    }
    EXPECT_EQ(waitedSince(since), kTimeOut) << "one time-out in all";
    EXPECT_GE(commandsTo(demo()), commands + 4) << "a probe a period at least";
    EXPECT_EQ(serials(), (QStringList{TwoBay}));

    demo().setAnswering(true);
    for (auto answering = std::chrono::seconds(0); answering <= kProbePeriod && serials().size() < 2;
         answering += kEventPeriod) {
        poll();
        ASSERT_TRUE(model->fetchAll());
        time.clock().advance(kEventPeriod);
    }
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay})) << "listed again within a probe period";
    EXPECT_EQ(waitedSince(since), kTimeOut);
}

// One user action that meets the stopped current controller waits for it once. "Identify" in the
// device menu is a command, an event poll and a full refresh: the command's request runs out the
// time-out, and nothing after it asks the controller again.
TEST_F(SilentControllerOverSim, ACommandMeetingAStoppedControllerAndTheRefreshAfterItWaitOnce)
{
    demo().setAnswering(false);
    const uint64_t commands = commandsTo(demo());
    const auto since = time.clock().threadNow();
    Commands::OEMCommand identify;
    identify.setOEMID(1);
    identify.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
    identify.setOEMValue(EnumTypes::OEMValueType::OEMValue_UserReqIdentify);
    Bridge::sendCommand(&identify);
    poll();
    ASSERT_TRUE(model->fetchAll());
    arrays.fetchAll();
    disks.fetchAll();
    EXPECT_EQ(waitedSince(since), kTimeOut);
    EXPECT_EQ(commandsTo(demo()), commands + 1) << "the command's request alone";
}

// A controller that turns slow (every request answered in 3 s, inside the transport's time-out)
// answers: a read of it runs whole on the window's thread, however many requests it takes, and
// hands out what the controller said; the next event poll asks it for its events and announces
// the one it queued; a command's change shows at the next read of its arrays.
TEST_F(SilentControllerOverSim, ASlowControllerIsReadWholeAndWhatItSaysReachesThePages)
{
    ASSERT_EQ(arrays.data().size(), 2);
    const int diskCount = disks.data().size();
    ASSERT_GT(diskCount, 2);
    demo().setAnswerDelay(std::chrono::seconds(3));

    const size_t before = demo().controller().requestCount();
    auto since = time.clock().threadNow();
    disks.fetchAll();
    EXPECT_EQ(waitedSince(since),
              std::chrono::seconds(3) * static_cast<int>(demo().controller().requestCount() - before))
        << "every request of the read, on the window's thread";
    EXPECT_GT(waitedSince(since), kTimeOut) << "a read of more than one time-out";
    EXPECT_EQ(disks.data().size(), diskCount) << "what it said";

    platform::sim::QuilletEvent event;
    event.eventClass = 2; // a disk's
    event.code = 1;
    event.device = 1;
    demo().model().injectEvent(event);
    EXPECT_EQ(pollBridgeEvents().hd.size(), 1) << "the next poll announces it";

    Commands::DeletePackageVD deletion;
    deletion.setID(arrays.data().back()->id());
    ASSERT_EQ(Bridge::sendCommand(&deletion), EnumTypes::ErrorType::Error_NoError);
    arrays.fetchAll();
    EXPECT_EQ(arrays.data().size(), 1) << "the array deleted is gone at the next read";
}

// A controller slow from the start: the first reads of it wait for all it says, and the pages show
// its arrays and disks as it has them.
TEST_F(AdapterListOverSim, AControllerSlowFromTheStartShowsWhatItHas)
{
    QuilletEnclosure& demo = *QuilletEnclosure::find(DemoSerial.toStdString());
    const size_t arrayCount = demo.model().groups().size();
    const size_t diskCount = demo.model().disks().size();
    demo.setAnswerDelay(std::chrono::seconds(3));
    Models::PackageVDListModel arrays(nullptr, nullptr);
    Models::PDListModel disks(nullptr, nullptr);
    QObject::connect(model.get(), &Models::AdapterListModel::currentItemChanged, &arrays,
                     &Models::PackageVDListModel::fetchAll);
    QObject::connect(model.get(), &Models::AdapterListModel::currentItemChanged, &disks,
                     &Models::PDListModel::fetchAll);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_EQ(model->currentItem()->serial(), DemoSerial);
    EXPECT_EQ(static_cast<size_t>(arrays.data().size()), arrayCount);
    EXPECT_EQ(static_cast<size_t>(disks.data().size()), diskCount);
}

} // namespace
