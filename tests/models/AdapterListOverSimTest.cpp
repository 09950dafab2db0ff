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
#include <models/DeviceStorageFacts.h>
#include <models/DeviceStorageReading.h>
#include <models/EventItem.h>
#include <models/NotificationReceiver.h>
#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"
#include "quillet/StorageReader.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletScenario.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

namespace Kelvor::Quillet {
// The reader's decisions by name in a failure's message.
void PrintTo(StorageReader::Asked asked, std::ostream* out)
{
    static const char* const names[] = {"Answered", "Unanswered", "Unlisted", "Silent", "Dropped", "WindowBusy"};
    *out << names[static_cast<int>(asked)];
}
} // namespace Kelvor::Quillet

using Kelvor::Quillet::StorageReader;
using namespace platform::sim;
using namespace modelstest;

namespace {

using tw::test::eventually;

// What the last read made aside of a controller found; empty when nothing was read.
QString storageReadAside(const QString& serial)
{
    quint64 number = 0;
    QString storage;
    Bridge::storageReadAside(serial, number, storage);
    return storage;
}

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

// Counts the exchanges with devices that the calling thread (the window's, in the program) makes
// while it lives; the families' own threads may exchange meanwhile and are not counted.
class ExchangesOfThisThread {
public:
    ExchangesOfThisThread()
    {
        const std::thread::id self = std::this_thread::get_id();
        World::instance().setExchangeHook([this, self](World::Exchange kind) {
            if (std::this_thread::get_id() != self)
                return;
            (kind == World::Exchange::HidReport ? hid : scsi)++;
        });
    }
    ~ExchangesOfThisThread() { World::instance().setExchangeHook({}); }

    std::atomic<int> hid{0};
    std::atomic<int> scsi{0};
};

// The requests that read a controller's arrays or disks which it took on the calling thread (the
// window's): every request but those for its own records (class F0) and the clock a rescan sets (FD).
int storageRequestsOnThisThread(QuilletEnclosure& enclosure)
{
    int requests = 0;
    for (const auto& request : enclosure.controller().requestLog())
        requests +=
            request.thread == std::this_thread::get_id() && request.block[0] != 0xF0 && request.block[0] != 0xFD;
    return requests;
}

// The device menu's signs: the current device's arrays and disks as its lists read them, the
// other devices' as their families hold them, poll by poll, and a controller that is not current
// as a read made off the window's thread at each list refresh finds it.
class DeviceSignsOverSim : public AdapterListOverSim {
protected:
    Models::PackageVDListModel arrays{nullptr, nullptr};
    Models::PDListModel disks{nullptr, nullptr};
    NotificationReceiver poller{nullptr, nullptr};
    const QVariantList functional{static_cast<int>(EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized)};
    const QVariantList degraded{static_cast<int>(EnumTypes::VDStatusType::VDStatus_Degrade)};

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
        QObject::connect(&poller, &NotificationReceiver::eventsFetched, model.get(),
                         &Models::AdapterListModel::followOtherDevicesStorage, Qt::QueuedConnection);
        QObject::connect(&poller, &NotificationReceiver::eventsFetched, model.get(),
                         &Models::AdapterListModel::followCurrentDeviceAnswers);
        model->followCurrentDeviceStorage(&arrays, &disks);
        ASSERT_TRUE(model->fetchAll());
        // The demo's pending events go; the queued turns run.
        poll();
    }

    /** Plugs a controller with the demo controller's identity (its SMART pass-through too) and
     *  `disks` disks of its own; the library finds it at its next scan. */
    std::shared_ptr<QuilletEnclosure> plugController(const std::string& serial, uint16_t disks)
    {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::MailboxAtapi;
        config.adapter = QuilletEnclosure::find(DemoSerial.toStdString())->config().adapter;
        config.adapter.serial = serial;
        config.adapter.subDevice = 0x0003;
        for (uint16_t id = 0; id < disks; ++id) {
            platform::sim::QuilletDisk disk;
            disk.id = id;
            disk.port = static_cast<uint8_t>(id);
            disk.blocks = 7814037168ULL;
            disk.serial = "WD-" + serial.substr(serial.size() - 4) + "0" + std::to_string(id);
            config.model.disks.push_back(disk);
        }
        return machine.plug(config);
    }
    QVariantList arrayStatuses(const QString& serial) const
    {
        return model->devicesStorage().value(serial).toMap().value(QStringLiteral("arrayStatuses")).toList();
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
    /** Leaves the window quiet for the seconds the family's reader waits for after a listing,
     *  until the read aside of the controller has ended with something other than `before`; then
     *  a poll takes it. */
    bool readAside(const QString& serial, const QString& before = QString())
    {
        time.clock().advance(std::chrono::seconds(3));
        const bool read = eventually([&] {
            const QString storage = storageReadAside(serial);
            return !storage.isEmpty() && storage != before;
        });
        poll();
        return read && model->devicesStorage().contains(serial);
    }
    /** The two-bay's mirror loses a disk: the enclosure's reports reach its family's thread, which
     *  takes them at its next second. */
    void twoBaysMirrorLosesADisk()
    {
        auto twoBay = TwoBayEnclosure::find(TwoBay.toStdString());
        ASSERT_TRUE(twoBay);
        twoBay->setBayState(1, 1);
        twoBay->setArrayState(2);
        ASSERT_TRUE(tw::test::inputReportsTaken(twoBay->service()));
        time.clock().advance(std::chrono::seconds(1));
        ASSERT_TRUE(eventually([this] { return twoBayArraysAsItsFamilyHoldsThem() == degraded; }));
    }
    /** What the two-bay's family holds of its arrays now, from a read of its own, parsed apart from
     *  the model's reading (nothing of it counts as parsed by the model). */
    QVariantList twoBayArraysAsItsFamilyHoldsThem() const
    {
        QVariantList statuses;
        quint64 none = 0;
        QString storage;
        if (!Bridge::storageReadAside(TwoBay, none, storage))
            return statuses;
        for (const QString& record : XMLDomParser::splitXMLByTag(storage, Models::PackageVDItem::rootTagName())) {
            Models::PackageVDItem array;
            if (array.parseXMLContent(record))
                statuses << static_cast<int>(array.vdStatus());
        }
        return statuses;
    }
};

// The two-bay's mirror loses a disk while the controller is current: its sign shows after the
// next event poll, which asks the two-bay nothing and the controller no more than for its events.
TEST_F(DeviceSignsOverSim, AnotherDevicesFaultShowsWithinOneEventPollWithoutAskingIt)
{
    EXPECT_EQ(arrayStatuses(DemoSerial).size(), 2) << "the current device, from its lists";
    EXPECT_EQ(arrayStatuses(TwoBay), functional) << "the two-bay, from what its family holds";
    ASSERT_EQ(Bridge::selectedAdapterSerial(), DemoSerial);

    ASSERT_NO_FATAL_FAILURE(twoBaysMirrorLosesADisk());
    EXPECT_EQ(arrayStatuses(TwoBay), functional) << "nothing has looked since";

    QuilletEnclosure& demo = *QuilletEnclosure::find(DemoSerial.toStdString());
    const size_t controllerRequests = demo.controller().requestCount();
    ExchangesOfThisThread exchanges;
    poll();
    EXPECT_EQ(arrayStatuses(TwoBay), degraded);
    EXPECT_EQ(exchanges.hid, 0) << "the two-bay is not asked";
    EXPECT_LE(demo.controller().requestCount() - controllerRequests, kEventPollRequests)
        << "the controller is asked for its events alone";
    EXPECT_EQ(Bridge::selectedAdapterSerial(), DemoSerial);
    EXPECT_EQ(arrayStatuses(DemoSerial).size(), 2);
}

// A controller's faults seen while it is current (a disk passes its SMART thresholds and the disk
// list reads that row again; an array loses a disk) are what the menu flags it by once another
// device is current, through list refreshes and polls that never ask it.
TEST_F(DeviceSignsOverSim, FaultsSeenWhileCurrentStayWithTheDeviceOnceAnotherIsCurrent)
{
    QuilletEnclosure& demo = *QuilletEnclosure::find(DemoSerial.toStdString());
    const auto pastThresholds = [this] {
        return model->devicesStorage().value(DemoSerial).toMap().value(QStringLiteral("disksPastThresholds")).toList();
    };
    const auto degradedArrays = [this] {
        return arrayStatuses(DemoSerial).count(static_cast<int>(EnumTypes::VDStatusType::VDStatus_Degrade));
    };
    ASSERT_FALSE(pastThresholds().isEmpty());
    ASSERT_FALSE(pastThresholds().contains(true));
    ASSERT_EQ(degradedArrays(), 0);

    ASSERT_TRUE(demo.model().setSmartExceeded(demo.model().disks().front().id, true));
    poll();
    ASSERT_EQ(pastThresholds().count(true), 1);
    ASSERT_TRUE(demo.model().removeDisk(demo.model().groups().back().members.front()));
    poll();
    ASSERT_EQ(degradedArrays(), 1);
    const QVariantMap seen = model->devicesStorage().value(DemoSerial).toMap();

    model->extendItem(TwoBay);
    poll();
    ASSERT_EQ(Bridge::selectedAdapterSerial(), TwoBay);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(model->fetchAll());
        poll();
    }
    EXPECT_EQ(model->devicesStorage().value(DemoSerial).toMap(), seen);
    EXPECT_EQ(arrayStatuses(TwoBay), functional);
}

