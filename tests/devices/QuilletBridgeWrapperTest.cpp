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

    // What the universal wrapper does on a refresh of the window's own (the periodic one, a
    // family's join); one the user asked for, or one after a device came or went, scans always.
    void refresh(bool asked = false)
    {
        wrapper.rescan(asked);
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
    EXPECT_EQ(event(), "(none)");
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

// A controller that stops answering, in the family: the call that waits a request's time-out for it
// and fails is the last wait; every later call for it is answered at once as a failed request
// would be, reaching nothing, while the other controller is asked as before. Without a current
// controller nothing is claimed.
TEST_F(QuilletWrapper, ACallThatRanOutTheTimeOutIsTheLastWaitForTheController)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    EXPECT_TRUE(wrapper.currentAdapterAnswers()) << "no current controller";
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_TRUE(wrapper.currentAdapterAnswers());
    const std::string record = single("Adapter", "BBB");
    stop("BBB");

    const auto since = time.clock().threadNow();
    EXPECT_EQ(event(), "<Events/>");
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut);
    EXPECT_FALSE(wrapper.currentAdapterAnswers());

    const uint64_t sent = fakeqlbridge::requestsSent("BBB");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(event(), "<Events/>");
        bool ok = true;
        EXPECT_EQ(single("PD", "0", &ok), "(none)");
        EXPECT_FALSE(ok);
        EXPECT_EQ(single("Adapter", "BBB", &ok), record) << "the record it had";
        EXPECT_TRUE(ok);
        EXPECT_EQ(wrapper.sendCommand("<SetPDConfig><ID>0</ID></SetPDConfig>"), 1);
        char* answer = nullptr;
        wrapper.getArrayInfo("PD", &answer);
        wrapper.getCondition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>", &answer);
        EXPECT_EQ(take(answer), "(none)");
        ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    }
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent) << "nothing reaches the stopped controller";
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut) << "one time-out in all";
    EXPECT_FALSE(wrapper.currentAdapterAnswers());

    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    EXPECT_TRUE(wrapper.currentAdapterAnswers());
    fakeqlbridge::clearCalls();
    event();
    EXPECT_EQ(callsOf("getEvent").size(), 1u) << "the other controller is asked";
}

