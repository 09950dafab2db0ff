// Event-state photographs of two-bay adapters and the event aggregator's histories and document.

#include "Abstract2BayEventAggregatorData.h"
#include "TwoBayFixture.h"
#include "devices/twobay/XMLElementWriters.h"
#include "devices/twobay/events/AcknowledgeEventState.h"
#include "devices/twobay/events/AdapterAliasEventState.h"
#include "devices/twobay/events/AdapterFeatureEventState.h"
#include "devices/twobay/events/EventElementWriter.h"
#include "devices/twobay/events/FanEventState.h"
#include "devices/twobay/events/HDDEventState.h"
#include "devices/twobay/events/PackageVDRebuildProgressEventState.h"
#include "devices/twobay/events/PowerModeEventState.h"
#include "devices/twobay/events/RebuildProcessAffectedByPowerModeEventState.h"
#include "devices/twobay/events/TemperatureEventState.h"

using namespace Kelvor;
using tw::test::TestTwoBayDevice;

namespace {

using Data = Abstract2BayEventAggregator::Data;

// The photographs the aggregator holds for a serial, per kind (0 for a serial never seen).
size_t heldStates(const Data& data, const std::wstring& serial, size_t kind)
{
    // The lookup uses find, since operator[] on the map would create an entry for the serial and
    // change the history under test.
    const auto found = data.stateHistory.find(serial);
    return found == data.stateHistory.end() ? 0 : found->second[kind].size();
}

/** What a builder was handed: the kind, and the two photographs' time stamps. */
struct Comparison {
    size_t kind;
    // Stamps are in whole seconds, so two photographs taken within the same second carry equal
    // values.
    int64_t previous;
    int64_t current;
};

// Events reach the tests on two paths: the document returned by getEvent, and the comparisons list
// the builders fill on the way. The list grows across calls, so a test empties it, directly or
// through comparedKinds(), before counting again.
class TwoBayEventsTest : public tw::test::TwoBayTest {
protected:
    /** Builders that note each comparison and write one event for it, naming the kind. */
    EventBuilders recordingBuilders()
    {
        EventBuilders builders;
        for (size_t kind = 0; kind < kEventStateKinds; ++kind) {
            // The loop variable is captured by value so that each builder keeps its own number.
            // The fixture is captured by pointer, which works because the aggregator is a local of
            // the test body and is gone before the fixture.
            builders[kind] = [this, kind](const AbstractEventState& previous, const AbstractEventState& current,
                                          const EventBuildContext& context) -> size_t {
                comparisons.push_back({kind, previous.timeStamp, current.timeStamp});
                // The fields are code, severity, class description and code description. For kind
                // 3 the event therefore carries code 3 and the description KIND_3.
                EventDescriptor descriptor{static_cast<int32_t>(kind), 2, "Kind", "KIND_" + std::to_string(kind)};
                // The element is made from the context's own document, since tinyxml2 does not
                // link a node into a tree of another document. After the descriptor come device ID
                // 0 and an empty parameter list.
                context.root->InsertEndChild(EventElementWriter::makeEventElement(
                    context.document, current.timeStamp, context.adapterId, context.serial, 12, descriptor, 0, {}));
                return 1;
            };
        }
        return builders;
    }
    std::string events(Data& data, const std::shared_ptr<Abstract2BayAdapter>& adapter, bool* result = nullptr)
    {
        char* out = nullptr;
        // This is not a neutral look: for a serial without history it takes the baseline
        // photograph, and otherwise it drains the history to the newest one. Adapter ID 5 is what
        // the documents show.
        const bool answered = data.getEvent(adapter, 5, &out);
        if (result)
            *result = answered;
        // The text is collected even when the answer was false, because a failed fetch also hands
        // out a document.
        return tw::test::taken(out);
    }
    std::vector<size_t> comparedKinds()
    {
        std::vector<size_t> kinds;
        for (const Comparison& c : comparisons)
            kinds.push_back(c.kind);
        // Reading empties the list, so a second call in a row returns nothing and each call counts
        // only what was compared since the last one.
        comparisons.clear();
        return kinds;
    }

