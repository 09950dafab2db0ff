// The controller family's wrapper over the scripted bridge library.

#include "fake_qlbridge/FakeQlBridge.h"

#include "Eventually.h"
#include "ManualClockScope.h"

#include "devices/core/UniversalAdapterWrapper.h"
#include "devices/core/quillet/BridgeWrapper.h"
#include "sim/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>

using namespace Kelvor;
using fakeqlbridge::Adapter;

namespace {

fakeqlbridge::Adapter controller(const std::string& id, const std::string& subDevice, std::optional<std::string> serial)
{
    Adapter adapter;
    adapter.id = id;
    adapter.subDevice = subDevice;
    adapter.serial = std::move(serial);
    return adapter;
}

std::string listed(const std::string& id, const std::string& subDevice, const std::string& serial)
{
    return "<Adapter><Alias>Box" + id + "</Alias><ID>" + id + "</ID><MaxPD>8</MaxPD><SubDevice>" + subDevice +
           "</SubDevice><Serial>" + serial + "</Serial></Adapter>";
}

std::string flags(bool lowPower, bool large)
{
    auto f = [](const char* name, bool on) {
        return std::string("<") + name + ">" + (on ? "1" : "0") + "</" + name + ">";
    };
    return f("LowPowerMode", lowPower) + f("SupportAlias", large) + f("SupportAudibleAlarm", large) +
           f("SupportAutoRebuild", true) + f("SupportMute", true) + f("SupportNXPFirmwareUpdate", large) +
           f("SupportPerformanceControl", true) + f("SupportLowPowerMode", true) +
           f("SupportRAIDFirmwareUpdate", true) + f("SupportSMARTStatus", true) + f("SupportUSBConnectionType", large) +
           f("SupportEncryption", false) + f("SupportOEMCommandImmediatelyExecuting", false);
}

constexpr std::chrono::milliseconds kTimeOut{8000};
constexpr std::chrono::milliseconds kProbePeriod{30000};

class QuilletWrapper : public ::testing::Test {
protected:
    void SetUp() override { fakeqlbridge::reset(); }

    /** The controller of that serial stops answering: each request to it runs out its time-out. */
    static void stop(const std::string& serial) { fakeqlbridge::setAnswering(serial, false); }

    static std::string take(char* answer)
    {
        const std::string text = answer ? answer : "(none)";
        UniversalAdapterWrapper::FreeData(answer);
        return text;
    }

    std::string list()
    {
        char* answer = nullptr;
        wrapper.getArrayInfo("Adapter", &answer);
        return take(answer);
    }

    std::string single(const char* type, const char* id, bool* result = nullptr)
    {
        char* answer = nullptr;
        const bool ok = wrapper.getSingleInfo(type, id, &answer);
        if (result) {
            *result = ok;
        }
        return take(answer);
    }

    std::string event()
    {
        char* answer = nullptr;
        wrapper.getEvent(&answer);
        return take(answer);
    }

    // What the universal wrapper asks of the family on every refresh.
    void refresh()
    {
        wrapper.sendCommand("<Rescan/>");
        list();
    }

    static std::vector<fakeqlbridge::Call> callsOf(const std::string& function)
    {
        std::vector<fakeqlbridge::Call> found;
        for (const auto& call : fakeqlbridge::calls()) {
            if (call.function == function) {
                found.push_back(call);
            }
        }
        return found;
    }

    tw::test::ManualClockScope time;
    Quillet::BridgeWrapper wrapper;
};

TEST_F(QuilletWrapper, ListsControllersBySerialAndMakesUpMissingSerials)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AB12"), controller("1", "1", ""), controller("2", "5", "X9"),
                               controller("3", "2", std::nullopt)});
    EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AB12") + listed("1", "1", "QLET1") + listed("3", "2", "QLET3") +
                          "</Adapters>");

    EXPECT_EQ(single("Adapter", "QLET1"),
              "<Adapter><ID>1</ID><Serial>QLET1</Serial><SubDevice>1</SubDevice>" + flags(false, false) + "</Adapter>");
    EXPECT_EQ(single("Adapter", "QLET3"),
              "<Adapter><ID>3</ID><SubDevice>2</SubDevice><Serial>QLET3</Serial>" + flags(false, false) + "</Adapter>");

    // SubDevice 5 is not a controller enclosure: its serial selects nothing and its record is not read.
    fakeqlbridge::clearCalls();
    bool ok = true;
    EXPECT_EQ(single("Adapter", "X9", &ok), "<Adapter/>");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(callsOf("getSingleInfo").empty());
    EXPECT_FALSE(wrapper.selectAdapter("X9"));

    EXPECT_TRUE(wrapper.selectAdapter("QLET1"));
    EXPECT_EQ(fakeqlbridge::selected(), "1");
}