// A device that comes is followed from the next turn, a controller that comes from a read made
// off the window's thread after the list refresh that found it, and a device gone is forgotten.
TEST_F(DeviceSignsOverSim, DevicesThatComeAreFollowedAndThoseGoneForgotten)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.serial = "ALD2B0009001";
    config.raid = 1;
    config.arrayState = 2;
    config.bays[1].state = 1;
    auto secondTwoBay = TwoBayEnclosure::plug(config);
    ASSERT_TRUE(eventually([this] {
        model->fetchAll();
        return serials().contains(QStringLiteral("ALD2B0009001"));
    }));
    poll();
    EXPECT_EQ(arrayStatuses(QStringLiteral("ALD2B0009001")), degraded) << "degraded as it came";

    auto secondController = plugSecond(0x0003);
    secondController->controller().clearLog();
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(serials().contains(QStringLiteral("E2E0002")));
    EXPECT_TRUE(readAside(QStringLiteral("E2E0002")));
    EXPECT_EQ(model->devicesStorage().value(QStringLiteral("E2E0002")).toMap(),
              (QVariantMap{{QStringLiteral("arrayStatuses"), QVariantList()},
                           {QStringLiteral("disksPastThresholds"), QVariantList()}}))
        << "no arrays, no disks";
    EXPECT_EQ(storageRequestsOnThisThread(*secondController), 0);

    secondTwoBay->unplug();
    secondController->unplug();
    QL_API_RescanAdapter();
    ASSERT_TRUE(eventually([this] {
        model->fetchAll();
        return !serials().contains(QStringLiteral("ALD2B0009001"));
    }));
    EXPECT_FALSE(model->devicesStorage().contains(QStringLiteral("ALD2B0009001")));
    EXPECT_FALSE(model->devicesStorage().contains(QStringLiteral("E2E0002")));
    EXPECT_EQ(arrayStatuses(TwoBay), functional);
}

// A controller that is never made current, with a disk past its SMART thresholds: the list refresh
// that finds it has it read off the window's thread, and its sign follows that read.
TEST_F(DeviceSignsOverSim, ANeverCurrentControllerIsJudgedByAReadOffTheWindowsThread)
{
    auto second = plugController("E2E0002", 2);
    ASSERT_TRUE(second->model().setSmartExceeded(1, true));
    QL_API_RescanAdapter();
    const QString serial = QStringLiteral("E2E0002");
    EXPECT_FALSE(model->devicesStorage().contains(serial)) << "nothing known of it yet";

    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(serials().contains(serial));
    ASSERT_EQ(model->currentItem()->serial(), DemoSerial) << "never made current";
    ASSERT_TRUE(readAside(serial));
    EXPECT_EQ(model->devicesStorage().value(serial).toMap().value(QStringLiteral("disksPastThresholds")).toList(),
              (QVariantList{false, true}));
    EXPECT_EQ(storageRequestsOnThisThread(*second), 0) << "its disks were read on another thread";
    EXPECT_EQ(Bridge::selectedAdapterSerial(), DemoSerial);
    EXPECT_EQ(arrayStatuses(DemoSerial).size(), 2) << "the current controller, from its lists";
}

// The demo's controller loses a mirror's disk and another disk passes its SMART thresholds while
// the two-bay is current: the next list refresh has it read off the window's thread, and its sign
// shows; the two-bay's stays as it is.
TEST_F(DeviceSignsOverSim, AControllerThatTurnsFaultyWhileAnotherIsCurrentIsFlaggedWithinOneRefresh)
{
    QuilletEnclosure& demo = *QuilletEnclosure::find(DemoSerial.toStdString());
    model->extendItem(TwoBay);
    poll();
    ASSERT_EQ(Bridge::selectedAdapterSerial(), TwoBay);
    const auto degradedArrays = [this] {
        return arrayStatuses(DemoSerial).count(static_cast<int>(EnumTypes::VDStatusType::VDStatus_Degrade));
    };
    const auto pastThresholds = [this] {
        return model->devicesStorage().value(DemoSerial).toMap().value(QStringLiteral("disksPastThresholds")).toList();
    };
    ASSERT_EQ(degradedArrays(), 0);
    ASSERT_FALSE(pastThresholds().contains(true));

    ASSERT_TRUE(demo.model().removeDisk(demo.model().groups().back().members.front()));
    ASSERT_TRUE(demo.model().setSmartExceeded(demo.model().disks().front().id, true));
    poll();
    EXPECT_EQ(degradedArrays(), 0) << "the poll asks the current two-bay alone";

    demo.controller().clearLog();
    const QString before = storageReadAside(DemoSerial);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(readAside(DemoSerial, before));
    EXPECT_EQ(degradedArrays(), 1);
    EXPECT_EQ(pastThresholds().count(true), 1);
    EXPECT_EQ(storageRequestsOnThisThread(demo), 0);
    EXPECT_EQ(Bridge::selectedAdapterSerial(), TwoBay);
    EXPECT_EQ(arrayStatuses(TwoBay), functional);
}

// The requests that read a controller's arrays or disks which it took off the calling thread.
int storageRequestsOffThisThread(QuilletEnclosure& enclosure)
{
    int requests = 0;
    for (const auto& request : enclosure.controller().requestLog())
        requests +=
            request.thread != std::this_thread::get_id() && request.block[0] != 0xF0 && request.block[0] != 0xFD;
    return requests;
}

// The reader's turns, as the family's reader of the controllers that are not current tells them:
// holds the turns of one controller as they are taken (before the family is asked) until released,
// and keeps how each was decided. A test orders a turn against the window's calls with it, with no
// race to win.
class ReaderTurns : public StorageReader::TurnWatch {
public:
    void taking(const std::string& serial) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (serial != m_holding || m_answeredToPass > 0)
            return;
        m_held = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_holding != serial; });
        m_held = false;
    }
    void waiting(const std::string& serial) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waiting.push_back(serial);
        }
        m_changed.notify_all();
    }
    void decided(const std::string& serial, StorageReader::Asked asked) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_decided.emplace_back(serial, asked);
            if (serial == m_holding && asked == StorageReader::Asked::Answered && m_answeredToPass > 0)
                --m_answeredToPass;
        }
        m_changed.notify_all();
    }

    /** The next turn of `serial` taken once `answeredFirst` of its turns were answered (0: the
     *  next one at all) is held until release(). */
    void hold(const QString& serial, int answeredFirst = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = serial.toStdString();
        m_answeredToPass = answeredFirst;
    }
    /** Whether the reader waits in a turn held (false after a bound that only ends a broken test). */
    bool held()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_held; });
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_holding.clear();
        }
        m_changed.notify_all();
    }
    /** How many turns were decided so far. */
    size_t decisions()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_decided.size();
    }
    /** The first decision on `serial` after the first `since` that lets the reader go on (any but
     *  "the window is busy"), waiting for it (with a bound that only ends a broken test). */
    std::optional<StorageReader::Asked> awaitDecisionAfter(size_t since, const QString& serial)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::optional<StorageReader::Asked> decision;
        m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            decision = firstAfter(since, serial.toStdString());
            return decision.has_value();
        });
        return decision;
    }
    /** The first decision on `serial` after the first `since`, whatever it is, waiting for it
     *  (with a bound that only ends a broken test). */
    std::optional<StorageReader::Asked> awaitFirstDecisionAfter(size_t since, const QString& serial)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::optional<StorageReader::Asked> decision;
        m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            for (size_t at = since; at < m_decided.size() && !decision; ++at) {
                if (m_decided[at].first == serial.toStdString())
                    decision = m_decided[at].second;
            }
            return decision.has_value();
        });
        return decision;
    }
    /** Whether a turn of `serial` waits for the library's lock behind another call (false after a
     *  bound that only ends a broken test). */
    bool awaitWaiting(const QString& serial)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            return std::find(m_waiting.begin(), m_waiting.end(), serial.toStdString()) != m_waiting.end();
        });
    }
    /** Waits until a turn of `serial` after the first `since` was decided `asked`. */
    bool awaitDecided(size_t since, const QString& serial, StorageReader::Asked asked)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            return std::find(m_decided.begin() + since, m_decided.end(), std::make_pair(serial.toStdString(), asked)) !=
                   m_decided.end();
        });
    }

private:
    std::optional<StorageReader::Asked> firstAfter(size_t since, const std::string& serial) const
    {
        for (size_t at = since; at < m_decided.size(); ++at) {
            if (m_decided[at].first == serial && m_decided[at].second != StorageReader::Asked::WindowBusy)
                return m_decided[at].second;
        }
        return std::nullopt;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_holding;
    int m_answeredToPass = 0;
    bool m_held = false;
    std::vector<std::string> m_waiting;
    std::vector<std::pair<std::string, StorageReader::Asked>> m_decided;
};

// Every reader's turns go to a ReaderTurns while it lives.
class WatchedReaderTurns {
public:
    WatchedReaderTurns() { StorageReader::watchTurns(m_turns); }
    ~WatchedReaderTurns()
    {
        StorageReader::watchTurns(nullptr);
        m_turns->release();
    }
    WatchedReaderTurns(const WatchedReaderTurns&) = delete;
    WatchedReaderTurns& operator=(const WatchedReaderTurns&) = delete;
    ReaderTurns* operator->() const { return m_turns.get(); }

private:
    const std::shared_ptr<ReaderTurns> m_turns = std::make_shared<ReaderTurns>();
};