    // GoogleTest builds a new fixture object for each test, so the list starts empty every time.
    std::vector<Comparison> comparisons;
};

TEST(TwoBayEventStates, ValidityPerKind)
{
    FanEventState fans;
    EXPECT_TRUE(fans.isStateValid()) << "no fans";
    fans.fanStates = {{0, 15}};
    EXPECT_FALSE(fans.isStateValid());
    TemperatureEventState temperatures;
    EXPECT_TRUE(temperatures.isStateValid());
    // One refused entry is enough to refuse the whole state: bay 0 with 2 is fine, but 15 in the
    // second entry decides the result.
    temperatures.temperatureStates = {{0, 2}, {1, 15}};
    EXPECT_FALSE(temperatures.isStateValid());
    // Unlike fans and temperatures, an empty disk map is refused, so an adapter whose bays were
    // not read leaves no disk photograph.
    HDDEventState disks;
    EXPECT_FALSE(disks.isStateValid()) << "no bay read yet";
    disks.hddStates = {{0, 0}, {1, 2}};
    EXPECT_TRUE(disks.isStateValid());
    disks.hddStates[1] = 15;
    EXPECT_FALSE(disks.isStateValid());
    PowerModeEventState power;
    EXPECT_FALSE(power.isStateValid());
    power.powerMode = 1;
    EXPECT_TRUE(power.isStateValid());

    // Everything except the target RAID value is filled in first, so that the loop below varies a
    // single field and its result can be put down to that field.
    AcknowledgeEventState acknowledge;
    acknowledge.acknowledgeState = 1;
    acknowledge.acknowledgeRAIDFrom = 1;
    acknowledge.driveQuantityFrom = acknowledge.driveQuantityTo = 1;
    acknowledge.packageVDState = 0;
    acknowledge.hardwareType = 6;
    // The accepted targets are not a range: 0, 1 and 3 pass, while 2 between them is refused, as
    // is 15.
    const std::pair<uint8_t, bool> targets[] = {{0, true}, {1, true}, {2, false}, {3, true}, {15, false}};
    for (const auto& [to, valid] : targets) {
        acknowledge.acknowledgeRAIDTo = to;
        EXPECT_EQ(acknowledge.isStateValid(), valid) << int(to);
    }
    acknowledge.driveQuantityTo = 0;
    EXPECT_FALSE(acknowledge.isStateValid());

    PackageVDRebuildProgressEventState array;
    array.acknowledgeState = 0;
    array.packageVDState = 1;
    array.baseRAID = 1;
    array.hardwareType = 6;
    array.connectedHDDStates = {{0, 15}};
    EXPECT_TRUE(array.isStateValid()) << "the disk map is not looked into";
    array.hardwareType = 255;
    EXPECT_FALSE(array.isStateValid());
    // The copy still has hardware type 255 and so is not valid itself. The comparison does not
    // depend on that; it looks only at whether the two states agree in the fields that count.
    PackageVDRebuildProgressEventState other = array;
    other.rebuildPercentage = 50;
    other.timeStamp = 99;
    EXPECT_TRUE(isSamePackageVDState(array, other)) << "time and progress are not compared";
    other.encrypted = true;
    EXPECT_FALSE(isSamePackageVDState(array, other));

    AdapterFeatureEventState features;
    // The interface type alone does not make the state valid; at least one feature entry is needed
    // as well.
    features.interfaceType = 2;
    EXPECT_FALSE(features.isStateValid());
    features.features = {{0, true}};
    EXPECT_TRUE(features.isStateValid());
    RebuildProcessAffectedByPowerModeEventState affected;
    // Setting the power mode is not sufficient here, although it is for the plain power mode state
    // above.
    affected.powerMode = 0;
    EXPECT_FALSE(affected.isStateValid());
    EXPECT_TRUE(AdapterAliasEventState().isStateValid());
}

TEST_F(TwoBayEventsTest, APhotographOfAReadyAdapterHoldsEveryKind)
{
    auto adapter = facade(plug());
    EventStateHistory history;
    // The clock stands one microsecond before the next second: 1767225600999999 microseconds is
    // 1767225600.999999 seconds. Truncation gives 1767225600, whereas rounding would give
    // 1767225601 and fail the check below.
    clock.clock().setNow(platform::Clock::WallTime(std::chrono::microseconds(1767225600999999)));
    Data::addEventState(*adapter, history);
    for (size_t kind = 0; kind < kEventStateKinds; ++kind) {
        // This has to be an ASSERT, because front() on an empty history in the next line would be
        // undefined behaviour.
        ASSERT_EQ(history[kind].size(), 1u) << kind;
        EXPECT_EQ(history[kind].front()->timeStamp, 1767225600) << "whole seconds";
    }
    // A cast to a reference throws std::bad_cast when the photograph has another type, so a state
    // filed under the wrong kind fails the test here.
    const auto& array = dynamic_cast<const PackageVDEventState&>(*history[PackageVDEventKind].front());
    EXPECT_EQ(array.baseRAID, 1);
    EXPECT_EQ(array.connectedHDDStates.size(), 2u);
    EXPECT_EQ(array.hardwareType, 6);
    // The two kinds must hold separate objects, not one photograph shared between both histories.
    EXPECT_NE(history[PackageVDEventKind].front().get(), history[RAIDEventKind].front().get());
    const auto& acknowledge = dynamic_cast<const AcknowledgeEventState&>(*history[AcknowledgeEventKind].front());
    EXPECT_EQ(acknowledge.acknowledgeRAIDFrom, 1);
    EXPECT_EQ(acknowledge.acknowledgeRAIDTo, 1);
    EXPECT_EQ(acknowledge.driveQuantityFrom, 1u);
    const auto& features = dynamic_cast<const AdapterFeatureEventState&>(*history[AdapterFeatureEventKind].front());
    EXPECT_EQ(features.features, (std::vector<std::pair<uint8_t, bool>>{{0, true}, {1, false}, {2, false}, {3, true}}));

    // An adapter not read yet: only what may be empty or unread is kept.
    platform::sim::TwoBayEnclosureConfig config;
    // A serial of its own keeps this enclosure apart from the one plugged in above.
    config.serial = "TB-UNREAD";
    auto fresh = std::make_shared<Abstract2BayAdapter>(std::unique_ptr<Abstract2BayAdapterPrivate>(open(plug(config))));
    EventStateHistory unread;
    Data::addEventState(*fresh, unread);
    std::vector<size_t> kept;
    for (size_t kind = 0; kind < kEventStateKinds; ++kind)
        if (!unread[kind].empty())
            kept.push_back(kind);
    // The result follows from the validity rules: empty fan and temperature maps and a default
    // alias are valid, while an empty disk map or an unset power mode is not, so those photographs
    // are dropped. The expected list is in ascending order of kind because the loop collects it
    // that way.
    EXPECT_EQ(kept, (std::vector<size_t>{FanEventKind, TemperatureEventKind, ForceUpdateVDEventKind,
                                         ForceUpdatePDEventKind, AdapterAliasEventKind}));
}

TEST_F(TwoBayEventsTest, EachInputReportGetsItsOwnPhotograph)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    Data data(tw::test::testConstants(), recordingBuilders());