TEST_F(QuilletWrapper, LeavesOutAdaptersWhoseRecordsCannotBeRead)
{
    fakeqlbridge::setAdapterListOverride("<Adapters><Adapter><ID>0</ID></Adapter><Adapter><ID>-1</ID></Adapter>"
                                         "<Adapter><ID>x</ID></Adapter><Adapter><ID/></Adapter><Adapter/></Adapters>");
    fakeqlbridge::setAdapters({controller("0", "", "E"), controller("-1", "1", "N"), controller("x", "1", "T")});
    EXPECT_EQ(list(), "<Adapters/>");

    fakeqlbridge::setAdapterListOverride("<Adapters><Adapter>");
    EXPECT_EQ(list(), "(none)");
    fakeqlbridge::setAdapterListOverride(std::string("<Other/>"));
    EXPECT_EQ(list(), "(none)");
}

TEST_F(QuilletWrapper, CapabilityFlagsFollowTheSubDevice)
{
    for (const char* subDevice : {"1", "2", "3", "4"}) {
        fakeqlbridge::reset();
        fakeqlbridge::setAdapters({controller("0", subDevice, "SER")});
        list();
        const bool large = subDevice[0] >= '3';
        EXPECT_EQ(single("Adapter", "SER"), "<Adapter><ID>0</ID><Serial>SER</Serial><SubDevice>" +
                                                std::string(subDevice) + "</SubDevice>" + flags(false, large) +
                                                "</Adapter>")
            << subDevice;

        ASSERT_TRUE(wrapper.selectAdapter("SER"));
        fakeqlbridge::setSingleAnswer("PackageVD", "<PackageVD><ID>{id}</ID></PackageVD>", false);
        const std::string vd = single("PackageVD", "2");
        EXPECT_EQ(vd.find("<SupportVDInitializedState>"), vd.rfind("<SupportVDInitializedState>"));
        EXPECT_NE(vd.find(std::string("<SupportVDCache>1</SupportVDCache><SupportVDInitializedState>") +
                          (large ? "1" : "0") + "</SupportVDInitializedState></PackageVD>"),
                  std::string::npos)
            << subDevice << " " << vd;
    }
}

TEST_F(QuilletWrapper, RecordsOfDisksAndArraysCarryTheirFlags)
{
    fakeqlbridge::setAdapters({controller("0", "3", "SER")});
    ASSERT_TRUE(wrapper.selectAdapter("SER"));

    fakeqlbridge::setSingleAnswer("PD", "<PD><ID>{id}</ID></PD>", false);
    bool ok = false;
    EXPECT_EQ(single("PD", "4", &ok),
              "<PD><ID>4</ID><SupportBGAControl>1</SupportBGAControl><SupportBGAPercentage>1</SupportBGAPercentage>"
              "<SupportMediaPatrol>1</SupportMediaPatrol><SupportMigration>1</SupportMigration>"
              "<SupportPerformanceControl>1</SupportPerformanceControl><SupportSMARTStatus>1</SupportSMARTStatus>"
              "<SupportSpare>1</SupportSpare></PD>");
    EXPECT_TRUE(ok);

    fakeqlbridge::setSingleAnswer("PackageVD", "<PackageVD><ID>{id}</ID></PackageVD>", true);
    EXPECT_EQ(
        single("PackageVD", "1"),
        "<PackageVD><ID>1</ID><SupportAddSpareDrive>1</SupportAddSpareDrive><SupportBGAControl>1</SupportBGAControl>"
        "<SupportBGAPercentage>1</SupportBGAPercentage><SupportConsistencyCheckAndFixArray>1</"
        "SupportConsistencyCheckAndFixArray><SupportConsistencyCheckArray>1</SupportConsistencyCheckArray>"
        "<SupportDeleteArray>1</SupportDeleteArray><SupportDiskBlock>1</SupportDiskBlock><SupportInitialization>1</"
        "SupportInitialization><SupportPDCache>1</SupportPDCache><SupportRebuild>1</SupportRebuild>"
        "<SupportStripeSize>1</SupportStripeSize><SupportMigration>1</SupportMigration><SupportName>1</"
        "SupportName><SupportVDCache>1</SupportVDCache><SupportVDInitializedState>1</SupportVDInitializedState>"
        "</PackageVD>");

    // A record the library cannot give: its result passes, without an answer.
    fakeqlbridge::setSingleAnswer("PD", "<Error/>", true);
    EXPECT_EQ(single("PD", "9", &ok), "(none)");
    EXPECT_TRUE(ok);
    fakeqlbridge::setSingleAnswer("PD", std::nullopt, false);
    EXPECT_EQ(single("PD", "9", &ok), "(none)");
    EXPECT_FALSE(ok);
}

