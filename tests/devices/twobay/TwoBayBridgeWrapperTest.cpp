// The two-bay bridge wrapper of a model over simulated enclosures: its cache through start, hot
// plug and stop, the bridge operations, and events from the device to getEvent.

#include "TwoBayFixture.h"
#include "Eventually.h"
#include "devices/twobay/Alder/BridgeWrapper.h"
#include "devices/twobay/Birch/BridgeWrapper.h"

#include <tinyxml2.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Kelvor;
using platform::sim::TwoBayEnclosureConfig;
using platform::sim::TwoBayModel;
using tw::test::eventually;

namespace {

/** One event of a document: class, code, DeviceID and parameters. */
struct Seen {
    int eventClass;
    int code;
    int deviceId;
    std::vector<int> params;

    bool operator==(const Seen& o) const
    {
        return eventClass == o.eventClass && code == o.code && deviceId == o.deviceId && params == o.params;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& e)
{
    out << "{" << e.eventClass << ", " << e.code << ", " << e.deviceId << ", [";
    for (int p : e.params)
        out << p << " ";
    return out << "]}";
}

std::vector<Seen> eventsOf(const std::string& text)
{
    tinyxml2::XMLDocument document;
    std::vector<Seen> events;
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return events;
    for (const auto* e = document.RootElement()->FirstChildElement("Event"); e; e = e->NextSiblingElement("Event")) {
        Seen seen{std::stoi(e->FirstChildElement("Class")->GetText()),
                  std::stoi(e->FirstChildElement("Code")->GetText()),
                  std::stoi(e->FirstChildElement("DeviceID")->GetText()),
                  {}};
        for (const auto* p = e->FirstChildElement("Params")->FirstChildElement("Param"); p;
             p = p->NextSiblingElement("Param"))
            seen.params.push_back(std::stoi(p->GetText()));
        events.push_back(seen);
    }
    return events;
}

bool contains(const std::vector<Seen>& events, const Seen& wanted)
{
    return std::find(events.begin(), events.end(), wanted) != events.end();
}

class TwoBayBridgeWrapperTest : public tw::test::TwoBayTest {
protected:
    ~TwoBayBridgeWrapperTest() override
    {
        for (auto& wrapper : started)
            wrapper->stop();
    }