// The reader off the window's thread asks only what it may: never the current controller (the
// window reads it), never one known not to answer (each request would wait out its time-out), and
// nothing after a command until the next listing (the library may have renumbered the
// controllers). Each rule is decided under the library's lock, when the reader's turn comes: the
// window may have chosen the controller or sent a command while the reader waited for its turn.
TEST_F(DeviceSignsOverSim, TheReaderAsksNeitherTheCurrentControllerNorASilentOneNorAnyAfterACommand)
{
    using Asked = StorageReader::Asked;
    WatchedReaderTurns turns;
    auto second = plugController("E2E0002", 1);
    auto third = plugController("E2E0003", 1);
    QL_API_RescanAdapter();
    const QString thirdSerial = QStringLiteral("E2E0003");
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(serials().contains(thirdSerial));
    // The controllers read aside: the listed ones that are not current.
    const auto others = [&] {
        std::vector<std::pair<QString, QuilletEnclosure*>> listed;
        for (const QString& serial : serials()) {
            auto enclosure = QuilletEnclosure::find(serial.toStdString());
            if (enclosure && serial != model->currentItem()->serial())
                listed.emplace_back(serial, enclosure.get());
        }
        return listed;
    };
    // A list refresh, then the window quiet until the reads it asked for have ended: each of
    // `controllers` has a disk go offline or come back first, so that its read's end shows.
    const auto readAsideAfterARefresh = [&](const std::vector<std::pair<QString, QuilletEnclosure*>>& controllers) {
        std::map<QString, QString> before;
        for (const auto& controller : controllers) {
            before[controller.first] = storageReadAside(controller.first);
            const platform::sim::QuilletDisk disk = controller.second->model().disks().front();
            EXPECT_TRUE(controller.second->model().setDiskOffline(disk.id, !disk.offline));
        }
        EXPECT_TRUE(model->fetchAll());
        time.clock().advance(std::chrono::seconds(3));
        const bool read = eventually([&] {
            return std::all_of(before.begin(), before.end(), [](const auto& last) {
                const QString storage = storageReadAside(last.first);
                return !storage.isEmpty() && storage != last.second;
            });
        });
        poll();
        return read;
    };

    // The user chooses a controller while the reader has taken its turn for it (the refresh read
    // it aside); the reader, given the library once the window has been quiet, asks it nothing.
    turns->hold(thirdSerial);
    Bridge::readStorageAside(thirdSerial);
    time.clock().advance(std::chrono::seconds(3));
    ASSERT_TRUE(turns->held());
    size_t since = turns->decisions();
    model->extendItem(thirdSerial);
    ASSERT_EQ(Bridge::selectedAdapterSerial(), thirdSerial);
    third->controller().clearLog();
    time.clock().advance(std::chrono::seconds(3));
    turns->release();
    EXPECT_EQ(turns->awaitDecisionAfter(since, thirdSerial), Asked::Dropped);
    EXPECT_EQ(storageRequestsOffThisThread(*third), 0) << "the current controller was read aside";
    ASSERT_EQ(others().size(), 2u);
    ASSERT_TRUE(readAsideAfterARefresh(others()));
    EXPECT_EQ(storageRequestsOffThisThread(*third), 0) << "the current controller was read aside";

    // After a command, nothing until the next listing: each turn, once the window is quiet, asks
    // nothing; the listing has the reads made.
    Commands::DeletePackageVD deletion;
    deletion.setID(99);
    Bridge::sendCommand(&deletion);
    since = turns->decisions();
    for (const auto& other : others()) {
        other.second->controller().clearLog();
        Bridge::readStorageAside(other.first);
    }
    time.clock().advance(std::chrono::seconds(3));
    for (const auto& other : others()) {
        EXPECT_EQ(turns->awaitDecisionAfter(since, other.first), Asked::Unlisted) << other.first.toStdString();
        EXPECT_EQ(storageRequestsOffThisThread(*other.second), 0)
            << other.first.toStdString() << " read by a number a command may have changed";
    }
    ASSERT_TRUE(readAsideAfterARefresh(others()));
    for (const auto& other : others())
        EXPECT_GT(storageRequestsOffThisThread(*other.second), 0) << "read after the listing";

    // A controller known not to answer: the reader's own request meets it stopped and marks it, and
    // the turn is decided as one of a silent controller (still numbered: the window's refreshes do
    // not scan while it is silent); from then on it is
    // sent nothing more, refresh after refresh (its probe comes a period later). A read of it still
    // under way may meet it stopped first.
    const auto silent = others().front();
    const auto answering = others().back();
    silent.second->setAnswering(false);
    const uint64_t before = World::instance().scsi().commandCount(silent.second->service());
    since = turns->decisions();
    Bridge::readStorageAside(silent.first);
    time.clock().advance(std::chrono::seconds(3));
    ASSERT_TRUE(turns->awaitDecided(since, silent.first, Asked::Silent)) << "the reader met it stopped";
    const uint64_t sent = World::instance().scsi().commandCount(silent.second->service());
    ASSERT_GT(sent, before);
    for (int round = 0; round < 3; ++round) {
        since = turns->decisions();
        ASSERT_TRUE(readAsideAfterARefresh({answering})) << "round " << round;
        EXPECT_EQ(turns->awaitDecisionAfter(since, silent.first), Asked::Silent) << "round " << round;
        EXPECT_EQ(World::instance().scsi().commandCount(silent.second->service()), sent)
            << "a controller known not to answer was asked, round " << round;
    }
}

// The reader's turn decided by what the window did while the turn waited for the library's lock:
// the turn is held as it takes the lock, at one request of the read (the array list, the disk list,
// the first or the last disk's record), the window acts (chooses the controller, sends a command,
// meets the controller stopped), and the turn, given the lock, asks nothing; or the controller stops
// answering meanwhile and the turn's own request runs out its time-out. The read then ends and
// nothing of it is kept, its disks' records included: what was kept before stands (a controller
// chosen has nothing kept). A turn decided before it took the lock would ask the controller the
// window has just made current, one whose number a command may have changed, or one known not to
// answer; a read that went on past the turn would keep what it had read, or what a command may
// have made another controller's.
enum class WindowAct { ChoosesTheController, SendsACommand, MeetsTheControllerStopped, ControllerStopsAnswering };

struct TurnHeldAtTheLock {
    const char* name;
    WindowAct act;
    StorageReader::Asked decided;
};

void PrintTo(const TurnHeldAtTheLock& turn, std::ostream* out)
{
    *out << turn.name;
}

// The request of a read a turn is held at: the turn taken once `answeredFirst` turns were answered.
struct HeldRequest {
    const char* name;
    int answeredFirst;
};

void PrintTo(const HeldRequest& request, std::ostream* out)
{
    *out << request.name;
}

// A second controller with two disks, not the current one, whose reader's turn is held above its
// checks, and a third listed after it, whose read, asked for after the second's, has begun only
// once the second's has ended (the reader reads one controller at a time). Before the held read
// begins, a disk of the second goes offline and the other passes its thresholds, so that a read of
// it kept anew shows.
class AReaderTurnOfAnotherController : public DeviceSignsOverSim {
protected:
    const QString serial = QStringLiteral("E2E0002");
    const QString third = QStringLiteral("E2E0003");
    std::shared_ptr<QuilletEnclosure> other;
    std::shared_ptr<QuilletEnclosure> thirdController;
    size_t since = 0;
    /** The number of the read kept of the second before the held read. */
    quint64 keptBefore = 0;

    void plugItAndHoldItsTurn(WatchedReaderTurns& turns, int answeredFirst = 0)
    {
        other = plugController(serial.toStdString(), 2);
        thirdController = plugController(third.toStdString(), 1);
        QL_API_RescanAdapter();
        ASSERT_TRUE(model->fetchAll());
        ASSERT_TRUE(serials().contains(serial));
        ASSERT_EQ(model->currentItem()->serial(), DemoSerial);
        // The plug has settled: the window's calls rescan no more. The reads the refresh asked for
        // end.
        time.clock().advance(std::chrono::seconds(11));
        ASSERT_TRUE(eventually([&] { return !storageReadAside(third).isEmpty(); }));
        QString storage;
        ASSERT_TRUE(Bridge::storageReadAside(serial, keptBefore, storage));
        ASSERT_TRUE(other->model().setDiskOffline(0, true));
        ASSERT_TRUE(other->model().setSmartExceeded(1, true));
        poll();
        turns->hold(serial, answeredFirst);
        Bridge::readStorageAside(serial);
        time.clock().advance(std::chrono::seconds(3));
        ASSERT_TRUE(turns->held());
        since = turns->decisions();
    }
    uint64_t commandsToIt() const { return World::instance().scsi().commandCount(other->service()); }
    /** Waits until the read of the held controller has ended: a turn of the third's is decided. */
    bool readEnded(WatchedReaderTurns& turns)
    {
        const size_t before = turns->decisions();
        Bridge::readStorageAside(third);
        return turns->awaitFirstDecisionAfter(before, third).has_value();
    }
};

class AReaderTurnHeldAtTheLock : public AReaderTurnOfAnotherController,
                                 public ::testing::WithParamInterface<std::tuple<TurnHeldAtTheLock, HeldRequest>> {};