    // The first call only takes the baseline.
    bool answered = false;
    // With one photograph there is no earlier one to compare it with, so no builder runs, yet the
    // call counts as answered.
    EXPECT_EQ(events(data, adapter, &answered), "<Events/>");
    EXPECT_TRUE(answered);
    EXPECT_TRUE(comparisons.empty());
    EXPECT_EQ(heldStates(data, adapter->getHIDSerialNumber(), FanEventKind), 1u);

    // Two reports before one call: two photographs, and two comparisons of every kind.
    enclosure->setFanState(0, 1);
    // The time step separates the two reports, so their photographs can be told apart by their
    // stamps.
    clock.clock().advance(std::chrono::seconds(3));
    enclosure->setBayState(1, 1);
    ASSERT_TRUE(reportsDelivered(enclosure));
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter));
    // The baseline plus one photograph for each of the two reports makes three, even though only
    // one call processed both reports.
    EXPECT_EQ(heldStates(data, adapter->getHIDSerialNumber(), FanEventKind), 3u);
    const std::string document = events(data, adapter);
    // Three photographs form two neighbouring pairs per kind. Builders are called for unchanged
    // kinds too, so deciding whether a pair deserves an event is the builder's task.
    EXPECT_EQ(comparisons.size(), 2 * kEventStateKinds);
    // Builders run kind by kind; within a kind, in the order of the photographs.
    EXPECT_EQ(comparisons[0].kind, 0u);
    EXPECT_EQ(comparisons[1].kind, 0u);
    // Equal stamps are allowed, since the order within a kind is that of the photographs and
    // stamps have only whole seconds.
    EXPECT_LE(comparisons[0].current, comparisons[1].current);
    EXPECT_EQ(comparisons.back().kind, kEventStateKinds - 1);
    // Position 0 makes this a check of how the document begins. Adapter ID 5 comes from events()
    // and class 12 from the recording builder.
    EXPECT_EQ(document.find("<Events><Event><Index>0</Index><AdapterID>5</AdapterID><Class>12</Class>"), 0u);
    comparisons.clear();

    // Drained down to the newest photograph of each kind.
    EXPECT_EQ(heldStates(data, adapter->getHIDSerialNumber(), FanEventKind), 1u);
    EXPECT_EQ(events(data, adapter), "<Events/>");
    EXPECT_TRUE(comparisons.empty());
    EXPECT_FALSE(data.resetCacheAndCheckForChanges(adapter)) << "nothing new";
}