    std::shared_ptr<platform::sim::TwoBayEnclosure> plugSerial(const std::string& serial,
                                                               TwoBayModel model = TwoBayModel::Alder)
    {
        TwoBayEnclosureConfig config;
        config.serial = serial;
        config.model = model;
        return plug(config);
    }
    template <class Wrapper = Alder::BridgeWrapperPrivate> Wrapper& start()
    {
        auto wrapper = std::make_unique<Wrapper>();
        Wrapper& made = *wrapper;
        EXPECT_TRUE(made.start());
        started.push_back(std::move(wrapper));
        return made;
    }
    static std::string arrayInfo(AbstractBridgeWrapperPrivate& wrapper, const char* type)
    {
        char* out = nullptr;
        wrapper.getArrayInfo(type, &out);
        return tw::test::taken(out);
    }
    static std::string events(AbstractBridgeWrapperPrivate& wrapper)
    {
        char* out = nullptr;
        wrapper.getEvent(&out);
        return tw::test::taken(out);
    }
    /** Waits (real time, bounded) for what another thread of the wrapper does. */
    std::vector<std::unique_ptr<Abstract2BayBridgeWrapperPrivate>> started;
};

TEST_F(TwoBayBridgeWrapperTest, ListsItsModelsEnclosuresWithIdsInSerialOrder)
{
    plugSerial("TB-B");
    auto first = plugSerial("TB-A");
    plugSerial("TB-C", TwoBayModel::Birch);
    auto& alder = start();
    auto& birch = start<Birch::BridgeWrapperPrivate>();

    // Every enclosure present at start is prepared when start returns.
    EXPECT_EQ(alder.adaptersList().size(), 2u);
    EXPECT_EQ(alder.findAdapterID("TB-A"), 1);
    EXPECT_EQ(alder.findAdapterID("TB-B"), 2);
    EXPECT_EQ(alder.findAdapterID("TB-C"), 0);
    const std::string list = arrayInfo(alder, "Adapter");
    EXPECT_NE(list.find("<Serial>TB-A</Serial><SubDevice>128</SubDevice>"), std::string::npos) << list;
    EXPECT_NE(list.find("<Serial>TB-B</Serial>"), std::string::npos) << list;
    EXPECT_EQ(list.find("TB-C"), std::string::npos) << list;
    EXPECT_NE(arrayInfo(birch, "Adapter").find("<Serial>TB-C</Serial><SubDevice>130</SubDevice>"), std::string::npos);
    char* out = nullptr;
    EXPECT_TRUE(alder.getSingleInfo("Adapter", "TB-B", &out));
    EXPECT_NE(tw::test::taken(out).find("<ID>2</ID>"), std::string::npos);
    EXPECT_EQ(alder.getBridgeVersion(), std::string("1.0.0.0"));

    // Ids follow the cache's order as it changes.
    first->unplug();
    ASSERT_TRUE(eventually([&] { return alder.findAdapterID("TB-A") == 0; }));
    EXPECT_EQ(alder.findAdapterID("TB-B"), 1);
}

TEST_F(TwoBayBridgeWrapperTest, HotPlugAddsNewEnclosuresAndDropsGoneAndClosedOnes)
{
    auto a = plugSerial("TB-A");
    auto& wrapper = start();

    auto b = plugSerial("TB-B");
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("TB-B") != nullptr; }));
    const std::wstring pathOfB = wrapper.findAdapterPtr("TB-B")->getHIDPath();

    // The same serial again on another port changes nothing; arrivals are handled in order, so
    // once TB-C is in, the second TB-B has been seen.
    plugSerial("TB-B");
    auto c = plugSerial("TB-C");
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("TB-C") != nullptr; }));
    EXPECT_EQ(wrapper.findAdapterPtr("TB-B")->getHIDPath(), pathOfB);
    EXPECT_EQ(wrapper.adaptersList().size(), 3u);

    // A removal drops the enclosure that went and any other whose device is closed, and
    // releases them.
    const auto adapterOfA = wrapper.findAdapterPtr("TB-A");
    const auto adapterOfC = wrapper.findAdapterPtr("TB-C");
    adapterOfA->safeRelease();
    c->unplug();
    ASSERT_TRUE(eventually([&] { return wrapper.findAdapterPtr("TB-C") == nullptr; }));
    EXPECT_EQ(wrapper.findAdapterPtr("TB-A"), nullptr);
    EXPECT_NE(wrapper.findAdapterPtr("TB-B"), nullptr);
    EXPECT_TRUE(eventually([&] { return !adapterOfC->isHIDOpen(); })) << "released after it left the cache";

    // Stop releases the rest and empties the cache.
    const auto adapterOfB = wrapper.findAdapterPtr("TB-B");
    EXPECT_TRUE(wrapper.stop());
    EXPECT_TRUE(wrapper.adaptersList().empty());
    EXPECT_FALSE(adapterOfB->isHIDOpen());
    EXPECT_EQ(events(wrapper), "<Events/>") << "nothing selected, nothing seen";
}

