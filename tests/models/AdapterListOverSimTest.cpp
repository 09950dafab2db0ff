// The adapter list over the real stack: the gateway, the device facade, the real bridge library
// and the controller library talking to the simulated demo machine, with enclosures plugged in
// and out while the program runs.

#include "AdapterListLog.h"
#include "DemoMachineFixture.h"
#include "QtPrinters.h"

#include <models/AdapterListModel.h>

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <models/EventItem.h>
#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>

using namespace platform::sim;
using namespace modelstest;

namespace {

// What one event poll of the demo's controller asks of it when no event is waiting.
constexpr size_t kEventPollRequests = 3;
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

TEST_F(AdapterListOverSim, AnIdlePollLeavesTheAdaptersAloneAndAPlugIsStillReported)
{
    ASSERT_TRUE(model->fetchAll());
    Bridge::getEvent();                             // the demo's pending events
    time.clock().advance(std::chrono::seconds(11)); // past the settling time of the start
    Bridge::getEvent();

    QuilletEnclosure& demo = *QuilletEnclosure::plugged().front();
    const size_t requests = demo.controller().requestCount();
    const uint64_t syncs = demo.model().timeSync().packetCount();
    constexpr int kPolls = 3;
    for (int poll = 0; poll < kPolls; ++poll) {
        Bridge::getEvent();
    }
    EXPECT_EQ(demo.model().timeSync().packetCount(), syncs) << "no controller was set up anew";
    EXPECT_LE(demo.controller().requestCount() - requests, size_t{kPolls} * kEventPollRequests)
        << "only the requests that read the events";
    EXPECT_TRUE(Bridge::selectAdapter(DemoSerial)) << "the registry stands";

    // A device that comes is reported by the next poll, as before.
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

// What the device menu flags each device by: the current device's arrays and disks as its lists
// read them, another device's as they were when it was last current, or as read once on a later
// turn when it appeared. A refresh of the list asks no device again, and a device gone is
// forgotten.
TEST_F(AdapterListOverSim, EachDeviceIsJudgedByWhatItLastSaid)
{
    Models::PackageVDListModel arrays(nullptr, nullptr);
    Models::PDListModel disks(nullptr, nullptr);
    QObject::connect(model.get(), &Models::AdapterListModel::currentItemChanged, &arrays,
                     &Models::PackageVDListModel::fetchAll);
    QObject::connect(model.get(), &Models::AdapterListModel::currentItemChanged, &disks,
                     &Models::PDListModel::fetchAll);
    model->followCurrentDeviceStorage(&arrays, &disks);
    const auto arrayStatuses = [this](const QString& serial) {
        return model->devicesStorage().value(serial).toMap().value(QStringLiteral("arrayStatuses")).toList();
    };
    // The later turns on which the reads are made, one device per turn.
    const auto laterTurns = [] {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    };
    const QVariantList functional{static_cast<int>(EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized)};
    const QVariantList degraded{static_cast<int>(EnumTypes::VDStatusType::VDStatus_Degrade)};

    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(arrayStatuses(DemoSerial).size(), 2) << "the current device, from its lists";
    EXPECT_FALSE(model->devicesStorage().contains(TwoBay)) << "not read inside the refresh";
    laterTurns();
    EXPECT_EQ(arrayStatuses(TwoBay), functional) << "read once, on a later turn";
    EXPECT_EQ(Bridge::selectedAdapterSerial(), DemoSerial);

    // The two-bay loses a disk while another device is current: nothing asks it again.
    auto twoBay = TwoBayEnclosure::find(TwoBay.toStdString());
    ASSERT_TRUE(twoBay);
    twoBay->setBayState(1, 1);
    twoBay->setArrayState(2);
    ASSERT_TRUE(model->fetchAll());
    laterTurns();
    EXPECT_EQ(arrayStatuses(TwoBay), functional);

    // Made current, its lists tell; made the other again, it keeps what they told.
    model->extendItem(TwoBay);
    Bridge::getEvent();
    arrays.fetchAll();
    disks.fetchAll();
    EXPECT_EQ(arrayStatuses(TwoBay), degraded);
    model->extendItem(DemoSerial);
    laterTurns();
    EXPECT_EQ(arrayStatuses(TwoBay), degraded);
    EXPECT_EQ(arrayStatuses(DemoSerial).size(), 2);

    // A device that came is read once; gone, it is forgotten.
    auto second = plugSecond(0x0003);
    ASSERT_TRUE(model->fetchAll());
    laterTurns();
    EXPECT_TRUE(model->devicesStorage().contains(QStringLiteral("E2E0002")));
    second->unplug();
    QL_API_RescanAdapter();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_FALSE(model->devicesStorage().contains(QStringLiteral("E2E0002")));
    EXPECT_EQ(arrayStatuses(TwoBay), degraded);
}

} // namespace