TEST_P(AReaderTurnHeldAtTheLock, IsDecidedByWhatTheWindowDidMeanwhileAndKeepsNothingOfTheRead)
{
    const auto& [turn, request] = GetParam();
    WatchedReaderTurns turns;
    ASSERT_NO_FATAL_FAILURE(plugItAndHoldItsTurn(turns, request.answeredFirst));
    switch (turn.act) {
    case WindowAct::ChoosesTheController:
        model->extendItem(serial);
        ASSERT_EQ(Bridge::selectedAdapterSerial(), serial);
        break;
    case WindowAct::SendsACommand: {
        Commands::DeletePackageVD deletion;
        deletion.setID(99);
        Bridge::sendCommand(&deletion);
        break;
    }
    case WindowAct::MeetsTheControllerStopped: {
        // The window reads its record, as each list refresh does, and waits out that request's
        // time-out once; the controller keeps its number.
        other->setAnswering(false);
        const auto start = time.clock().threadNow();
        Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, serial);
        ASSERT_EQ(time.clock().threadNow() - start, std::chrono::seconds(8)) << "the record's request";
        break;
    }
    case WindowAct::ControllerStopsAnswering:
        other->setAnswering(false);
        break;
    }
    const uint64_t sent = commandsToIt();
    // Past the window's quiet time: the turn is decided by the rules alone.
    time.clock().advance(std::chrono::seconds(3));
    turns->release();
    EXPECT_EQ(turns->awaitDecisionAfter(since, serial), turn.decided);
    if (turn.act != WindowAct::ControllerStopsAnswering) {
        EXPECT_EQ(commandsToIt(), sent) << "the reader asked it";
    }
    ASSERT_TRUE(readEnded(turns));
    quint64 number = keptBefore;
    QString storage;
    EXPECT_FALSE(Bridge::storageReadAside(serial, number, storage)) << "a read was kept: " << storage.toStdString();
    if (turn.decided == StorageReader::Asked::Dropped) {
        EXPECT_TRUE(storageReadAside(serial).isEmpty()) << "a controller chosen has a read kept";
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowActs, AReaderTurnHeldAtTheLock,
    ::testing::Combine(
        ::testing::Values(TurnHeldAtTheLock{"ChoosesTheController", WindowAct::ChoosesTheController,
                                            StorageReader::Asked::Dropped},
                          TurnHeldAtTheLock{"SendsACommand", WindowAct::SendsACommand, StorageReader::Asked::Unlisted},
                          TurnHeldAtTheLock{"MeetsTheControllerStopped", WindowAct::MeetsTheControllerStopped,
                                            StorageReader::Asked::Silent},
                          TurnHeldAtTheLock{"ControllerStopsAnswering", WindowAct::ControllerStopsAnswering,
                                            StorageReader::Asked::Silent}),
        ::testing::Values(HeldRequest{"AtTheArrayList", 0}, HeldRequest{"AtTheDiskList", 1},
                          HeldRequest{"AtTheFirstDisksRecord", 2}, HeldRequest{"AtTheLastDisksRecord", 3})),
    [](const ::testing::TestParamInfo<std::tuple<TurnHeldAtTheLock, HeldRequest>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The reader's turn decided by what the window did while the turn waited for the library's lock
// behind the window's call: the turn, let go once the window's call holds the lock, waits for it
// while the window chooses the controller or meets it stopped, and is decided by that as it gets
// the lock. A turn that looked before it waited would find the controller still wanted and
// answering, and only the window's quiet time would hold it back.
class AReaderTurnWaitingForTheLock : public AReaderTurnOfAnotherController,
                                     public ::testing::WithParamInterface<TurnHeldAtTheLock> {};

TEST_P(AReaderTurnWaitingForTheLock, IsDecidedByWhatTheWindowDidMeanwhile)
{
    WatchedReaderTurns turns;
    ASSERT_NO_FATAL_FAILURE(plugItAndHoldItsTurn(turns));
    // The window's call, at its first request (the lock held, nothing changed yet), lets the turn
    // go, and goes on once the turn waits for the lock.
    bool first = true;
    bool waited = false;
    World::instance().setExchangeHook([&, window = std::this_thread::get_id()](World::Exchange kind) {
        if (std::this_thread::get_id() != window || kind != World::Exchange::ScsiCommand || !first)
            return;
        first = false;
        turns->release();
        waited = turns->awaitWaiting(serial);
    });
    switch (GetParam().act) {
    case WindowAct::ChoosesTheController:
        EXPECT_TRUE(Bridge::selectAdapter(serial));
        break;
    case WindowAct::MeetsTheControllerStopped:
        other->setAnswering(false);
        Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, serial);
        break;
    case WindowAct::SendsACommand:
    case WindowAct::ControllerStopsAnswering:
        break;
    }
    World::instance().setExchangeHook({});
    ASSERT_TRUE(waited) << "the turn waited for the lock";
    const uint64_t sent = commandsToIt();
    EXPECT_EQ(turns->awaitFirstDecisionAfter(since, serial), GetParam().decided) << "as it got the lock";
    time.clock().advance(std::chrono::seconds(3));
    EXPECT_EQ(turns->awaitDecisionAfter(since, serial), GetParam().decided);
    EXPECT_EQ(commandsToIt(), sent) << "the reader asked it";
}

INSTANTIATE_TEST_SUITE_P(
    WindowActs, AReaderTurnWaitingForTheLock,
    ::testing::Values(TurnHeldAtTheLock{"ChoosesTheController", WindowAct::ChoosesTheController,
                                        StorageReader::Asked::Dropped},
                      TurnHeldAtTheLock{"MeetsTheControllerStopped", WindowAct::MeetsTheControllerStopped,
                                        StorageReader::Asked::Silent}),
    [](const ::testing::TestParamInfo<TurnHeldAtTheLock>& info) { return std::string(info.param.name); });

// The reader keeps off the library for a while after the window used it (a second after one of its
// calls, three after a listing, which more calls follow), so that the window's calls, which come
// in bursts, never wait for a request of the reader's: a turn taken meanwhile asks nothing, and is
// taken again once that time has passed.
TEST_F(DeviceSignsOverSim, TheReaderWaitsOutTheWindowsQuietTime)
{
    WatchedReaderTurns turns;
    const QString serial = QStringLiteral("E2E0002");
    auto other = plugController(serial.toStdString(), 1);
    QL_API_RescanAdapter();
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(serials().contains(serial));
    time.clock().advance(std::chrono::seconds(11));
    ASSERT_TRUE(readAside(serial));
    struct Case {
        const char* what;
        std::function<void()> act;
        std::chrono::seconds quiet;
    };
    const Case cases[] = {
        {"an event poll", [] { Bridge::getEvent(); }, std::chrono::seconds(1)},
        {"a listing", [] { Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter); }, std::chrono::seconds(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        time.clock().advance(std::chrono::seconds(10));
        // A disk goes offline, so that the read's end shows.
        const QString before = storageReadAside(serial);
        ASSERT_TRUE(other->model().setDiskOffline(0, !other->model().disks().front().offline));
        c.act();
        other->controller().clearLog();
        size_t since = turns->decisions();
        Bridge::readStorageAside(serial);
        EXPECT_EQ(turns->awaitFirstDecisionAfter(since, serial), StorageReader::Asked::WindowBusy);
        time.clock().advance(c.quiet - std::chrono::milliseconds(1));
        since = turns->decisions();
        EXPECT_EQ(turns->awaitFirstDecisionAfter(since, serial), StorageReader::Asked::WindowBusy) << "still";
        EXPECT_EQ(storageRequestsOffThisThread(*other), 0) << "asked while the window was busy";

        time.clock().advance(std::chrono::milliseconds(1));
        EXPECT_EQ(turns->awaitDecisionAfter(since, serial), StorageReader::Asked::Answered);
        EXPECT_TRUE(eventually([&] {
            const QString storage = storageReadAside(serial);
            return !storage.isEmpty() && storage != before;
        })) << "read once the window was quiet";
    }
}

// The polls ask the same answers every five seconds and they seldom change: one whose text has
// not changed since it was last taken is not parsed again, whether a family holds it (the two-bay)
// or a read made aside found it (a controller that is not current, with a disk per sign); one that
// changed is, and its sign shows.
TEST_F(DeviceSignsOverSim, APollParsesOnlyTheAnswersThatChanged)
{
    auto second = plugController("E2E0002", 2);
    QL_API_RescanAdapter();
    const QString serial = QStringLiteral("E2E0002");
    const auto pastThresholds = [this, &serial] {
        return model->devicesStorage().value(serial).toMap().value(QStringLiteral("disksPastThresholds")).toList();
    };
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(readAside(serial));
    ASSERT_EQ(pastThresholds(), (QVariantList{false, false}));
    ASSERT_EQ(arrayStatuses(TwoBay), functional);

    const QVariantMap signs = model->devicesStorage();
    const quint64 parsed = Models::DeviceStorageFacts::answersParsed();
    for (int round = 0; round < 3; ++round) {
        poll();
        EXPECT_EQ(Models::DeviceStorageFacts::answersParsed(), parsed) << "poll " << round;
    }
    EXPECT_EQ(model->devicesStorage(), signs);

    // The two-bay's mirror loses a disk: its array list changes and is parsed.
    ASSERT_NO_FATAL_FAILURE(twoBaysMirrorLosesADisk());
    poll();
    EXPECT_GT(Models::DeviceStorageFacts::answersParsed(), parsed);
    EXPECT_EQ(arrayStatuses(TwoBay), degraded);

    // A disk of the controller passes its thresholds, and the other goes offline, which its disk
    // list tells: the next read aside is taken, once.
    ASSERT_TRUE(second->model().setSmartExceeded(1, true));
    ASSERT_TRUE(second->model().setDiskOffline(0, true));
    const QString before = storageReadAside(serial);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(readAside(serial, before));
    EXPECT_EQ(pastThresholds(), (QVariantList{false, true}));
    const quint64 afterRead = Models::DeviceStorageFacts::answersParsed();
    poll();
    EXPECT_EQ(Models::DeviceStorageFacts::answersParsed(), afterRead);
    EXPECT_EQ(pastThresholds(), (QVariantList{false, true}));
    EXPECT_EQ(arrayStatuses(TwoBay), degraded);
}

// A device's read made aside is taken once: the model's reading of it, asking again while no newer
// read is kept, is handed nothing (neither copied nor parsed) and keeps what it took, poll after
// poll; a newer read is taken, once. So for a controller's read, made by the list refresh off the
// window's thread, and for an enclosure's, which its family makes when asked.
TEST_F(DeviceSignsOverSim, AReadAsideIsTakenOnceAndANewerOneOnce)
{
    auto second = plugController("E2E0002", 2);
    QL_API_RescanAdapter();
    const QString controller = QStringLiteral("E2E0002");
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(readAside(controller));
    const auto factsOf = [](const QVariantList& arrays, const QVariantList& disks) {
        Models::DeviceStorageFacts facts;
        facts.arrayStatuses = arrays;
        facts.disksPastThresholds = disks;
        return facts;
    };
    struct Device {
        QString serial;
        Models::DeviceStorageFacts facts;
    };
    const std::vector<Device> devices{
        {controller, factsOf({}, {false, false})},
        {TwoBay, factsOf(functional, {false, false})},
    };
    std::map<QString, Models::DeviceStorageReading> readings;
    for (const Device& device : devices) {
        SCOPED_TRACE(device.serial.toStdString());
        Models::DeviceStorageFacts facts;
        ASSERT_TRUE(readings[device.serial].takeReadAside(device.serial, facts));
        EXPECT_EQ(facts.toVariantMap(), device.facts.toVariantMap());
    }
    const quint64 parsed = Models::DeviceStorageFacts::answersParsed();
    for (int round = 0; round < 3; ++round) {
        poll();
        for (const Device& device : devices) {
            Models::DeviceStorageFacts untouched = factsOf({-1}, {});
            EXPECT_FALSE(readings[device.serial].takeReadAside(device.serial, untouched))
                << device.serial.toStdString() << " taken again, poll " << round;
            EXPECT_EQ(untouched.toVariantMap(), factsOf({-1}, {}).toVariantMap());
        }
    }
    EXPECT_EQ(Models::DeviceStorageFacts::answersParsed(), parsed);

    // A newer read of each: the controller loses a disk while its other disk passes its
    // thresholds, the two-bay's mirror loses a disk.
    ASSERT_TRUE(second->model().removeDisk(0));
    ASSERT_TRUE(second->model().setSmartExceeded(1, true));
    const QString before = storageReadAside(controller);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(readAside(controller, before));
    ASSERT_NO_FATAL_FAILURE(twoBaysMirrorLosesADisk());
    const std::map<QString, Models::DeviceStorageFacts> newer{
        {controller, factsOf({}, {true})},
        {TwoBay, factsOf(degraded, {false})},
    };
    for (const auto& [serial, expected] : newer) {
        SCOPED_TRACE(serial.toStdString());
        Models::DeviceStorageFacts facts;
        EXPECT_TRUE(readings[serial].takeReadAside(serial, facts));
        EXPECT_EQ(facts.toVariantMap(), expected.toVariantMap());
        EXPECT_FALSE(readings[serial].takeReadAside(serial, facts)) << "taken again";
    }
}

// The requests a controller was sent off the calling thread since its log was last cleared, as
// "class/function" in hex, each with how many.
std::map<QString, int> requestsOffThisThread(QuilletEnclosure& enclosure)
{
    std::map<QString, int> requests;
    for (const auto& request : enclosure.controller().requestLog())
        if (request.thread != std::this_thread::get_id())
            ++requests[QStringLiteral("%1/%2")
                           .arg(request.block[0], 2, 16, QLatin1Char('0'))
                           .arg(request.block[1], 2, 16, QLatin1Char('0'))
                           .toUpper()];
    return requests;
}

// The 24-disk machine's controller beside the demo machine, never current, and a small controller
// listed after it, whose read ends after the big one's: the two are read aside at each list
// refresh, the small one last.
class TwentyFourDisksBesideTheDemoOverSim : public DeviceSignsOverSim {
protected:
    const QString bigSerial = QStringLiteral("HXV24A000240");
    const QString smallSerial = QStringLiteral("E2E0002");
    std::shared_ptr<QuilletEnclosure> big;
    std::shared_ptr<QuilletEnclosure> small;

    void SetUp() override
    {
        DeviceSignsOverSim::SetUp();
        if (HasFatalFailure())
            return;
        std::ifstream file(TW_TWENTY_FOUR_DISKS_MACHINE);
        Json::Value machineFile;
        std::string error;
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &machineFile, &error)) << error;
        QuilletEnclosureConfig config;
        bool firmwareReady = true;
        ASSERT_TRUE(parseQuilletEnclosure(machineFile["devices"][0], &config, &firmwareReady, &error)) << error;
        ASSERT_EQ(config.adapter.serial, bigSerial.toStdString());
        big = machine.plug(config);
        // On the same transport, so found after it: one disk of its own, no array.
        config.adapter.serial = smallSerial.toStdString();
        config.model = QuilletModelConfig();
        config.model.disks = {big->model().disks().back()};
        small = machine.plug(config);
        QL_API_RescanAdapter();
        ASSERT_TRUE(model->fetchAll());
        ASSERT_EQ(serials().mid(0, 3), (QStringList{DemoSerial, bigSerial, smallSerial}));
        ASSERT_TRUE(readAside(bigSerial));
        ASSERT_TRUE(readAside(smallSerial));
    }
    /** The periodic list refresh, then the window quiet until the reads it asked for have ended:
     *  the small controller's disk goes offline or comes back first, so that its read, queued
     *  after the big one's, is kept anew once that has ended. */
    void aPeriodicRefresh()
    {
        big->controller().clearLog();
        const platform::sim::QuilletDisk disk = small->model().disks().front();
        ASSERT_TRUE(small->model().setDiskOffline(disk.id, !disk.offline));
        const QString before = storageReadAside(smallSerial);
        time.clock().advance(std::chrono::seconds(297));
        ASSERT_TRUE(model->fetchAll());
        ASSERT_TRUE(readAside(smallSerial, before)); // the window's 3 s of quiet, and a poll
    }
};