TEST_F(TwoBayBridgeWrapperTest, RequestsItCannotAnswerLeaveTheAnswerUntouchedAndTheDeviceAlone)
{
    auto enclosure = plugSerial("TB-A");
    auto& wrapper = start();
    char* out = nullptr;

    wrapper.getArrayInfo("adapter", &out);
    EXPECT_EQ(out, nullptr) << "types are matched exactly";
    EXPECT_FALSE(wrapper.getSingleInfo("Schedule", "1", &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(wrapper.sendCommand(nullptr), 6);

    // Nothing selected, or a serial that is not cached: 13, and no request reaches a device.
    enclosure->clearRequests();
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 13);
    EXPECT_FALSE(wrapper.selectAdapter("TB-X"));
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 13);
    EXPECT_EQ(wrapper.sendCommandWithoutDelay("<Rescan/>"), 13);
    wrapper.getCondition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>", &out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(arrayInfo(wrapper, "PD"), "<PDs/>") << "documents of a missing adapter";
    EXPECT_EQ(events(wrapper), "<Events/>");
    EXPECT_TRUE(enclosure->requests().empty());

    // Ids: decimal, the low 8 bits count; one that is no number answers nothing.
    ASSERT_TRUE(wrapper.selectAdapter("TB-A"));
    EXPECT_FALSE(wrapper.getSingleInfo("PD", "abc", &out));
    EXPECT_FALSE(wrapper.getSingleInfo("PD", "99999999999999999999", &out));
    EXPECT_FALSE(wrapper.getSingleInfo("PD", nullptr, &out));
    EXPECT_EQ(out, nullptr);
    ASSERT_TRUE(wrapper.getSingleInfo("PD", " 1", &out));
    const std::string firstDisk = tw::test::taken(out);
    EXPECT_NE(firstDisk.find("<ID>1</ID>"), std::string::npos) << firstDisk;
    ASSERT_TRUE(wrapper.getSingleInfo("PD", "257", &out));
    EXPECT_EQ(tw::test::taken(out), firstDisk);
}

TEST_F(TwoBayBridgeWrapperTest, OnlyACommandTheDeviceDoesNotReportIsRecordedAtOnce)
{
    auto enclosure = plugSerial("TB-A");
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter("TB-A"));
    const auto adapter = wrapper.findAdapterPtr("TB-A");
    events(wrapper);

    enclosure->setFanState(0, 1);
    ASSERT_TRUE(reportsDelivered(enclosure));
    ASSERT_TRUE(adapter->containsInputReports());
    // A failed command, and one whose outcome the device reports itself, take nothing.
    EXPECT_EQ(wrapper.sendCommand("<ModifyPackageVD><ID>2</ID><RAID>0</RAID></ModifyPackageVD>"), 7);
    EXPECT_EQ(wrapper.sendCommand("<CancelRAIDRequest/>"), 0);
    EXPECT_TRUE(adapter->containsInputReports());
    EXPECT_EQ(wrapper.sendCommandWithoutDelay("<Rescan/>"), 0);
    EXPECT_TRUE(adapter->containsInputReports());
    // A successful rescan records at once: the waiting report is taken.
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 0);
    EXPECT_FALSE(adapter->containsInputReports());
    EXPECT_EQ(adapter->getFanStates(true).at(0), 1);
    EXPECT_TRUE(contains(eventsOf(events(wrapper)), {15, 4, 0, {}})) << "the fan failure";
}

TEST_F(TwoBayBridgeWrapperTest, ADiskGoingOfflineShowsInTheEventsAfterTheNextRefresh)
{
    auto enclosure = plugSerial("TB-A");
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter("TB-A"));
    const auto adapter = wrapper.findAdapterPtr("TB-A");
    EXPECT_EQ(events(wrapper), "<Events/>") << "the first fetch is the baseline";

    enclosure->setBayState(0, 1);
    ASSERT_TRUE(reportsDelivered(enclosure));
    // The refresh takes the report a second later, without anyone asking for events.
    clock.clock().advance(std::chrono::seconds(1));
    ASSERT_TRUE(eventually([&] { return !adapter->containsInputReports(); }));
    const std::string document = events(wrapper);
    EXPECT_TRUE(contains(eventsOf(document), {2, 0, 1, {}})) << document;
    EXPECT_NE(document.find("<CodeDescription>HD_OFFLINE</CodeDescription>"), std::string::npos);
    EXPECT_NE(document.find("<AdapterID>1</AdapterID>"), std::string::npos);
    EXPECT_EQ(events(wrapper), "<Events/>") << "reported once";
}