TEST_F(TwoBayEventsTest, FetchesThatCannotAnswerAndTheHistoryOfAGoneAdapter)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    Data data(tw::test::testConstants(), recordingBuilders());
    char* out = nullptr;
    // The empty pointer is given its full type to select the overload that takes an adapter, as a
    // bare nullptr could also convert to a wstring.
    EXPECT_FALSE(data.getEvent(std::shared_ptr<Abstract2BayAdapter>(), 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
    EXPECT_FALSE(data.getEvent(std::wstring(L"TB-NEVER"), 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
    EXPECT_FALSE(data.getEvent(std::wstring(), 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
    EXPECT_FALSE(data.resetCacheAndCheckForChanges(nullptr));

    // Without a place for the answer nothing is taken, printed or drained.
    const std::wstring serial = adapter->getHIDSerialNumber();
    EXPECT_FALSE(data.getEvent(adapter, 1, nullptr));
    // Not even the baseline was taken, although this serial had no history yet.
    EXPECT_EQ(heldStates(data, serial, FanEventKind), 0u);
    // A refresh also takes the baseline when there is none, so the fan report below brings the
    // count to two.
    data.resetCacheAndCheckForChanges(adapter);
    enclosure->setFanState(0, 1);
    ASSERT_TRUE(reportsDelivered(enclosure));
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter));
    // The same rule holds for the overload by serial: both photographs are still there afterwards.
    EXPECT_FALSE(data.getEvent(serial, 1, nullptr));
    EXPECT_EQ(heldStates(data, serial, FanEventKind), 2u);

    // The adapter goes; its serial still answers what is left of its history.
    adapter.reset();
    EXPECT_TRUE(data.getEvent(serial, 1, &out));
    const std::string document = tw::test::taken(out);
    // Two photographs were left, which is one pair, hence exactly one comparison per kind.
    EXPECT_EQ(comparedKinds().size(), kEventStateKinds);
    EXPECT_NE(document.find("<Serial>TB0000000001</Serial>"), std::string::npos);
    // The serial is still known, so the call answers true with an empty document. A serial never
    // seen gets the same document but false.
    EXPECT_TRUE(data.getEvent(serial, 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
}

TEST_F(TwoBayEventsTest, AClosedDeviceIsResetWhenItIsSeenOpenAgain)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    Data data(tw::test::testConstants(), recordingBuilders());
    ASSERT_EQ(events(data, adapter), "<Events/>");
    const std::wstring serial = adapter->getHIDSerialNumber();

    // Seen closed: noted, nothing photographed.
    adapter->safeRelease();
    // The result is true although no photograph was added: noticing the closing counts as a
    // change.
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter));
    // at() throws if there is no entry, so this also checks that the serial was entered at all.
    EXPECT_TRUE(data.reopenPending.at(serial));
    EXPECT_EQ(heldStates(data, serial, FanEventKind), 1u);

    // The enclosure changes meanwhile; a new device object for it continues the history: its
    // cache is reset and photographed once, and the change shows against the old photograph.
    enclosure->setFanState(0, 2);
    // The history is kept by serial, not by adapter object, which is why the new object finds the
    // photograph taken through the old one.
    auto reopened = facade(enclosure);
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(reopened));
    EXPECT_FALSE(data.reopenPending.at(serial));
    EXPECT_EQ(heldStates(data, serial, FanEventKind), 2u);
    // Only the side effect matters here: the call drains the history and fills the comparisons
    // counted next.
    events(data, reopened);
    EXPECT_EQ(comparedKinds().size(), kEventStateKinds);
    EXPECT_FALSE(data.resetCacheAndCheckForChanges(reopened));
}

TEST_F(TwoBayEventsTest, PeriodicRefreshesPhotographOnlyWhatChanged)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    Data data(tw::test::testConstants(), recordingBuilders());
    const std::wstring serial = adapter->getHIDSerialNumber();
    data.resetCacheAndCheckForChanges(adapter);

    // The optional configuration is read again 15 s after it was last read, while incomplete.
    device->writeCache([](TwoBayCache& c) { c.temperatureStates[0] = TempState{15}; });
    clock.clock().advance(std::chrono::seconds(10));
    EXPECT_FALSE(data.resetCacheAndCheckForChanges(adapter));
    // The two steps add up to 16 s, just past the 15 s limit, while the 10 s before were still
    // short of it.
    clock.clock().advance(std::chrono::seconds(6));
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter));
    // These are the baseline and the photograph after the new read; the incomplete value in
    // between left none.
    EXPECT_EQ(heldStates(data, serial, TemperatureEventKind), 2u);

    // The rebuild counters are read again a minute after they were last read, while rebuilding.
    enclosure->startRebuild();
    ASSERT_TRUE(reportsDelivered(enclosure));
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter)) << "the report itself";
    clock.clock().advance(std::chrono::seconds(61));
    EXPECT_FALSE(data.resetCacheAndCheckForChanges(adapter)) << "read, but nothing changed";
    enclosure->setRebuiltBlocks(0, 1000);
    EXPECT_FALSE(data.resetCacheAndCheckForChanges(adapter)) << "not due again yet";
    clock.clock().advance(std::chrono::seconds(61));
    // The count is taken beforehand because the rebuild report has already added photographs of
    // this kind; only the one from the due read is to be measured.
    const size_t held = heldStates(data, serial, PackageVDRebuildProgressEventKind);
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter));
    EXPECT_EQ(heldStates(data, serial, PackageVDRebuildProgressEventKind), held + 1);
}