// A disk's SMART state is in its record alone: a refresh asks the big controller for its array
// list, its disk list and each disk's record, and while none of them changed its read and its signs
// stand, and the window is handed nothing; a disk that passes its SMART thresholds, which no
// list tells, is flagged by the next refresh, and a disk back under them is no longer flagged at the
// one after; a disk taken out of one of its arrays, another disk past its thresholds meanwhile, is
// read by the next refresh.
TEST_F(TwentyFourDisksBesideTheDemoOverSim,
       ARefreshAsksAnUnchangedControllerItsListsAndEachDisksRecordAndTakesOnlyAChange)
{
    const QVariant signs = model->devicesStorage().value(bigSerial);
    ASSERT_EQ(signs.toMap().value(QStringLiteral("arrayStatuses")).toList().size(), 3);
    quint64 number = 0;
    QString storage;
    ASSERT_TRUE(Bridge::storageReadAside(bigSerial, number, storage));
    const auto pastThresholds = [this] {
        return model->devicesStorage().value(bigSerial).toMap().value(QStringLiteral("disksPastThresholds")).toList();
    };
    const auto flagged = [&] { return pastThresholds().indexOf(QVariant(true)); };
    ASSERT_EQ(flagged(), -1);

    // The array list (its groups, then its virtual disks in two pages) and the disk list (each
    // disk's entry and RAID role, paged): 53 requests; each disk's record, 12: its entry, activity,
    // settings and RAID role (four pages), the adapter's settings and the SMART read (status,
    // enable, data, thresholds). 341 in all, as the first read.
    constexpr int disks = 24;
    const std::map<QString, int> listsAndRecords{
        {"F1/02", 1},     {"F1/22", 2},     {"F1/0E", 24 + disks}, {"F3/09", 26 + 4 * disks},
        {"F1/1E", disks}, {"F3/03", disks}, {"F0/02", disks},      {"FB/01", 4 * disks}};
    for (int refresh = 0; refresh < 3; ++refresh) {
        SCOPED_TRACE(refresh);
        ASSERT_NO_FATAL_FAILURE(aPeriodicRefresh());
        EXPECT_EQ(requestsOffThisThread(*big), listsAndRecords);
        EXPECT_EQ(storageRequestsOnThisThread(*big), 0);
        EXPECT_FALSE(Bridge::storageReadAside(bigSerial, number, storage)) << "the last read stands";
        EXPECT_EQ(model->devicesStorage().value(bigSerial), signs);
    }

    const uint16_t failing = big->model().disks()[5].id;
    for (const bool exceeded : {true, false}) {
        SCOPED_TRACE(exceeded ? "past its thresholds" : "back under them");
        ASSERT_TRUE(big->model().setSmartExceeded(failing, exceeded));
        ASSERT_NO_FATAL_FAILURE(aPeriodicRefresh());
        EXPECT_EQ(requestsOffThisThread(*big)[QStringLiteral("F3/03")], disks) << "each disk's record";
        EXPECT_EQ(flagged(), exceeded ? 5 : -1);
        EXPECT_EQ(pastThresholds().size(), disks);
        EXPECT_EQ(model->devicesStorage().value(bigSerial).toMap().value(QStringLiteral("arrayStatuses")),
                  signs.toMap().value(QStringLiteral("arrayStatuses")));
    }

    const uint16_t member = big->model().groups().front().members.front();
    ASSERT_TRUE(big->model().removeDisk(member));
    ASSERT_TRUE(big->model().setSmartExceeded(24, true));
    ASSERT_NO_FATAL_FAILURE(aPeriodicRefresh());
    EXPECT_EQ(requestsOffThisThread(*big)[QStringLiteral("F3/03")], 23) << "each disk's record, read again";
    const QVariantMap now = model->devicesStorage().value(bigSerial).toMap();
    const int functional = static_cast<int>(EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized);
    EXPECT_EQ(now.value(QStringLiteral("arrayStatuses")).toList(),
              (QVariantList{static_cast<int>(EnumTypes::VDStatusType::VDStatus_Degrade), functional, functional}));
    QVariantList expected;
    for (int disk = 1; disk < 23; ++disk)
        expected << false;
    expected << true;
    EXPECT_EQ(now.value(QStringLiteral("disksPastThresholds")).toList(), expected);
}

// Counts calls from other threads; a test waits, with a bound, for a count.
class CountOfCalls {
public:
    void add()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_count;
        }
        m_changed.notify_all();
    }
    bool reaches(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_count >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

// Holds the exchanges with devices that `picks` chooses, made by threads other than the window's,
// until released: what those threads would do next waits meanwhile. `picks` is asked under the
// holder's lock, one exchange at a time.
class ExchangesHeld {
public:
    explicit ExchangesHeld(std::function<bool(World::Exchange)> picks)
        : m_state(std::make_shared<State>(std::this_thread::get_id(), std::move(picks)))
    {
        // The hook keeps the state: a thread may still be in it after the holder has gone.
        World::instance().setExchangeHook([state = m_state](World::Exchange kind) {
            if (std::this_thread::get_id() == state->window)
                return;
            std::unique_lock<std::mutex> lock(state->mutex);
            if (state->held && state->picks(kind))
                state->released.wait_for(lock, std::chrono::seconds(20), [&] { return !state->held; });
        });
    }
    ~ExchangesHeld()
    {
        release();
        World::instance().setExchangeHook({});
    }
    ExchangesHeld(const ExchangesHeld&) = delete;
    ExchangesHeld& operator=(const ExchangesHeld&) = delete;
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->held = false;
        }
        m_state->released.notify_all();
    }