TEST_F(QuilletWrapper, LowPowerComesFromTheOEMStatus)
{
    struct Case {
        std::optional<std::string> oemId;
        const char* expected;
    };
    for (const Case& c : {Case{"0", "0"}, Case{"1", "1"}, Case{"7", "1"}, Case{std::nullopt, "0"}, Case{"", "0"}}) {
        fakeqlbridge::reset();
        Adapter adapter = controller("0", "3", "SER");
        adapter.oemId = c.oemId;
        fakeqlbridge::setAdapters({adapter});
        list();
        const std::string record = single("Adapter", "SER");
        EXPECT_NE(record.find(std::string("<LowPowerMode>") + c.expected + "</LowPowerMode>"), std::string::npos)
            << c.oemId.value_or("(missing)");
    }
    const auto conditions = callsOf("getCondition");
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].args, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>");
    EXPECT_EQ(conditions[0].selected, "0");
}

TEST_F(QuilletWrapper, AfterListingTheLibrarySelectionIsTheWrappersAgain)
{
    fakeqlbridge::setAdapters({controller("0", "3", "A"), controller("1", "3", "B"), controller("2", "4", "C")});
    list();
    EXPECT_EQ(fakeqlbridge::selected(), "2"); // no selection: the last adapter asked
    ASSERT_TRUE(wrapper.selectAdapter("B"));
    list();
    EXPECT_EQ(fakeqlbridge::selected(), "1");
}

TEST_F(QuilletWrapper, BuzzerOfAnUnknownSerialAsksForIndexMinusOne)
{
    fakeqlbridge::setAdapters({controller("0", "3", "A"), controller("1", "3", "B")});
    fakeqlbridge::setSingleAnswer("Buzzer", "<Buzzer><ID>{id}</ID></Buzzer>", true);
    list();
    EXPECT_EQ(single("Buzzer", "B"), "<Buzzer><ID>1</ID></Buzzer>");
    EXPECT_EQ(single("Buzzer", "nobody"), "<Buzzer><ID>-1</ID></Buzzer>");
}

TEST_F(QuilletWrapper, OtherRequestsGoToTheLibraryUnchanged)
{
    fakeqlbridge::setAdapters({controller("0", "3", "A")});
    ASSERT_TRUE(wrapper.selectAdapter("A"));
    fakeqlbridge::setSingleAnswer("UpdateProcess", "<UpdateProcess><Percent>40</Percent></UpdateProcess>", true);
    fakeqlbridge::setSingleAnswer("Schedule", "<Schedule><ID>{id}</ID></Schedule>", false);
    fakeqlbridge::setSingleAnswer("VDDistribution", "<VDDistribution><ID>{id}</ID></VDDistribution>", true);
    fakeqlbridge::setArrayAnswer("PD", "<PDs><PD><ID>0</ID></PD></PDs>");
    fakeqlbridge::setConditionAnswer(std::string("<GetCreateTarget><Size>5</Size></GetCreateTarget>"));
    fakeqlbridge::setCommandStatus(9);

    bool ok = false;
    EXPECT_EQ(single("UpdateProcess", "0", &ok), "<UpdateProcess><Percent>40</Percent></UpdateProcess>");
    EXPECT_TRUE(ok);
    EXPECT_EQ(single("Schedule", "3", &ok), "<Schedule><ID>3</ID></Schedule>");
    EXPECT_FALSE(ok);
    EXPECT_EQ(single("VDDistribution", "2"), "<VDDistribution><ID>2</ID></VDDistribution>");
    char* answer = nullptr;
    wrapper.getArrayInfo("PD", &answer);
    EXPECT_EQ(take(answer), "<PDs><PD><ID>0</ID></PD></PDs>");
    answer = nullptr;
    wrapper.getCondition("<GetCreateTarget/>", &answer);
    EXPECT_EQ(take(answer), "<GetCreateTarget><Size>5</Size></GetCreateTarget>");
    EXPECT_EQ(wrapper.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 9);
    EXPECT_EQ(wrapper.sendCommandWthoutDelay("<DeletePackageVD><ID>1</ID></DeletePackageVD>"), 9);
    EXPECT_EQ(wrapper.sendCommand(nullptr), 6);
    EXPECT_STREQ(wrapper.getBridgeVersion(), "1.0.0.38");
    EXPECT_TRUE(wrapper.start());
    EXPECT_TRUE(wrapper.stop());
}