TEST_F(TwoBayEventsTest, TheRebuildCountersAreReadEverySixtyPassesNotMoreOften)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    Data data(tw::test::testConstants(), recordingBuilders());
    data.resetCacheAndCheckForChanges(adapter);
    enclosure->startRebuild();
    ASSERT_TRUE(reportsDelivered(enclosure));
    EXPECT_TRUE(data.resetCacheAndCheckForChanges(adapter)) << "the report, with its own read of the counters";

    // One pass a second, as the bridge wrapper's refresh job runs.
    const auto start = clock.clock().steadyNow();
    std::vector<double> readsAt; // seconds after the start
    for (int pass = 0; pass < 150; ++pass) {
        // The request log is emptied before each pass, so a match found below belongs to that
        // pass.
        enclosure->clearRequests();
        clock.clock().advance(std::chrono::seconds(1));
        data.resetCacheAndCheckForChanges(adapter);
        for (const auto& request : enclosure->requests()) {
            // A set request of three bytes beginning with 04 05 is what this test counts as a read
            // of the counters. The break makes several such requests in one pass count once.
            if (request.set && request.bytes.size() == 3 && request.bytes[0] == 0x04 && request.bytes[1] == 0x05) {
                readsAt.push_back(std::chrono::duration<double>(clock.clock().steadyNow() - start).count());
                break;
            }
        }
    }
    // With reads at least 60 s and less than 62 s apart, two fall within the 150 passes, and a
    // third could not come before 180 s. ASSERT protects the indexing below, and the message
    // checks for an empty list before calling front().
    ASSERT_EQ(readsAt.size(), 2u) << "read first after " << (readsAt.empty() ? 0 : readsAt.front()) << " s";
    EXPECT_GE(readsAt[0], 60.0);
    EXPECT_LT(readsAt[0], 62.0);
    EXPECT_GE(readsAt[1] - readsAt[0], 60.0);
    EXPECT_LT(readsAt[1] - readsAt[0], 62.0);
}