// The probe asks a controller that does not answer one request a period after the call that waited
// for it, on a thread of its own, and again every period while it stays silent; the first answer
// ends the silence, and its record is read anew.
TEST_F(QuilletWrapper, TheProbeFindsAControllerAnsweringAgainWithinOnePeriod)
{
    fakeqlbridge::setAdapters({controller("0", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    single("Adapter", "BBB");
    stop("BBB");
    event();
    ASSERT_FALSE(wrapper.currentAdapterAnswers());
    fakeqlbridge::clearCalls();

    for (int period = 1; period <= 2; ++period) {
        time.clock().advance(kProbePeriod);
        ASSERT_TRUE(tw::test::eventually([&] { return callsOf("getCondition").size() == size_t(period); }));
        EXPECT_EQ(callsOf("getCondition").back().selected, "0");
        EXPECT_FALSE(wrapper.currentAdapterAnswers());
    }
    fakeqlbridge::setAdapters({controller("0", "3", "BBB")});
    time.clock().advance(kProbePeriod);
    ASSERT_TRUE(tw::test::eventually([&] { return wrapper.currentAdapterAnswers(); }));
    EXPECT_EQ(callsOf("getCondition").size(), 3u);
    EXPECT_NE(single("Adapter", "BBB").find("<SubDevice>3</SubDevice>"), std::string::npos) << "read anew";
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

// A refresh owed to another family's join makes no scan and lists the controllers once: the reads
// of each record and the selection that follow take what that listing read. Anything else that
// reaches the library ends that, and the records are read anew.
TEST_F(QuilletWrapper, AJoinsListingStandsForTheRecordsAndTheSelectionAfterIt)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    fakeqlbridge::clearCalls();
    wrapper.refreshWithoutScan();
    EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AAA") + listed("1", "4", "BBB") + "</Adapters>");
    EXPECT_EQ(single("Adapter", "BBB"),
              "<Adapter><ID>1</ID><Serial>BBB</Serial><SubDevice>4</SubDevice>" + flags(false, true) + "</Adapter>");
    single("Adapter", "AAA");
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_EQ(fakeqlbridge::selected(), "1");
    EXPECT_EQ(callsOf("sendCommand").size(), 0u) << "no scan";
    EXPECT_EQ(callsOf("getArrayInfo").size(), 1u) << "one listing";
    EXPECT_EQ(callsOf("getSingleInfo").size(), 2u) << "the listing's own reads of the records";

    event();
    fakeqlbridge::clearCalls();
    single("Adapter", "AAA");
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    EXPECT_EQ(callsOf("getSingleInfo").size(), 3u) << "the record, then the selection's listing";
    EXPECT_EQ(callsOf("getArrayInfo").size(), 1u);
}

// Each call that reaches the library after a join's listing ends it: the record asked for next is
// read anew (the controller changed meanwhile, and what the call did may have changed it too), and
// the selection lists the controllers again.
struct CallAfterAJoin {
    const char* name;
    /** The call; one that answers writes its answer to `answer`, which the test frees. */
    void (*call)(Quillet::BridgeWrapper& wrapper, char** answer);
};

void PrintTo(const CallAfterAJoin& call, std::ostream* out)
{
    *out << call.name;
}

class ACallAfterAJoinsListing : public QuilletWrapper, public ::testing::WithParamInterface<CallAfterAJoin> {};

TEST_P(ACallAfterAJoinsListing, EndsIt)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    wrapper.refreshWithoutScan();
    list();
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "3", "BBB")});
    char* answer = nullptr;
    GetParam().call(wrapper, &answer);
    UniversalAdapterWrapper::FreeData(answer);
    fakeqlbridge::clearCalls();
    EXPECT_EQ(single("Adapter", "BBB"),
              "<Adapter><ID>1</ID><Serial>BBB</Serial><SubDevice>3</SubDevice>" + flags(false, true) + "</Adapter>")
        << "read anew";
    EXPECT_EQ(callsOf("getSingleInfo").size(), 1u);
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    EXPECT_EQ(callsOf("getArrayInfo").size(), 1u) << "the selection lists the controllers";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ACallAfterAJoinsListing,
    ::testing::Values(
        CallAfterAJoin{"AnEventPoll", [](Quillet::BridgeWrapper& wrapper, char** answer) { wrapper.getEvent(answer); }},
        CallAfterAJoin{"ACommand",
                       [](Quillet::BridgeWrapper& wrapper, char**) {
                           wrapper.sendCommand("<SetAdapterConfig><AdapterID>1</AdapterID></SetAdapterConfig>");
                       }},
        CallAfterAJoin{"AListOfTheCurrentController",
                       [](Quillet::BridgeWrapper& wrapper, char** answer) { wrapper.getArrayInfo("PD", answer); }},
        CallAfterAJoin{
            "ARecordOfTheCurrentController",
            [](Quillet::BridgeWrapper& wrapper, char** answer) { wrapper.getSingleInfo("PD", "0", answer); }},
        CallAfterAJoin{"AQuestion", [](Quillet::BridgeWrapper& wrapper,
                                       char** answer) { wrapper.getCondition("<GetCreateTarget/>", answer); }},
        CallAfterAJoin{"TheAlarmsRead", [](Quillet::BridgeWrapper& wrapper,
                                           char** answer) { wrapper.getSingleInfo("Buzzer", "BBB", answer); }},
        CallAfterAJoin{"TheUploadsProgress",
                       [](Quillet::BridgeWrapper& wrapper, char** answer) {
                           wrapper.getSingleInfo("UpdateProcess", "0", answer);
                       }}),
    [](const ::testing::TestParamInfo<CallAfterAJoin>& info) { return std::string(info.param.name); });

// A listing that waits a request's time-out for a controller asks it nothing more: the library's
// list reads every controller's settings, and the one whose request went unanswered is known by its
// device. It is described by what it said when it answered, while the others are read as ever.
TEST_F(QuilletWrapper, AListingThatWaitedForAControllerAsksItNothingMore)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    single("Adapter", "AAA");
    const std::string record = single("Adapter", "BBB");
    const std::string listing = list();
    stop("BBB");

    const uint64_t sent = fakeqlbridge::requestsSent("BBB");
    const auto since = time.clock().threadNow();
    EXPECT_EQ(list(), listing);
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut) << "the list's own read of its settings";
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent + 1) << "that request, and nothing more";
    EXPECT_EQ(single("Adapter", "BBB"), record);
    EXPECT_TRUE(wrapper.currentAdapterAnswers()) << "the current one answered";
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_FALSE(wrapper.currentAdapterAnswers());
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent + 1);
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut);
}