TEST_F(QuilletWrapper, AnswersAreCopiesThatOutliveTheLibrarysNextCall)
{
    Adapter adapter = controller("0", "3", "A");
    adapter.events = "<Events><Event><Index>5</Index></Event></Events>";
    fakeqlbridge::setAdapters({adapter});
    fakeqlbridge::setArrayAnswer("PD", "<PDs/>");
    ASSERT_TRUE(wrapper.selectAdapter("A"));

    char* events = nullptr;
    wrapper.getEvent(&events);
    char* pds = nullptr;
    wrapper.getArrayInfo("PD", &pds);
    ASSERT_NE(events, nullptr);
    ASSERT_NE(pds, nullptr);
    EXPECT_NE(events, fakeqlbridge::answerBuffer());
    // The library's buffer now holds something else; the wrapper's answers do not.
    wrapper.getBridgeVersion();
    list();
    EXPECT_STREQ(events, "<Events><Event><Index>5</Index></Event></Events>");
    EXPECT_STREQ(pds, "<PDs/>");
    UniversalAdapterWrapper::FreeData(events);
    UniversalAdapterWrapper::FreeData(pds);
}

// A rescan renumbers the controllers: the selection follows its serial, never its old index.
TEST_F(QuilletWrapper, CommandsFollowTheSelectedEnclosureAcrossARescan)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));

    // A controller that came before it moves it to index 2.
    fakeqlbridge::setAdaptersOnRescan(
        {controller("0", "3", "NEW"), controller("1", "3", "AAA"), controller("2", "4", "BBB")});
    refresh();
    fakeqlbridge::clearCalls();
    EXPECT_EQ(wrapper.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    ASSERT_EQ(callsOf("sendCommand").size(), 1u);
    EXPECT_EQ(callsOf("sendCommand")[0].selected, "2");

    // Gone: nothing that addresses the current adapter reaches the library.
    fakeqlbridge::setAdaptersOnRescan({controller("0", "3", "NEW"), controller("1", "3", "AAA")});
    refresh();
    fakeqlbridge::clearCalls();
    fakeqlbridge::setSingleAnswer("PD", "<PD/>", true);
    fakeqlbridge::setArrayAnswer("PD", "<PDs/>");
    fakeqlbridge::setConditionAnswer(std::string("<GetCreateTarget/>"));
    EXPECT_EQ(wrapper.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
    EXPECT_EQ(wrapper.sendCommandWthoutDelay("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
    // No events of a controller that is gone, and a list for the plug-out that follows.
    EXPECT_EQ(event(), "<Events/>");
    EXPECT_EQ(single("PD", "0"), "(none)");
    char* answer = nullptr;
    wrapper.getArrayInfo("PD", &answer);
    wrapper.getCondition("<GetCreateTarget/>", &answer);
    EXPECT_EQ(answer, nullptr);
    EXPECT_TRUE(fakeqlbridge::calls().empty());
    // The rescan itself still reaches the library.
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 0);
    EXPECT_EQ(callsOf("sendCommand").size(), 1u);

    // Back at yet another index: the same enclosure is addressed again.
    fakeqlbridge::setAdaptersOnRescan({controller("0", "4", "BBB"), controller("1", "3", "AAA")});
    refresh();
    fakeqlbridge::clearCalls();
    EXPECT_EQ(wrapper.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    EXPECT_EQ(callsOf("sendCommand")[0].selected, "0");
}

// A controller that stops answering: the call that meets it waits one request's time-out, and the
// rest of that call and every later call send it nothing, their requests to it failing at once as
// an unanswered request fails (the library's answer for it is passed on), while the other
// controller is asked as before.
TEST_F(QuilletWrapper, ACallThatRanOutTheTimeOutIsTheLastWaitForTheController)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    stop("BBB");

    const auto since = time.clock().threadNow();
    EXPECT_EQ(event(), "<Events/>");
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut);

    const uint64_t sent = fakeqlbridge::requestsSent("BBB");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(event(), "<Events/>");
        bool ok = true;
        EXPECT_EQ(single("PD", "0", &ok), "(none)");
        EXPECT_FALSE(ok);
        EXPECT_EQ(wrapper.sendCommand("<SetPDConfig><ID>0</ID></SetPDConfig>"), 1);
        ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    }
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent) << "nothing reaches the stopped controller";
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut) << "one time-out in all";

    const uint64_t sentToTheOther = fakeqlbridge::requestsSent("AAA");
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    fakeqlbridge::clearCalls();
    event();
    EXPECT_EQ(callsOf("getEvent").size(), 1u);
    EXPECT_GT(fakeqlbridge::requestsSent("AAA"), sentToTheOther) << "the other controller is asked";
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut);
}