TEST(TwoBayEventDocument, EventElementsCarryTheirChildrenInOrder)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Events");
    document.InsertEndChild(root);
    // The expected text shows where each field goes: 0 becomes Code, 6 Severity, and the two
    // strings ClassDescription and CodeDescription.
    const EventDescriptor disk{0, 6, "HDEventType", "HD_OFFLINE"};
    root->InsertEndChild(EventElementWriter::makeEventElement(document, 1767225600, 255, L"TBé1", 2, disk, 2, {-1, 7}));
    const EventDescriptor array{4, 3, "VDEventType", "VD_DEGRADE"};
    const std::string name = "Array";
    // The name is optional and passed by pointer. With it a Name element appears between DeviceID
    // and Code; the first event has none. An empty parameter list still prints as an empty Params
    // element.
    root->InsertEndChild(EventElementWriter::makeEventElement(document, 5, 0, L"S", 1, array, 1, {}, &name));
    // The serial is expected in UTF-8, with é as the bytes C3 A9. The literal is split after A9
    // because a hex escape takes in every hex digit that follows and would swallow the 1.
    EXPECT_EQ(printXMLToString(document),
              "<Events><Event><Index>0</Index><AdapterID>255</AdapterID><Class>2</Class>"
              "<ClassDescription>HDEventType</ClassDescription><Severity>6</Severity><DeviceID>2</DeviceID>"
              "<Code>0</Code><CodeDescription>HD_OFFLINE</CodeDescription><Params><Param>-1</Param><Param>7</Param>"
              "</Params><TimeStamp>1767225600</TimeStamp><Serial>TB\xC3\xA9"
              "1</Serial></Event>"
              "<Event><Index>0</Index><AdapterID>0</AdapterID><Class>1</Class>"
              "<ClassDescription>VDEventType</ClassDescription><Severity>3</Severity><DeviceID>1</DeviceID>"
              "<Name>Array</Name><Code>4</Code><CodeDescription>VD_DEGRADE</CodeDescription><Params/>"
              "<TimeStamp>5</TimeStamp><Serial>S</Serial></Event></Events>");

    tinyxml2::XMLElement* parent = document.NewElement("P");
    // Byte values must come out as decimal numbers; streamed as characters, 0 and 255 would not be
    // readable text.
    EventElementWriter::addChildElementList(document, parent, "L", "I", std::vector<uint8_t>{0, 255});
    // A null parent is tolerated and the call adds nothing to P, as the printed text below
    // confirms.
    EventElementWriter::addChildElementList(document, nullptr, "L", "I", std::vector<int32_t>{1});
    tinyxml2::XMLPrinter printer(nullptr, true);
    // Accept on the element prints that subtree alone, in compact form, without the Events tree of
    // the same document.
    parent->Accept(&printer);
    EXPECT_STREQ(printer.CStr(), "<P><L><I>0</I><I>255</I></L></P>");
    // P was never linked into the tree, so it is handed back to the document that allocated it.
    document.DeleteNode(parent);
}

TEST_F(TwoBayEventsTest, TheFamilysAggregatorAnswersThroughItsHandle)
{
    auto adapter = facade(plug());
    Abstract2BayEventAggregator aggregator(tw::test::testConstants());
    char* out = nullptr;
    EXPECT_TRUE(aggregator.getEvent(adapter, 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
    EXPECT_FALSE(aggregator.resetCacheAndCheckForChanges(adapter));
    EXPECT_FALSE(aggregator.getEvent(std::wstring(L"TB-NEVER"), 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
    // The history must travel with the move: the new object answers true for a serial that only
    // the old one had seen.
    Abstract2BayEventAggregator moved(std::move(aggregator));
    EXPECT_TRUE(moved.getEvent(adapter->getHIDSerialNumber(), 1, &out));
    EXPECT_EQ(tw::test::taken(out), "<Events/>");
}

} // namespace