private:
    struct State {
        State(std::thread::id windowThread, std::function<bool(World::Exchange)> chosen)
            : window(windowThread), picks(std::move(chosen))
        {
        }
        const std::thread::id window;
        const std::function<bool(World::Exchange)> picks;
        std::mutex mutex;
        std::condition_variable released;
        bool held = true;
    };
    const std::shared_ptr<State> m_state;
};

// A controller that stops answering, in the program: the window's thread waits for it once, then
// asks it nothing more, whatever the pages and the polls ask, and the device stays current with the
// lists it had; a probe off the window's thread, one request a period, finds it answering again.
class SilentControllerOverSim : public DeviceSignsOverSim {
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
        Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, model->currentItem()->serial());
        Bridge::getSingleInfo(Bridge::SingleInfo_PD, 0);
    }
    /** Commands sent to the enclosure so far, answered or not. */
    static uint64_t commandsTo(const QuilletEnclosure& enclosure)
    {
        return World::instance().scsi().commandCount(enclosure.service());
    }
    QuilletEnclosure& demo() { return *QuilletEnclosure::find(DemoSerial.toStdString()); }
    /** The demo's controller stops; the event poll, the window's first call for it, waits for it once. */
    void stopTheCurrentController()
    {
        demo().setAnswering(false);
        const auto since = time.clock().threadNow();
        poll();
        EXPECT_EQ(waitedSince(since), kTimeOut) << "the poll's request ran out its time-out";
        EXPECT_FALSE(model->currentDeviceAnswers());
    }
};

constexpr std::chrono::seconds SilentControllerOverSim::kTimeOut;
constexpr std::chrono::seconds SilentControllerOverSim::kProbePeriod;

TEST_F(SilentControllerOverSim, TheWindowWaitsForAStoppedControllerOnceAndAsksItNothingMore)
{
    ASSERT_EQ(arrays.data().size(), 2);
    stopTheCurrentController();

    const size_t requests = demo().controller().requestCount();
    const auto since = time.clock().threadNow();
    for (int round = 0; round < 3; ++round) {
        poll();
        useThePages();
        model->extendItem(TwoBay);
        poll();
        model->extendItem(DemoSerial);
        poll();
    }
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    EXPECT_EQ(demo().controller().requestCount(), requests) << "nothing reached the controller";
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial);
    EXPECT_FALSE(model->currentDeviceAnswers());
}

// It answers again, each request in 3 s or 7 s (within the 8-s time-out), after a probe has found
// it still stopped: the next probe, at most one period later, finds it answering, and the next
// poll reads it anew.
class SlowlyAnsweringAgain : public SilentControllerOverSim, public ::testing::WithParamInterface<int> {};

TEST_P(SlowlyAnsweringAgain, IsFoundAnsweringWithinOneProbePeriod)
{
    stopTheCurrentController();
    const uint64_t commands = commandsTo(demo());
    time.clock().advance(kProbePeriod);
    ASSERT_TRUE(eventually([&] { return commandsTo(demo()) == commands + 1; })) << "a probe while stopped";
    EXPECT_FALSE(Bridge::selectedAdapterAnswers());

    demo().setAnswerDelay(std::chrono::seconds(GetParam()));
    demo().setAnswering(true);
    QSignalSpy current(model.get(), &Models::AdapterListModel::currentItemChanged);
    time.clock().advance(kProbePeriod);
    ASSERT_TRUE(eventually([] { return Bridge::selectedAdapterAnswers(); }));
    poll();
    EXPECT_TRUE(model->currentDeviceAnswers());
    EXPECT_GE(current.count(), 1) << "read anew";
    EXPECT_EQ(arrays.data().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Seconds, SlowlyAnsweringAgain, ::testing::Values(3, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "s"; });

// While the controller does not answer, the probe asks it one request a period, off the window's
// thread; the window's work on another controller takes turns with it and waits at most one
// request's time-out.
TEST_F(SilentControllerOverSim, WorkOnAnotherControllerWaitsAtMostOneTimeOut)
{
    auto second = plugSecond(4);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(serials().contains("E2E0002"));
    model->extendItem(DemoSerial);
    // The plug has settled: polls rescan no more.
    time.clock().advance(std::chrono::seconds(10));
    poll();
    ASSERT_EQ(model->currentItem()->serial(), DemoSerial);
    ASSERT_TRUE(model->currentDeviceAnswers());
    stopTheCurrentController();
    ASSERT_TRUE(serials().contains(DemoSerial));
    model->extendItem(QStringLiteral("E2E0002"));
    ASSERT_EQ(model->currentItem()->serial(), QStringLiteral("E2E0002"));
    EXPECT_TRUE(model->currentDeviceAnswers());

    for (int period = 0; period < 3; ++period) {
        const uint64_t probes = commandsTo(demo());
        const size_t answered = second->controller().requestCount();
        time.clock().advance(kProbePeriod);
        for (int round = 0; round < 3; ++round) {
            const auto start = time.clock().steadyNow();
            poll();
            useThePages();
            EXPECT_LE(time.clock().steadyNow() - start, kTimeOut) << "period " << period;
        }
        EXPECT_GT(second->controller().requestCount(), answered);
        ASSERT_TRUE(eventually([&] { return commandsTo(demo()) == probes + 1; })) << "period " << period;
        EXPECT_EQ(commandsTo(demo()), probes + 1) << "one request a period";
    }
    model->extendItem(DemoSerial);
    EXPECT_FALSE(model->currentDeviceAnswers());
}

// A list refresh rescans, and the scan asks every controller its adapter information: one known
// not to answer would cost each refresh, and each choice in the device menu, that request's
// time-out, so the library is not rescanned while it is listed and the list stands; once the probe
// finds it answering, refreshes rescan again.
TEST_F(SilentControllerOverSim, RefreshesWaitForNoControllerKnownNotToAnswer)
{
    stopTheCurrentController();
    auto since = time.clock().threadNow();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(model->fetchAll());
        model->extendItem(TwoBay);
        model->extendItem(DemoSerial);
    }
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));

    demo().setAnswering(true);
    time.clock().advance(kProbePeriod);
    ASSERT_TRUE(eventually([] { return Bridge::selectedAdapterAnswers(); }));
    const size_t requests = demo().controller().requestCount();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_GT(demo().controller().requestCount(), requests) << "rescanned and read";
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
}

// A controller that stops while another device is current is first met by a refresh's rescan: it
// costs that request's time-out, and the scan rule leaves it unnumbered; still attached, it stays
// listed, as not answering. Unnumbered, it cannot be asked on its own, so the refreshes of the next
// probe's period (the choice of a device, say) do not rescan and wait for it again; the first one
// after finds it once it answers.
TEST_F(SilentControllerOverSim, AControllerThatStopsUnnoticedCostsOneScanItsTimeOut)
{
    model->extendItem(TwoBay);
    demo().setAnswering(false);
    auto since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(waitedSince(since), kTimeOut);
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));

    since = time.clock().threadNow();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(model->fetchAll());
        model->extendItem(TwoBay);
    }
    model->extendItem(DemoSerial);
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero()) << "within the period";
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial) << "it can be chosen";
    EXPECT_FALSE(Bridge::selectedAdapterAnswers());

    demo().setAnswering(true);
    time.clock().advance(kProbePeriod);
    since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
}

// A page's read of the arrays sends the controller two requests. When the current controller has
// just stopped, the window waits for the first to run out its time-out and no longer: the read's
// second request is not sent, the read hands out nothing, the window answers at once from then on,
// and its work on another device waits for nothing.
TEST_F(SilentControllerOverSim, AReadMeetingANewlyStoppedControllerHoldsTheWindowForOneTimeOut)
{
    ASSERT_EQ(arrays.data().size(), 2);
    demo().setAnswering(false);
    const uint64_t commands = commandsTo(demo());
    auto start = time.clock().steadyNow();
    arrays.fetchAll();
    EXPECT_EQ(time.clock().steadyNow() - start, kTimeOut) << "the first request's time-out only";
    EXPECT_EQ(commandsTo(demo()), commands + 1) << "the read's first request, and nothing more";
    EXPECT_FALSE(Bridge::selectedAdapterAnswers());
    useThePages();
    EXPECT_EQ(time.clock().steadyNow() - start, kTimeOut) << "answered at once while it does not answer";

    start = time.clock().steadyNow();
    model->extendItem(TwoBay);
    poll();
    EXPECT_EQ(time.clock().steadyNow() - start, platform::Clock::Duration::zero()) << "the two-bay waited";
    EXPECT_EQ(model->currentItem()->serial(), TwoBay);
    EXPECT_EQ(commandsTo(demo()), commands + 1);
}

// A read of the current controller that meets it stopped part-way: the requests before were
// answered, the one after runs out its time-out, and the library builds what it hands out of the
// requests that failed from there on too (an array list that is empty, the disks it could not
// read offline, a record without its SMART answer). Nothing of it is handed out: the window waits
// the one time-out, the controller is asked nothing more and is known not to answer.
enum class Read { ArrayList, DiskList, ArraysRecord, DisksRecord };
enum class Cut { AfterTheFirstRequest, HalfWay, AtTheLastRequest };

struct CutRead {
    const char* name;
    Read read;
    Cut cut;
};

void PrintTo(const CutRead& cutRead, std::ostream* out)
{
    *out << cutRead.name;
}