// Within one call, a controller that left a request unanswered is sent nothing more: the listing,
// which reads every controller's settings, its record and its low-power status, waits for it once.
TEST_F(QuilletWrapper, AListingThatWaitedForAControllerAsksItNothingMore)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    stop("BBB");
    const uint64_t sent = fakeqlbridge::requestsSent("BBB");
    const auto since = time.clock().threadNow();
    list();
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut);
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent + 1) << "the list's read of its settings, and nothing more";
}

// A scan asks every controller; one known not to answer is sent nothing and the library leaves it
// out. Its probe goes with the first scan a probe period after its request went unanswered: the scan
// sends it the request without waiting for it, so the controller, silent still, costs that scan
// nothing and is probed again a period later; once it has answered its probe, it is silent no more
// and the next scan lists it again.
TEST_F(QuilletWrapper, TheProbeAsksASilentControllerAgainAPeriodLater)
{
    const std::vector<Adapter> both{controller("0", "3", "AAA"), controller("1", "4", "BBB")};
    fakeqlbridge::setAdapters(both);
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    const std::string listing = list();
    stop("BBB");
    const auto stopped = time.clock().threadNow();
    refresh();
    EXPECT_EQ(time.clock().threadNow() - stopped, kTimeOut) << "the scan met it";
    EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AAA") + "</Adapters>");

    // Answering again, but still known silent: the scans send it nothing.
    const uint64_t sent = fakeqlbridge::requestsSent("BBB");
    for (int round = 0; round < 2; ++round) {
        fakeqlbridge::setAdaptersOnRescan(both);
        time.clock().advance(kProbePeriod / 4);
        refresh();
        EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AAA") + "</Adapters>");
    }
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent);

    // Silent again. A period after the request that went unanswered, the next scan probes it, and the
    // scans of the period after that send it nothing; and so on while it stays silent.
    Adapter silent = controller("1", "4", "BBB");
    silent.answering = false;
    for (int period = 1; period <= 3; ++period) {
        SCOPED_TRACE(period);
        fakeqlbridge::setAdaptersOnRescan({controller("0", "3", "AAA"), silent});
        time.clock().advance(kProbePeriod / 2);
        refresh();
        EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent + period) << "its probe";
        EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AAA") + "</Adapters>");
        fakeqlbridge::setAdaptersOnRescan({controller("0", "3", "AAA"), silent});
        time.clock().advance(kProbePeriod / 2);
        refresh();
        EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent + period) << "nothing until its next probe";
    }
    EXPECT_EQ(time.clock().threadNow() - stopped, kTimeOut) << "the scans waited for it once in all";

    // The next probe finds it answering: the scan after it lists it again, and it is asked as any
    // controller.
    fakeqlbridge::setAdaptersOnRescan(both);
    time.clock().advance(kProbePeriod / 2);
    refresh();
    EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AAA") + "</Adapters>") << "the scan that probed it";
    fakeqlbridge::setAdaptersOnRescan(both);
    refresh();
    EXPECT_EQ(list(), listing);
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_EQ(fakeqlbridge::selected(), "1");
    EXPECT_EQ(time.clock().threadNow() - stopped, kTimeOut);
}

// Only a scan probes: it only reads, so the probe's answer, which no one reads, loses nothing. A
// command sent as a probe would be carried out after its caller was told it failed, and an event
// read so would lose the events it took: a probe period after the current controller stopped, the
// calls for it other than a scan still send it nothing.
TEST_F(QuilletWrapper, OnlyAScanProbesASilentController)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    stop("BBB");
    EXPECT_EQ(event(), "<Events/>");
    const uint64_t sent = fakeqlbridge::requestsSent("BBB");

    time.clock().advance(kProbePeriod);
    EXPECT_EQ(wrapper.sendCommand("<SetPDConfig><ID>0</ID></SetPDConfig>"), 1);
    EXPECT_EQ(event(), "<Events/>");
    EXPECT_EQ(single("PD", "0"), "(none)");
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent) << "no probe";
    const auto since = time.clock().threadNow();
    refresh();
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent + 1) << "the scan's probe";
    EXPECT_EQ(time.clock().threadNow() - since, std::chrono::nanoseconds::zero());
}

