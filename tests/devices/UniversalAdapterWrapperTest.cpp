// The device facade over three scripted families.

#include "FakeFamily.h"
#include "FamilyInjection.h"

#include "devices/core/UniversalAdapterWrapper.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <stdexcept>

using namespace Kelvor;
using namespace devicestest;

namespace {

// Plays scripted adapter changes, commands and event polls through the device facade and compares
// its XML answers as exact strings. The fixture puts three fake families, A, B and C, behind one
// facade and keeps their shared states, so a test can change a family's adapters or events between
// calls and read back which calls reached it. Listing adapters, selecting with a rescan and
// polling events each make the facade look at the families again, so the order of these calls
// decides which plug events a poll reports. The last tests build facades or buffers of their own
// to check freeing, moving and a failing start.
std::string plugEvent(bool in, const std::string& id, const std::string& serial, const std::string& subDevice)
{
    // Direction sets three fields together: a plug-in has severity 2 and code 0, a plug-out
    // severity 3 and code 1, each with its own description. The index is 0 in both. For example,
    // (false, "1", "S3", "130") gives AdapterID 1, Serial S3, Severity 3, Code 1 and Param 130.
    return "<Event><Index>0</Index><AdapterID>" + id + "</AdapterID><Serial>" + serial +
           "</Serial><Class>128</Class><ClassDescription>EvtClass_INTERNAL_BRIDGE</ClassDescription><Severity>" +
           (in ? "2" : "3") + "</Severity><Code>" + (in ? "0" : "1") + "</Code><CodeDescription>" +
           (in ? "INTERNAL_BRIDGE_ADAPTER_PLUG_IN" : "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT") +
           "</CodeDescription><Params><Param>" + subDevice + "</Param></Params></Event>";
}

// Builds the entry a family is expected to list for a scripted adapter. Tests compare whole
// strings, so element order and the absence of white space count.
std::string adapter(const FakeAdapter& a)
{
    return "<Adapter><ID>" + a.id + "</ID><Serial>" + a.serial + "</Serial><SubDevice>" + a.subDevice +
           "</SubDevice></Adapter>";
}

// The facade's answer as text, freed; "(none)" without one.
std::string take(char* answer)
{
    // The text must be copied before the next line releases the buffer it came from.
    const std::string text = answer ? answer : "(none)";
    UniversalAdapterWrapper::FreeData(answer);
    return text;
}

std::string adaptersOf(const UniversalAdapterWrapper& facade)
{
    // Starting from null makes a call that writes no answer show up as "(none)" instead of an
    // uninitialised pointer.
    char* answer = nullptr;
    facade.GetArrayInfo("Adapter", &answer);
    return take(answer);
}

// A poll is not a plain read: it uses up the pending plug events, so two calls in a row can give
// different answers.
std::string eventsOf(const UniversalAdapterWrapper& facade)
{
    char* answer = nullptr;
    facade.GetEvent(&answer);
    return take(answer);
}

// The fields are serial, ID and sub-device. S1, S2 and S4 share ID 0, so only the serial tells
// them apart across families.
const FakeAdapter S1{"S1", "0", "1"};
const FakeAdapter S2{"S2", "0", "130"};
const FakeAdapter S3{"S3", "1", "130"};
const FakeAdapter S4{"S4", "0", "263"};

class UniversalWrapper : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<BridgeWrapperFactory::Creator> creators;
        for (const char* name : {"A", "B", "C"}) {
            auto state = std::make_shared<FakeFamilyState>();
            state->name = name;
            // The state is shared by the fixture and the creator, which lets a test rewrite the
            // script after the facade has been built.
            families.push_back(state);
            creators.push_back(fakeFamilyCreator(state));
        }
        // The order of the creators is the factory order that merged lists follow: index 0 is A, 1
        // is B and 2 is C.
        wrapper = FamilyInjection::facade(creators);
    }

    // The index is not checked; valid values are 0 to 2.
    FakeFamilyState& family(std::size_t index) { return *families[index]; }

    std::string adapters() { return adaptersOf(*wrapper); }
    std::string events() { return eventsOf(*wrapper); }

    // Returns the answer text and frees the buffer. The success flag is stored only when the
    // caller passes somewhere to put it.
    std::string single(const char* type, const char* id, bool* result = nullptr)
    {
        char* answer = nullptr;
        const bool ok = wrapper->GetSingleInfo(type, id, &answer);
        if (result) {
            *result = ok;
        }
        return take(answer);
    }

    std::vector<std::shared_ptr<FakeFamilyState>> families;
    // Declared after the states, so it is destroyed first, while the fixture still holds them.
    std::unique_ptr<UniversalAdapterWrapper> wrapper;
};