TEST_F(TwoBayBridgeWrapperTest, ARAIDChangeThroughTheRAIDButtonReportsEachStep)
{
    auto enclosure = plugSerial("TB-A"); // RAID 1 on two disks
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter("TB-A"));
    events(wrapper);

    ASSERT_EQ(wrapper.sendCommand("<ModifyPackageVD><ID>1</ID><RAID>255</RAID></ModifyPackageVD>"), 0);
    EXPECT_EQ(enclosure->acknowledge(), 1) << "waiting for the button";
    ASSERT_TRUE(reportsDelivered(enclosure));
    // To JBOD (255) from RAID 1, one drive before and two after.
    EXPECT_EQ(eventsOf(events(wrapper)), (std::vector<Seen>{{12, 256, 255, {1, 1, 2}}}));

    enclosure->pressRaidButton(std::chrono::seconds(10));
    ASSERT_TRUE(reportsDelivered(enclosure));
    // Acknowledged, asked by this program, then the array is read again. (The adapter's feature
    // set changes too: no suspend while the device builds the new array.)
    const std::vector<Seen> acknowledged = eventsOf(events(wrapper));
    ASSERT_GE(acknowledged.size(), 2u);
    EXPECT_EQ(acknowledged[0], (Seen{12, 257, 255, {1, 1, 2, 1, 0}}));
    EXPECT_EQ(acknowledged[1], (Seen{129, 1, 1, {}}));

    // The enclosure builds the new array, then ends the acknowledgement.
    clock.clock().advance(std::chrono::seconds(10));
    enclosure->settle();
    ASSERT_TRUE(reportsDelivered(enclosure));
    const std::vector<Seen> finished = eventsOf(events(wrapper));
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.front(), (Seen{12, 260, 255, {1, 1, 2}}));
    EXPECT_TRUE(contains(finished, {1, 256, 1, {255}})) << "VD_MODIFY in JBOD";
    EXPECT_EQ(wrapper.findAdapterPtr("TB-A")->getBaseRAID(true), JBOD);
}

// An enclosure may report a change done a while before its RAID byte stops reading 0xE5
// (initialising). Nothing waits for it: the change's end is told at the next fetch, beside a disk
// and a fan that fail meanwhile, and the cache keeps the layout the read-back left, the one
// before, as no layout was named.
TEST_F(TwoBayBridgeWrapperTest, AChangeWhoseLayoutTheEnclosureNamesLateIsToldAtOnce)
{
    TwoBayEnclosureConfig config;
    config.serial = "TB-WAIT";
    config.layoutShownAfterDone = std::chrono::seconds(60);
    auto enclosure = plug(config); // RAID 1 on two disks
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter("TB-WAIT"));
    const auto adapter = wrapper.findAdapterPtr("TB-WAIT");
    events(wrapper);
    ASSERT_EQ(wrapper.sendCommand("<ModifyPackageVD><ID>1</ID><RAID>0</RAID></ModifyPackageVD>"), 0);
    ASSERT_TRUE(reportsDelivered(enclosure));
    events(wrapper);
    enclosure->pressRaidButton(std::chrono::seconds(10));
    ASSERT_TRUE(reportsDelivered(enclosure));
    events(wrapper);
    clock.clock().advance(std::chrono::seconds(10));
    enclosure->settle();
    ASSERT_EQ(enclosure->acknowledge(), 0) << "the enclosure says the change is done";
    ASSERT_EQ(enclosure->raidByte(), 0xE5) << "while its RAID byte says it initialises";
    enclosure->setFanState(0, 1);
    enclosure->setBayState(1, 1);
    ASSERT_TRUE(reportsDelivered(enclosure));

    const std::vector<Seen> told = eventsOf(events(wrapper));
    EXPECT_TRUE(contains(told, {12, 260, 0, {1, 1, 1}})) << "FINISHED";
    EXPECT_TRUE(contains(told, {15, 4, 0, {}})) << "the fan failure";
    EXPECT_TRUE(contains(told, {2, 0, 2, {}})) << "the disk going offline";
    EXPECT_EQ(adapter->getBaseRAID(true), RAID1);
}