TEST_F(QuilletWrapper, WithoutASelectionOnlyTheRescanReachesTheLibrary)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA")});
    EXPECT_EQ(wrapper.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
    EXPECT_FALSE(wrapper.selectAdapter("nobody"));
    EXPECT_EQ(wrapper.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
    EXPECT_EQ(wrapper.sendCommand("<Rescan/>"), 0);
    EXPECT_EQ(wrapper.sendCommand(" <Rescan></Rescan>"), 0);
    EXPECT_EQ(callsOf("sendCommand").size(), 2u);
}

// A list refresh is followed by one record request per adapter and a selection: each asks the
// library as it would at any other time. The record is read anew (here the enclosure changed since
// the listing read it), and the selection lists the adapters before it selects, following a
// renumbering that the listing did not see.
TEST_F(QuilletWrapper, TheRequestsRightAfterAListingAskTheLibraryAnew)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    list();
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "3", "BBB")});
    fakeqlbridge::clearCalls();
    const std::string record = single("Adapter", "BBB");
    EXPECT_EQ(callsOf("getSingleInfo").size(), 1u);
    EXPECT_NE(record.find("<SubDevice>3</SubDevice>"), std::string::npos) << record;

    list();
    fakeqlbridge::setAdapters({controller("0", "4", "BBB"), controller("1", "3", "AAA")});
    fakeqlbridge::clearCalls();
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_EQ(callsOf("getArrayInfo").size(), 1u) << "the selection lists the adapters";
    EXPECT_EQ(fakeqlbridge::selected(), "0") << "and selects the serial where the listing found it";
}

// The facade the program builds: eight families, the controller family over the library.
TEST(UniversalAdapterWrapperOverTheLibrary, ListsAndSelectsTheControllerEnclosureBySerial)
{
    fakeqlbridge::reset();
    fakeqlbridge::setAdapters({controller("0", "3", "ENC-77")});
    UniversalAdapterWrapper facade;
    char* answer = nullptr;
    facade.GetArrayInfo("Adapter", &answer);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, ("<Adapters>" + listed("0", "3", "ENC-77") + "</Adapters>").c_str());
    UniversalAdapterWrapper::FreeData(answer);

    ASSERT_TRUE(facade.SelectAdapter("ENC-77"));
    EXPECT_STREQ(facade.GetBridgeVersion(), "1.0.0.38");
    fakeqlbridge::setCommandStatus(0);
    EXPECT_EQ(facade.SendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    EXPECT_EQ(fakeqlbridge::calls().back().args, "<DeletePackageVD><ID>0</ID></DeletePackageVD>");
    EXPECT_EQ(fakeqlbridge::calls().back().selected, "0");

    // Every event poll refreshes the adapters: each family is scanned and listed.
    for (int poll = 1; poll <= 2; ++poll) {
        fakeqlbridge::clearCalls();
        answer = nullptr;
        facade.GetEvent(&answer);
        EXPECT_STREQ(answer, "<Events/>");
        UniversalAdapterWrapper::FreeData(answer);
        const auto calls = fakeqlbridge::calls();
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const fakeqlbridge::Call& call) {
                                    return call.function == "sendCommand" && call.args == "<Rescan/>";
                                }),
                  1)
            << "poll " << poll;
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const fakeqlbridge::Call& call) {
                                    return call.function == "getArrayInfo" && call.args == "Adapter";
                                }),
                  1)
            << "poll " << poll;
    }

    // A second enclosure appears: one plug-in event.
    fakeqlbridge::setAdaptersOnRescan({controller("0", "3", "ENC-77"), controller("1", "1", std::nullopt)});
    answer = nullptr;
    facade.GetEvent(&answer);
    ASSERT_NE(answer, nullptr);
    const std::string events = answer;
    UniversalAdapterWrapper::FreeData(answer);
    EXPECT_NE(events.find("<AdapterID>1</AdapterID><Serial>QLET1</Serial>"), std::string::npos) << events;
    EXPECT_NE(events.find("INTERNAL_BRIDGE_ADAPTER_PLUG_IN"), std::string::npos) << events;
}

} // namespace