class ACutRead : public SilentControllerOverSim, public ::testing::WithParamInterface<CutRead> {
protected:
    /** The read, through the gateway as a page makes it. */
    QString read()
    {
        switch (GetParam().read) {
        case Read::ArrayList:
            return Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
        case Read::DiskList:
            return Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
        case Read::ArraysRecord:
            return Bridge::getSingleInfo(Bridge::SingleInfo_PackageVD, arrays.data().front()->id());
        case Read::DisksRecord:
            return Bridge::getSingleInfo(Bridge::SingleInfo_PD, disks.data().front()->id());
        }
        return QString();
    }
};

TEST_P(ACutRead, HandsOutNothing)
{
    ASSERT_FALSE(arrays.data().isEmpty());
    ASSERT_FALSE(disks.data().isEmpty());
    // The whole read while the controller answers: the requests it takes.
    size_t before = demo().controller().requestCount();
    auto since = time.clock().threadNow();
    ASSERT_FALSE(read().isEmpty());
    ASSERT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    const size_t whole = demo().controller().requestCount() - before;
    const size_t answered = GetParam().cut == Cut::AfterTheFirstRequest ? 1
                            : GetParam().cut == Cut::HalfWay            ? whole / 2
                                                                        : whole - 1;
    ASSERT_GT(answered, 0u) << "a read of " << whole << " requests";
    ASSERT_LT(answered, whole) << "a read of " << whole << " requests";

    demo().stopAnsweringAfter(answered);
    before = demo().controller().requestCount();
    since = time.clock().threadNow();
    EXPECT_EQ(read(), QString()) << "what the read made of the failed requests";
    EXPECT_EQ(waitedSince(since), kTimeOut) << "the one request left unanswered";
    EXPECT_EQ(demo().controller().requestCount() - before, answered);
    const std::vector<ScsiExchange> exchanges = demo().exchanges();
    EXPECT_TRUE(!exchanges.empty() && exchanges.back().timedOut) << "nothing after the unanswered request";
    EXPECT_FALSE(Bridge::selectedAdapterAnswers());
}

INSTANTIATE_TEST_SUITE_P(
    Reads, ACutRead,
    ::testing::Values(CutRead{"ArrayListAfterItsFirstRequest", Read::ArrayList, Cut::AfterTheFirstRequest},
                      CutRead{"ArrayListAtItsLastRequest", Read::ArrayList, Cut::AtTheLastRequest},
                      CutRead{"DiskListAfterItsFirstRequest", Read::DiskList, Cut::AfterTheFirstRequest},
                      CutRead{"DiskListHalfWay", Read::DiskList, Cut::HalfWay},
                      CutRead{"DiskListAtItsLastRequest", Read::DiskList, Cut::AtTheLastRequest},
                      CutRead{"ArraysRecordAtItsLastRequest", Read::ArraysRecord, Cut::AtTheLastRequest},
                      CutRead{"DisksRecordHalfWay", Read::DisksRecord, Cut::HalfWay},
                      CutRead{"DisksRecordAtItsLastRequest", Read::DisksRecord, Cut::AtTheLastRequest}),
    [](const ::testing::TestParamInfo<CutRead>& info) { return std::string(info.param.name); });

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
    EXPECT_TRUE(Bridge::selectedAdapterAnswers()) << "slow is not silent";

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
    EXPECT_TRUE(Bridge::selectedAdapterAnswers());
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
    EXPECT_TRUE(model->currentDeviceAnswers());
}

// One user action that meets the stopped current controller waits for it once. "Identify" in the
// device menu is a command, an event poll and a full refresh (the adapters with a scan of the
// window's own, each record, the selection, the arrays and the disks): the command's request runs
// out the time-out, and nothing after it asks the controller again.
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
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial);
    EXPECT_FALSE(model->currentDeviceAnswers());
}

// The user's "Scan for new devices" right after the current controller stopped: the scan asks every
// controller and waits for the stopped one once; the refresh it is part of, and the poll after it,
// do not ask it again. It stays listed and current, as not answering.
TEST_F(SilentControllerOverSim, TheUsersScanRightAfterAStopWaitsOnce)
{
    demo().setAnswering(false);
    const auto since = time.clock().threadNow();
    model->askForDeviceScan();
    ASSERT_TRUE(model->fetchAll());
    arrays.fetchAll();
    disks.fetchAll();
    poll();
    EXPECT_EQ(waitedSince(since), kTimeOut);
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial);
    EXPECT_FALSE(model->currentDeviceAnswers());

    // It answers again: the user's next scan finds it at once.
    demo().setAnswering(true);
    model->askForDeviceScan();
    ASSERT_TRUE(model->fetchAll());
    poll();
    EXPECT_TRUE(model->currentDeviceAnswers());
    EXPECT_EQ(arrays.data().size(), 2);
}

// The buzzer's poll is the first to meet the current controller stopped: its request is the one
// wait, and the event poll after it, the next buzzer polls and the pages answer at once and ask
// the controller nothing.
TEST_F(SilentControllerOverSim, TheBuzzerPollMeetingAStoppedControllerIsTheOnlyWait)
{
    demo().setAnswering(false);
    auto since = time.clock().threadNow();
    Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, DemoSerial);
    poll();
    EXPECT_EQ(waitedSince(since), kTimeOut);
    EXPECT_FALSE(model->currentDeviceAnswers());

    const uint64_t commands = commandsTo(demo());
    since = time.clock().threadNow();
    for (int round = 0; round < 3; ++round) {
        Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, DemoSerial);
        poll();
        useThePages();
    }
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    EXPECT_EQ(commandsTo(demo()), commands) << "the controller is sent nothing";
}

// While the current controller does not answer, the list still follows the machine: a controller
// plugged meanwhile is listed by the refresh after it (which waits for the silent one once at
// most), one unplugged leaves the list, and so does the silent one once unplugged; the silent one,
// still attached, stays listed and current meanwhile.
TEST_F(SilentControllerOverSim, TheListFollowsTheMachineWhileAControllerDoesNotAnswer)
{
    stopTheCurrentController();
    QuilletEnclosureConfig config;
    config.transport = QuilletTransport::MailboxAtapi;
    config.adapter.serial = "E2E0002";
    config.adapter.subDevice = 0x0003;
    auto second = machine.plug(config);
    auto since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_LE(waitedSince(since), kTimeOut);
    EXPECT_TRUE(serials().contains("E2E0002")) << serials().join(",").toStdString();
    EXPECT_TRUE(serials().contains(DemoSerial));
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial);
    EXPECT_FALSE(model->currentDeviceAnswers());

    time.clock().advance(std::chrono::seconds(11));
    second->unplug();
    since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_LE(waitedSince(since), kTimeOut);
    EXPECT_FALSE(serials().contains("E2E0002"));
    EXPECT_TRUE(serials().contains(DemoSerial)) << "still attached";

    time.clock().advance(std::chrono::seconds(11));
    // Held while it unplugs itself, which drops the machine's hold of it.
    std::shared_ptr<QuilletEnclosure> held;
    for (const auto& enclosure : QuilletEnclosure::plugged())
        held = enclosure.get() == &demo() ? enclosure : held;
    ASSERT_TRUE(held);
    held->unplug();
    since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(waitedSince(since), platform::Clock::Duration::zero());
    EXPECT_EQ(serials(), (QStringList{TwoBay}));
}

// Each controller is told by what it did: one stops unnoticed while the two-bay is current, and
// another is unplugged meanwhile. The refresh after them (a device went: a scan) waits for the
// stopped one once and keeps it listed, as not answering; the unplugged one, which left no request
// unanswered, leaves the list at once, and the user's scans do not bring it back.
TEST_F(SilentControllerOverSim, AControllerUnpluggedWhileAnotherStoppedUnnoticedLeavesAtTheFirstRefresh)
{
    auto second = plugSecond(4);
    ASSERT_TRUE(model->fetchAll());
    ASSERT_TRUE(serials().contains("E2E0002"));
    model->extendItem(TwoBay);
    time.clock().advance(std::chrono::seconds(11));
    poll();
    ASSERT_EQ(model->currentItem()->serial(), TwoBay);

    demo().setAnswering(false);
    second->unplug();
    const auto since = time.clock().threadNow();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(waitedSince(since), kTimeOut);
    EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay}));
    for (int scan = 0; scan < 3; ++scan) {
        time.clock().advance(std::chrono::seconds(100));
        model->askForDeviceScan();
        ASSERT_TRUE(model->fetchAll());
        EXPECT_EQ(serials(), (QStringList{DemoSerial, TwoBay})) << "scan " << scan;
    }
    model->extendItem(DemoSerial);
    EXPECT_EQ(model->currentItem()->serial(), DemoSerial) << "the stopped one can be chosen";
    EXPECT_FALSE(model->currentDeviceAnswers());
}

// Every look at the HID devices after the first thread's: the first thread that asks a two-bay
// enclosure anything at the start is its first, short look, which must end for its family's start
// to end; its preparation after that waits.
std::function<bool(World::Exchange)> looksAfterTheFirst()
{
    return [first = std::thread::id()](World::Exchange kind) mutable {
        if (kind != World::Exchange::HidReport)
            return false;
        if (first == std::thread::id())
            first = std::this_thread::get_id();
        return std::this_thread::get_id() != first;
    };
}