TEST_F(UniversalWrapper, MergesTheAdapterListsInFactoryOrderAfterARescanOfEach)
{
    family(0).adapters = {S1};
    family(1).adapters = {S2, S3};
    EXPECT_EQ(adapters(), "<Adapters>" + adapter(S1) + adapter(S2) + adapter(S3) + "</Adapters>");
    // C has no adapters and is asked all the same. The rescan has to come before the list, or the
    // list would show the adapters of an earlier scan.
    for (auto& state : families) {
        EXPECT_EQ(state->calls, (std::vector<std::string>{"sendCommand <Rescan/>", "getArrayInfo Adapter"}));
    }
}

TEST_F(UniversalWrapper, NoAdapterAnywhere)
{
    EXPECT_EQ(adapters(), "<Adapters/>");
    // Starts as true so that the check below passes only if the call's false result really
    // arrived.
    bool ok = true;
    EXPECT_EQ(single("PD", "1", &ok), "<PD/>");
    EXPECT_FALSE(ok);
    // With no adapter selected there is no family to pass a command to, and the facade answers 13
    // itself, even for a rescan.
    EXPECT_EQ(wrapper->SendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
    EXPECT_EQ(wrapper->SendCommandWithoutDelay("<Rescan/>"), 13);
    EXPECT_EQ(events(), "<Events/>");
    EXPECT_STREQ(wrapper->GetBridgeVersion(), "");
    EXPECT_STREQ(wrapper->GetSelectedAdapterSerial(), "");
}

TEST_F(UniversalWrapper, AdaptersWithoutIdentityOrUnreadableListsAreNotRegistered)
{
    // One adapter has no serial element and the other an empty one; neither gives a key to
    // register it under.
    family(0).adapterListOverride = "<Adapters><Adapter><ID>5</ID><SubDevice>9</SubDevice></Adapter>"
                                    "<Adapter><ID>6</ID><Serial/><SubDevice>9</SubDevice></Adapter></Adapters>";
    // Text cut off in the middle adds nothing to the merged list and must not stop the third
    // family from being merged.
    family(1).adapterListOverride = "<Adapters><Adapter><ID>1";
    family(2).adapters = {S4};
    // Copied into the list, but neither selectable nor watched.
    EXPECT_EQ(adapters(), "<Adapters><Adapter><ID>5</ID><SubDevice>9</SubDevice></Adapter>"
                          "<Adapter><ID>6</ID><Serial/><SubDevice>9</SubDevice></Adapter>" +
                              adapter(S4) + "</Adapters>");
    // An empty serial matches nothing, although an adapter with an empty Serial element was
    // listed.
    EXPECT_FALSE(wrapper->SelectAdapter(""));
    EXPECT_TRUE(wrapper->SelectAdapter("S4"));
}

TEST_F(UniversalWrapper, RoutesEveryRequestToTheFamilyOfTheSelectedSerial)
{
    family(0).adapters = {S1};
    family(1).adapters = {S2, S3};
    // A status other than the facade's own 13 shows that the family's result is passed back
    // unchanged.
    family(1).commandStatus = 9;
    ASSERT_TRUE(wrapper->SelectAdapter("S3"));
    EXPECT_STREQ(wrapper->GetSelectedAdapterSerial(), "S3");
    EXPECT_EQ(family(1).current, "S3");
    EXPECT_STREQ(wrapper->GetBridgeVersion(), "B");

    // Drops the calls made while selecting, so the record compared below holds only the forwarded
    // requests.
    family(1).calls.clear();
    EXPECT_EQ(wrapper->SendCommand("<Cmd/>"), 9);
    EXPECT_EQ(wrapper->SendCommandWithoutDelay("<Cmd2/>"), 9);
    char* answer = nullptr;
    wrapper->GetArrayInfo("PD", &answer);
    EXPECT_EQ(take(answer), "<PDs><Owner>B</Owner></PDs>");
    EXPECT_EQ(single("PD", "7"), "<PD><Owner>B</Owner><Id>7</Id></PD>");
    // The helper got a copy of the pointer and freed its buffer, so the variable must be reset
    // before it is used again.
    answer = nullptr;
    wrapper->GetCondition("<GetOEMStatus/>", &answer);
    EXPECT_EQ(take(answer), "<Condition><Owner>B</Owner></Condition>");
    EXPECT_EQ(family(1).calls,
              (std::vector<std::string>{"sendCommand <Cmd/>", "sendCommandWithoutDelay <Cmd2/>", "getArrayInfo PD",
                                        "getSingleInfo PD 7", "getCondition <GetOEMStatus/>"}));

    // Details of another adapter need no selection; the selection stays.
    EXPECT_EQ(single("Adapter", "S1"), "<Adapter><Owner>A</Owner><Id>S1</Id></Adapter>");
    EXPECT_STREQ(wrapper->GetSelectedAdapterSerial(), "S3");
}

TEST_F(UniversalWrapper, RefusesWhatItDoesNotServe)
{
    family(0).adapters = {S1};
    // With a valid selection in place, the refusals below come from the arguments and not from a
    // missing adapter.
    ASSERT_TRUE(wrapper->SelectAdapter("S1"));
    char* answer = nullptr;
    EXPECT_FALSE(wrapper->GetSingleInfo("Schedule", "0", &answer));
    EXPECT_FALSE(wrapper->GetSingleInfo(nullptr, "0", &answer));
    EXPECT_FALSE(wrapper->GetSingleInfo("PD", "0", nullptr));
    wrapper->GetArrayInfo("UpdateProcess", &answer);
    wrapper->GetArrayInfo(nullptr, &answer);
    wrapper->GetEvent(nullptr);
    // Still null: the refused requests that were given this pointer left it untouched.
    EXPECT_EQ(answer, nullptr);

    EXPECT_EQ(single("Adapter", "S9"), "<Adapter/>");
    // A null serial is refused before the selection is touched, so S1 stays selected. An unknown
    // serial, tried next, also fails but clears the selection.
    EXPECT_FALSE(wrapper->SelectAdapter(nullptr));
    EXPECT_STREQ(wrapper->GetSelectedAdapterSerial(), "S1");
    EXPECT_FALSE(wrapper->SelectAdapter("S9"));
    EXPECT_STREQ(wrapper->GetSelectedAdapterSerial(), "");
    EXPECT_EQ(wrapper->SendCommand("<Cmd/>"), 13);
    answer = nullptr;
    // Without a selection, a list type the facade serves still gets an empty list element, while a
    // condition request gets no answer at all.
    wrapper->GetArrayInfo("VDDistribution", &answer);
    EXPECT_EQ(take(answer), "<VDDistributions/>");
    answer = nullptr;
    wrapper->GetCondition("<GetOEMStatus/>", &answer);
    EXPECT_EQ(answer, nullptr);
}

TEST_F(UniversalWrapper, LaterFamilyWinsADuplicateSerialAndBothAreListed)
{
    family(0).adapters = {S1};
    family(2).adapters = {{"S1", "4", "263"}};
    EXPECT_EQ(adapters(), "<Adapters>" + adapter(S1) + adapter({"S1", "4", "263"}) + "</Adapters>");
    // Uses the registration left by the listing above. A registered S1 first and C replaced it, so
    // the version comes from C.
    ASSERT_TRUE(wrapper->SelectAdapterWithoutRescan("S1"));
    EXPECT_STREQ(wrapper->GetBridgeVersion(), "C");
}

TEST_F(UniversalWrapper, FirstRefreshReportsNoPlugIn)
{
    family(0).adapters = {S1};
    family(1).adapters = {S2};
    // The first poll has no earlier snapshot to compare with, so S1 and S2 count as already
    // present. The second finds the same set.
    EXPECT_EQ(events(), "<Events/>");
    EXPECT_EQ(events(), "<Events/>");
}

TEST_F(UniversalWrapper, AnAdapterPluggedInBetweenPollsGivesExactlyOnePlugInEvent)
{
    family(0).adapters = {S1};
    family(0).events["S1"] = "<Events><Event><Index>41</Index></Event></Events>";
    ASSERT_TRUE(wrapper->SelectAdapter("S1"));
    // Nothing has changed since the selection, so the poll returns the selected adapter's own
    // events.
    EXPECT_EQ(events(), "<Events><Event><Index>41</Index></Event></Events>");

    family(1).adapters = {S2};
    // Only the plug-in, even though another adapter is selected...
    EXPECT_EQ(events(), "<Events>" + plugEvent(true, "0", "S2", "130") + "</Events>");
    // ...whose own events come again from the next poll.
    EXPECT_EQ(events(), "<Events><Event><Index>41</Index></Event></Events>");
}

TEST_F(UniversalWrapper, UnpluggingTheSelectedAdapterGivesItsLastEventsAndAPlugOut)
{
    family(1).adapters = {S2, S3};
    family(1).events["S3"] = "<Events><Event><Index>7</Index></Event></Events>";
    ASSERT_TRUE(wrapper->SelectAdapter("S3"));
    // The answer is not needed; the poll leaves S2 and S3 as the set the next poll is compared
    // with.
    events();

    family(1).adapters = {S2};
    // Unlike a plug-in, the loss of the selected adapter keeps that adapter's own events, placed
    // before the plug-out.
    EXPECT_EQ(events(), "<Events><Event><Index>7</Index></Event>" + plugEvent(false, "1", "S3", "130") + "</Events>");
    // The selection stays, but no family owns it any more.
    EXPECT_STREQ(wrapper->GetSelectedAdapterSerial(), "S3");
    EXPECT_EQ(wrapper->SendCommand("<Cmd/>"), 13);
    EXPECT_EQ(events(), "<Events/>");

    // Back again: it is the selected adapter once more.
    family(1).adapters = {S2, S3};
    // The serial was kept while its adapter was away, so no new selection is needed. This poll
    // carries only the plug-in, and the next one returns to S3's own events.
    EXPECT_EQ(events(), "<Events>" + plugEvent(true, "1", "S3", "130") + "</Events>");
    EXPECT_EQ(events(), "<Events><Event><Index>7</Index></Event></Events>");
}

TEST_F(UniversalWrapper, UnpluggingAnotherAdapterGivesOnlyThePlugOut)
{
    family(0).adapters = {S1};
    family(1).adapters = {S2};
    family(0).events["S1"] = "<Events><Event><Index>1</Index></Event></Events>";
    ASSERT_TRUE(wrapper->SelectAdapter("S1"));
    events();
    family(1).adapters.clear();
    // S1 is selected and still present, so its event with index 1 is held back from this poll.
    // Only the loss of the selected adapter itself brings its own events along.
    EXPECT_EQ(events(), "<Events>" + plugEvent(false, "0", "S2", "130") + "</Events>");
}

// Snapshots are compared by their counts: one adapter leaving while another arrives between the
// same two refreshes is neither a plug-in nor a plug-out, and the selected adapter's own events
// come as ever.
TEST_F(UniversalWrapper, ASwapBetweenTwoRefreshesGivesNoPlugEvent)
{
    family(0).adapters = {S1};
    family(1).adapters = {S2};
    family(0).events["S1"] = "<Events><Event><Index>3</Index></Event></Events>";
    ASSERT_TRUE(wrapper->SelectAdapter("S1"));
    events();
    family(1).adapters = {S3};
    EXPECT_EQ(events(), "<Events><Event><Index>3</Index></Event></Events>");
    // The list is up to date although no event announced S3, so a client that relies on plug
    // events alone would miss the swap.
    EXPECT_EQ(adapters(), "<Adapters>" + adapter(S1) + adapter(S3) + "</Adapters>");
}

// Every refresh between two polls that changed the adapter set left a snapshot: each pair of them
// is reported in order, a plug-in when the newer has more entries, a plug-out when it has fewer.
TEST_F(UniversalWrapper, ChangesSeenByRefreshesBetweenPollsAreReportedPairByPair)
{
    family(0).adapters = {S1};
    // Sets the first snapshot, {S1}. The three listings below add {S1, S2}, {S1, S2, S4} and {S1,
    // S4}, so the counts run 1, 2, 3, 2 and give two plug-ins and one plug-out.
    events();
    family(1).adapters = {S2};
    adapters();
    family(2).adapters = {S4};
    adapters();
    family(1).adapters.clear();
    adapters();
    EXPECT_EQ(events(), "<Events>" + plugEvent(true, "0", "S2", "130") + plugEvent(true, "0", "S4", "263") +
                            plugEvent(false, "0", "S2", "130") + "</Events>");
    // The poll above used up the stored pairs, so nothing is reported twice.
    EXPECT_EQ(events(), "<Events/>");
}

// One refresh between two polls, the adapters of one family before and after: the plug events
// follow the counts. More adapters after: only plug-ins, for those that were not there (one that
// left meanwhile is not reported); fewer: only plug-outs; as many: nothing.
TEST_F(UniversalWrapper, PlugEventsOfOneChangeFollowTheCounts)
{
    const FakeAdapter S5{"S5", "2", "130"};
    struct Case {
        const char* what;
        std::vector<FakeAdapter> before;
        std::vector<FakeAdapter> after;
        std::string events;
    };
    // In the third case the count goes from 2 to 3: S3 and S4 are reported, the lost S2 is not. In
    // the fourth it goes from 3 to 2: S2 and S3 are reported, the new S5 is not.
    const Case cases[] = {
        {"one more", {S1}, {S1, S2}, plugEvent(true, "0", "S2", "130")},
        {"one less", {S1, S2}, {S1}, plugEvent(false, "0", "S2", "130")},
        {"two more, one of them gone",
         {S1, S2},
         {S1, S3, S4},
         plugEvent(true, "1", "S3", "130") + plugEvent(true, "0", "S4", "263")},
        {"two less, one of them new",
         {S1, S2, S3},
         {S1, S5},
         plugEvent(false, "0", "S2", "130") + plugEvent(false, "1", "S3", "130")},
        {"as many, another one", {S1, S2}, {S1, S3}, ""},
        {"the same", {S1, S2}, {S1, S2}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        family(1).adapters = c.before;
        // Takes in the step from no adapters to the starting set, so that its plug-ins do not mix
        // with the change under test.
        events();
        events();
        family(1).adapters = c.after;
        EXPECT_EQ(events(), c.events.empty() ? "<Events/>" : "<Events>" + c.events + "</Events>");
        // The facade is shared by all cases. Emptying the family and polling once more uses up the
        // plug-outs before the next case.
        family(1).adapters.clear();
        events();
    }
}

TEST_F(UniversalWrapper, RenumberingAloneIsNoPlugEvent)
{
    family(1).adapters = {S2, S3};
    events();
    // The two adapters swap IDs but keep their serials, and the count stays at 2.
    family(1).adapters = {{"S2", "1", "130"}, {"S3", "0", "130"}};
    EXPECT_EQ(events(), "<Events/>");
}

// The base answer of a poll with plug events that cannot be read as "Events" is handed out as the
// family gave it (none when it gave none), and the plug events of that poll are not reported.
TEST_F(UniversalWrapper, AnUnreadableBaseAnswerIsHandedOutWithoutThePlugEvents)
{
    family(1).adapters = {S2, S3};
    ASSERT_TRUE(wrapper->SelectAdapter("S3"));
    events();
    family(1).events["S3"] = "<Events><Event>"; // cut off
    family(1).adapters = {S2};
    // S3 was selected and has gone, so its last events are the base answer. They cannot be parsed,
    // so the plug-out has nowhere to be added.
    EXPECT_EQ(events(), "<Events><Event>");

    ASSERT_TRUE(wrapper->SelectAdapter("S2"));
    events();
    family(1).adapters.clear(); // the family has no answer for the vanished adapter
    EXPECT_EQ(events(), "(none)");
    // The change was used up by the poll that could not report it; it is not kept for a later one.
    EXPECT_EQ(events(), "<Events/>") << "reported once only";
}

TEST_F(UniversalWrapper, LedRequestsReachEachFamilyWithAdaptersOnce)
{
    family(0).adapters = {S1};
    family(2).adapters = {S4, {"S5", "1", "263"}};
    // The facade has to refresh first to learn which families have adapters; the calls this causes
    // are then cleared from the records.
    adapters();
    for (auto& state : families) {
        state->calls.clear();
    }
    wrapper->SetLed(1, 2, 3, 4, 5);
    // The device list is appended after this element as a second top-level element. The ID 3
    // reappears in the call the family records.
    const std::string request =
        "<LEDGroupRGBConfiguration><ID>3</ID><SequenceType>0</SequenceType><GlobalBrightness>9</GlobalBrightness>"
        "<ColorQuantity>1</ColorQuantity><HighDelayValue>0</HighDelayValue><LowDelayValue>0</LowDelayValue>"
        "<RampUpValue>0</RampUpValue><RampDownValue>0</RampDownValue><ColorTable/></LEDGroupRGBConfiguration>";
    EXPECT_TRUE(wrapper->SyncLed((request + "<Devices><Device>Rowan</Device></Devices>").c_str()));
    EXPECT_EQ(family(0).calls, (std::vector<std::string>{"setLedDirect 1..5", "syncLedDirect 3 devices 1"}));
    EXPECT_TRUE(family(1).calls.empty());
    // C has two adapters and still gets each request once, because requests go out per family and
    // not per adapter.
    EXPECT_EQ(family(2).calls, family(0).calls);

    // Refused in turn: no text, an unclosed element, a configuration without devices, "ALL"
    // combined with a named device, and devices without a configuration.
    EXPECT_FALSE(wrapper->SyncLed(nullptr));
    EXPECT_FALSE(wrapper->SyncLed("<LEDGroupRGBConfiguration>"));
    EXPECT_FALSE(wrapper->SyncLed(request.c_str()));
    EXPECT_FALSE(wrapper->SyncLed((request + "<Devices><Device>ALL</Device><Device>Rowan</Device></Devices>").c_str()));
    EXPECT_FALSE(wrapper->SyncLed("<Devices><Device>Rowan</Device></Devices>"));
    // Still the two calls from before, so none of the refused requests reached the family.
    EXPECT_EQ(family(0).calls.size(), 2u);
    EXPECT_TRUE(wrapper->ReconnectTinctor());
}

TEST(UniversalAdapterWrapperBuffers, FreeDataIgnoresNullsAndLeavesTheCallersPointer)
{
    // The cast chooses between the two overloads, since a bare nullptr would fit both.
    UniversalAdapterWrapper::FreeData(static_cast<char*>(nullptr));
    UniversalAdapterWrapper::FreeData(static_cast<char**>(nullptr));
    char* none = nullptr;
    UniversalAdapterWrapper::FreeData(&none);

    char* buffer = new char[4]{'a', 'b', 'c', '\0'};
    UniversalAdapterWrapper::FreeData(&buffer);
    // Only the pointer's value is checked. Its memory has been released, so a caller must not read
    // through it or free it again.
    EXPECT_NE(buffer, nullptr); // the caller's pointer is left as it was
}

TEST(UniversalAdapterWrapperLife, MovingHandsOverTheFamiliesAndTheyAreStoppedOnce)
{
    auto journal = std::make_shared<Journal>();
    auto state = std::make_shared<FakeFamilyState>();
    state->name = "A";
    state->journal = journal;
    state->adapters = {S1};
    {
        const auto first = FamilyInjection::facade({fakeFamilyCreator(state)});
        ASSERT_TRUE(first->SelectAdapter("S1"));
        // Moves the facade and not the smart pointer, so the emptied first facade still exists and
        // is destroyed after the second.
        UniversalAdapterWrapper second(std::move(*first));
        EXPECT_STREQ(second.GetSelectedAdapterSerial(), "S1");
    }
    // Two facades were destroyed, but the family was started, stopped and deleted once each, in
    // that order.
    EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"start A", "stop A", "delete A"}));
}

// No exception leaves the device layer: a family that fails to start leaves a facade without
// devices, which answers as one with nothing connected.
TEST(UniversalAdapterWrapperLife, FamiliesThatFailToStartLeaveAnEmptyFacade)
{
    auto state = std::make_shared<FakeFamilyState>();
    state->name = "A";
    state->adapters = {S1};
    // Thrown while the facade is being built; the exception must not reach the caller.
    state->onStart = [] { throw std::runtime_error("enumeration failed"); };
    const auto facade = FamilyInjection::facade({fakeFamilyCreator(state)});
    char* answer = nullptr;
    facade->GetArrayInfo("Adapter", &answer);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "<Adapters/>");
    UniversalAdapterWrapper::FreeData(answer);
    // S1 is in the script, but no started family is left to offer it.
    EXPECT_FALSE(facade->SelectAdapter("S1"));
    EXPECT_EQ(facade->SendCommand("<Cmd/>"), 13);
}

} // namespace