TEST_F(TwoBayBridgeWrapperTest, EventsAreFetchedBesideTheRefreshAndTheHotPlugThreads)
{
    auto enclosure = plugSerial("TB-A");
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter("TB-A"));

    // The refresh runs each time the clock passes a second; the device keeps reporting, another
    // enclosure comes and goes, and the GUI side fetches events and sends commands meanwhile.
    std::atomic<bool> done{false};
    std::atomic<bool> reported{false};
    std::thread device([&] {
        for (int i = 1; i <= 300; ++i) {
            enclosure->setFanState(0, static_cast<uint8_t>(i % 2));
            std::this_thread::yield();
        }
        reported = true;
    });
    std::thread plugging([&] {
        for (int i = 0; i < 5 && !done; ++i) {
            auto other = plugSerial("TB-B" + std::to_string(i));
            other->unplug();
        }
    });
    size_t fanEvents = 0;
    for (int i = 0; i < 200 || !reported; ++i) {
        for (const Seen& e : eventsOf(events(wrapper)))
            fanEvents += e.eventClass == 15;
        if (i % 5 == 0)
            clock.clock().advance(std::chrono::seconds(1));
        if (i % 10 == 0) {
            EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 0);
        }
        std::this_thread::yield();
    }
    done = true;
    device.join();
    plugging.join();
    ASSERT_TRUE(reportsDelivered(enclosure));
    for (const Seen& e : eventsOf(events(wrapper)))
        fanEvents += e.eventClass == 15;
    EXPECT_GT(fanEvents, 0u);
}

// The Alder model, whose adapter for the second enclosure listed waits for the test.
class GatedModel : public Alder::BridgeWrapperPrivate {
public:
    Adapter makeNewAdapter(const std::wstring& path) const override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (++m_made == 2) {
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_open; });
        }
        return Alder::BridgeWrapperPrivate::makeNewAdapter(path);
    }
    void waitForSecond() const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_made >= 2; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_made = 0;
    bool m_open = false;
};

TEST_F(TwoBayBridgeWrapperTest, LookupsWaitForTheWholeStartUpListing)
{
    plugSerial("TB-A");
    plugSerial("TB-B");
    GatedModel model;
    auto started = std::async(std::launch::async, [&] { return model.start(); });
    model.waitForSecond();
    // The first enclosure is prepared, the second not yet: a lookup meanwhile waits for both.
    auto listed = std::async(std::launch::async, [&] { return model.adaptersList().size(); });
    EXPECT_EQ(listed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    model.open();
    EXPECT_TRUE(started.get());
    EXPECT_EQ(listed.get(), 2u);
    EXPECT_TRUE(model.stop());
}

// A model whose adapters cannot be made: the listing at start fails.
class FailingModel : public Abstract2BayBridgeWrapperPrivate {
public:
    FailingModel()
        : Abstract2BayBridgeWrapperPrivate(tw::test::testConstants(),
                                           std::make_unique<Abstract2BayXMLGenerator>(tw::test::testConstants()),
                                           std::make_unique<Abstract2BayCommandExecutor>(tw::test::testConstants()),
                                           std::make_unique<Abstract2BayConditionExecutor>(tw::test::testConstants()),
                                           std::make_unique<Abstract2BayEventAggregator>(tw::test::testConstants()))
    {
    }
    Adapter makeNewAdapter(const std::wstring&) const override { throw std::runtime_error("out of handles"); }
};

TEST_F(TwoBayBridgeWrapperTest, AListingThatFailsEndsStartWithFalseNotAnException)
{
    plugSerial("TB-A");
    FailingModel model;
    EXPECT_FALSE(model.start());
    EXPECT_TRUE(model.adaptersList().empty());
    EXPECT_EQ(arrayInfo(model, "Adapter"), "<Adapters/>");
    EXPECT_TRUE(model.stop());

    Abstract2BayBridgeWrapperPrivate withoutConstants(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(withoutConstants.start());
    EXPECT_EQ(withoutConstants.sendCommand("<Rescan/>"), 6);
    EXPECT_EQ(arrayInfo(withoutConstants, "Adapter"), "");
    EXPECT_TRUE(withoutConstants.stop());
}

} // namespace