// A two-bay enclosure there from the start that answers late (it is still initialising when its
// family's start ends, and its preparation goes on afterwards) is no new device once it answers:
// the window is told, lists it quietly, and neither the list nor the event poll announces it.
TEST(DevicePresentAtStartOverSim, AnEnclosureThatAnswersLateIsNotAnnouncedAsNew)
{
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
    registerVocabularyTypes();
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
    for (const auto& controller : platform::sim::LedController::plugged())
        controller->unplug();
    for (const auto& enclosure : platform::sim::HidEnclosure::plugged())
        enclosure->unplug();
    QL_API_RescanAdapter();
    TwoBayEnclosure::find(TwoBay.toStdString())->setInitialising(std::chrono::seconds(3));

    // The enclosure's preparation after the start waits until the test lets it go on.
    ExchangesHeld preparation(looksAfterTheFirst());
    auto told = std::make_shared<CountOfCalls>();
    Bridge::setWrapperMaker(
        [told] { return Kelvor::UniversalAdapterWrapper::withDefaultFamilies([told] { told->add(); }); });
    Bridge::init();
    Bridge::setWrapperMaker({});
    const int families = static_cast<int>(Kelvor::BridgeWrapperFactory::defaultCreators().size());
    ASSERT_TRUE(told->reaches(families)) << "the families did not all start";

    Models::AdapterListModel model(nullptr, nullptr);
    AdapterListLog log(model);
    ASSERT_TRUE(model.fetchAll());
    ASSERT_EQ(model.data().size(), 1) << "only the controller answers so far";
    Bridge::getEvent();
    log.take();

    preparation.release();
    const bool windowTold = told->reaches(families + 1);
    EXPECT_TRUE(windowTold) << "the window is not told that the enclosure can be listed";
    // As the program's window does when it is told.
    if (windowTold)
        model.fetchAllPresentAtStart();
    ASSERT_TRUE(eventually([&model] {
        model.fetchAll();
        return model.data().size() == 2;
    }));
    // Later refreshes and polls.
    ASSERT_TRUE(model.fetchAll());
    int plugIns = 0;
    for (const QString& text : XMLDomParser::splitXMLByTag(Bridge::getEvent(), QStringLiteral("Event"))) {
        Models::EventItem event;
        plugIns += event.parseXMLContent(text) && event.evtClass() == EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE;
    }
    EXPECT_EQ(plugIns, 0) << "no plug-in event";
    const QStringList entries = log.take();
    EXPECT_FALSE(entries.contains(QStringLiteral("connected:") + TwoBay)) << entries.join(' ').toStdString();
    EXPECT_TRUE(log.reports.empty()) << "no connection reported to telemetry";

    Bridge::destroy();
    machine.world().reset();
    QL_API_RescanAdapter();
}

// The requests a controller was sent by the calling thread (the window's; the controller family's
// reader may ask it meanwhile) since its log was last cleared, as "class/function" in hex (F0/02:
// its settings; F0/13: its link and features; F0/10: an OEM status, here whether it sleeps; F0/01:
// its identity, read by a rescan; FD/00: the clock a rescan sets).
QStringList requestsTo(QuilletEnclosure& enclosure)
{
    QStringList requests;
    for (const auto& request : enclosure.controller().requestLog())
        if (request.thread == std::this_thread::get_id())
            requests << QStringLiteral("%1/%2")
                            .arg(request.block[0], 2, 16, QLatin1Char('0'))
                            .arg(request.block[1], 2, 16, QLatin1Char('0'))
                            .toUpper();
    return requests;
}

// The program's start with a second controller enclosure beside the demo machine's devices: the
// window lists the controllers while the families that start on threads of their own (HID, two-bay,
// LED) are still starting, and each of them joins afterwards. The refresh a family's join brings,
// whether an event poll or the list refresh meets the join first, lists the devices that joined and
// asks the controllers, which did not change, only for the list it hands out.
const QString SecondSerial = QStringLiteral("HXV24A000999");

class StartUpRefreshOverSim : public ::testing::TestWithParam<bool> {
protected:
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
    std::shared_ptr<QuilletEnclosure> second;
    // The device families that start on threads of their own cannot end their start meanwhile.
    std::unique_ptr<ExchangesHeld> held = std::make_unique<ExchangesHeld>([](World::Exchange) { return true; });
    std::shared_ptr<CountOfCalls> told = std::make_shared<CountOfCalls>();
    const int families = static_cast<int>(Kelvor::BridgeWrapperFactory::defaultCreators().size());

    bool pollFirst() const { return GetParam(); }

    void SetUp() override
    {
        registerVocabularyTypes();
        std::string error;
        ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
        second = plug(SecondSerial.toStdString());
        QL_API_RescanAdapter();
        auto told = this->told;
        Bridge::setWrapperMaker(
            [told] { return Kelvor::UniversalAdapterWrapper::withDefaultFamilies([told] { told->add(); }); });
        Bridge::init();
        Bridge::setWrapperMaker({});
    }
    void TearDown() override
    {
        held.reset();
        Bridge::destroy();
        machine.world().reset();
        QL_API_RescanAdapter();
    }
    std::shared_ptr<QuilletEnclosure> plug(const std::string& serial)
    {
        // Like the demo's, on the same transport, so found after it.
        const auto demo = QuilletEnclosure::find(DemoSerial.toStdString());
        QuilletEnclosureConfig config;
        config.transport = demo->transport();
        config.model = demo->config().model;
        config.adapter.serial = serial;
        config.adapter.subDevice = 4;
        return machine.plug(config);
    }
    static void clearLogs()
    {
        for (const auto& enclosure : QuilletEnclosure::plugged())
            enclosure->controller().clearLog();
    }
    /** The families held so far start, and the window meets their joins as the parameter says;
     *  what the poll, if first, answered and sent the second controller. */
    struct Poll {
        QString answer;
        QStringList requests;
    };
    Poll theFamiliesJoin(Models::AdapterListModel& model)
    {
        const Poll poll = theFamiliesStart();
        model.fetchAllPresentAtStart();
        return poll;
    }
    /** The same, up to the list refresh that meets the joins: the join is owed to it. */
    Poll theFamiliesStart()
    {
        held->release();
        EXPECT_TRUE(told->reaches(families)) << "the families did not all start";
        clearLogs();
        Poll poll;
        if (pollFirst()) {
            poll.answer = Bridge::getEvent();
            poll.requests = requestsTo(*second);
            // The poll's refresh registered the devices of the families that joined, and kept the
            // controllers it did not ask.
            EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, DemoTwoBaySerial).contains(DemoTwoBaySerial));
            EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, SecondSerial).contains(SecondSerial));
            clearLogs();
        }
        return poll;
    }
    /** Whether each controller was scanned since the logs were cleared: a scan reads every
     *  controller's identity (F0/01). */
    static bool eachControllerScanned()
    {
        bool scanned = true;
        for (const auto& enclosure : QuilletEnclosure::plugged())
            scanned = scanned && requestsTo(*enclosure).contains(QStringLiteral("F0/01"));
        return scanned;
    }
    static QStringList serials(const Models::AdapterListModel& model)
    {
        QStringList result;
        for (const auto& item : model.data())
            result << item->serial();
        return result;
    }
};

TEST_P(StartUpRefreshOverSim, AFamilysJoinReadsEachControllerOnceAndRescansNone)
{
    Models::AdapterListModel model(nullptr, nullptr);
    ASSERT_TRUE(model.fetchAll());
    ASSERT_EQ(serials(model), (QStringList{DemoSerial, SecondSerial})) << "the controllers, before the others";

    const Poll poll = theFamiliesJoin(model);
    EXPECT_EQ(poll.requests, QStringList()) << "the poll";
    EXPECT_FALSE(poll.answer.contains(QStringLiteral("INTERNAL_BRIDGE"))) << "no device came or went";
    ASSERT_EQ(model.data().size(), 5) << serials(model).join(' ').toStdString();
    EXPECT_EQ(model.currentItem()->serial(), DemoSerial);
    // The list refresh lists the controllers once, with no scan: the bridge library's list reads
    // each one's settings (for its name), its record adds its link and features, and whether it
    // sleeps is a question of its own. The window's reads of each record and the selection that
    // follow take what that listing read.
    const QStringList once{"F0/02", "F0/02", "F0/13", "F0/10"};
    EXPECT_EQ(requestsTo(*second), once) << "the second controller";
    EXPECT_EQ(requestsTo(*QuilletEnclosure::find(DemoSerial.toStdString())), once) << "the current controller";
}

// A controller plugged while the families start is a device that came: the refresh rescans, and
// it is listed with the families' devices.
TEST_P(StartUpRefreshOverSim, AControllerPluggedWhileTheFamiliesStartIsFound)
{
    Models::AdapterListModel model(nullptr, nullptr);
    ASSERT_TRUE(model.fetchAll());
    auto third = plug("HXV24A000777");

    theFamiliesJoin(model);
    EXPECT_TRUE(serials(model).contains(QStringLiteral("HXV24A000777"))) << serials(model).join(' ').toStdString();
    EXPECT_EQ(model.data().size(), 6);
}

// The join spares the controllers a scan once: the user's scan, asked while the join is owed (a
// poll met it first, or the user's own refresh is the one that meets it), scans every controller,
// and so do the periodic refreshes after the join's.
TEST_P(StartUpRefreshOverSim, AUsersScanWhileAJoinIsOwedScansEveryController)
{
    Models::AdapterListModel model(nullptr, nullptr);
    ASSERT_TRUE(model.fetchAll());
    theFamiliesStart();
    clearLogs();
    model.askForDeviceScan();
    ASSERT_TRUE(model.fetchAll());
    EXPECT_EQ(model.data().size(), 5) << serials(model).join(' ').toStdString();
    EXPECT_TRUE(eachControllerScanned());
}

TEST_P(StartUpRefreshOverSim, ThePeriodicRefreshesAfterTheJoinsScanAgain)
{
    Models::AdapterListModel model(nullptr, nullptr);
    ASSERT_TRUE(model.fetchAll());
    theFamiliesJoin(model);
    ASSERT_EQ(model.data().size(), 5) << serials(model).join(' ').toStdString();
    for (int period = 0; period < 2; ++period) {
        time.clock().advance(std::chrono::minutes(5));
        Bridge::getEvent();
        clearLogs();
        ASSERT_TRUE(model.fetchAll());
        EXPECT_TRUE(eachControllerScanned()) << "period " << period;
        EXPECT_EQ(model.data().size(), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Joins, StartUpRefreshOverSim, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MetFirstByAPoll" : "MetByTheListRefresh";
                         });

} // namespace