// A scan asks every controller the scan's request, and the scan rule leaves out one that did not
// answer. The window's own refreshes do not scan while a listed controller is known not to answer
// (each would wait for it); a scan the user asked for always runs, and waits for it one time-out.
// A controller the scan could not ask is still attached: it stays listed, as not answering, until
// a scan that every controller answers.
TEST_F(QuilletWrapper, TheWindowsRefreshesWaitForNoSilentControllerAndAnAskedScanAlwaysRuns)
{
    fakeqlbridge::setAdapters({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    refresh();
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    const std::string listing = list();
    stop("BBB");
    event();
    ASSERT_FALSE(wrapper.currentAdapterAnswers());

    fakeqlbridge::clearCalls();
    const uint64_t sent = fakeqlbridge::requestsSent("BBB");
    auto since = time.clock().threadNow();
    for (int round = 0; round < 2; ++round) {
        refresh();
        EXPECT_EQ(list(), listing);
    }
    EXPECT_EQ(time.clock().threadNow() - since, std::chrono::nanoseconds::zero());
    EXPECT_EQ(callsOf("sendCommand").size(), 0u) << "no scan";
    EXPECT_EQ(fakeqlbridge::requestsSent("BBB"), sent) << "the stopped controller is sent nothing";

    since = time.clock().threadNow();
    refresh(true);
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut) << "the asked scan's request to the stopped controller";
    EXPECT_EQ(callsOf("sendCommand").size(), 1u);
    EXPECT_EQ(list(), listing) << "still attached, it stays listed";
    EXPECT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_FALSE(wrapper.currentAdapterAnswers());

    // Answering again: the probe cannot ask one the scan left out; the next refresh scans, once
    // the scan that waited is a probe's period old, and the library numbers it again.
    fakeqlbridge::setAdaptersOnRescan({controller("0", "3", "AAA"), controller("1", "4", "BBB")});
    time.clock().advance(kProbePeriod);
    fakeqlbridge::clearCalls();
    refresh();
    EXPECT_EQ(callsOf("sendCommand").size(), 1u) << "rescanned again";
    EXPECT_TRUE(wrapper.currentAdapterAnswers());

    // Stopped unnoticed while another is current: the scan waits for it once and keeps it listed.
    ASSERT_TRUE(wrapper.selectAdapter("AAA"));
    stop("BBB");
    since = time.clock().threadNow();
    refresh();
    EXPECT_EQ(time.clock().threadNow() - since, kTimeOut) << "the scan's request to the stopped controller";
    EXPECT_EQ(list(), listing);
    ASSERT_TRUE(wrapper.selectAdapter("BBB"));
    EXPECT_FALSE(wrapper.currentAdapterAnswers());

    // Unplugged: the next asked scan, which every controller answers, leaves it out.
    fakeqlbridge::setAdapters({controller("0", "3", "AAA")});
    refresh(true);
    EXPECT_EQ(list(), "<Adapters>" + listed("0", "3", "AAA") + "</Adapters>");
    EXPECT_FALSE(wrapper.selectAdapter("BBB"));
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

    // A second enclosure appears: one plug-in event. Its arrival shows in the machine's registry,
    // which is what tells the facade to look at the families again.
    fakeqlbridge::setAdaptersOnRescan({controller("0", "3", "ENC-77"), controller("1", "1", std::nullopt)});
    platform::sim::RegistryEntryDescription arrival;
    arrival.className = "IOSCSIPeripheralDeviceNub";
    platform::sim::World::instance().registry().add(0, arrival);
    answer = nullptr;
    facade.GetEvent(&answer);
    ASSERT_NE(answer, nullptr);
    const std::string events = answer;
    UniversalAdapterWrapper::FreeData(answer);
    EXPECT_NE(events.find("<AdapterID>1</AdapterID><Serial>QLET1</Serial>"), std::string::npos) << events;
    EXPECT_NE(events.find("INTERNAL_BRIDGE_ADAPTER_PLUG_IN"), std::string::npos) << events;
}

} // namespace
