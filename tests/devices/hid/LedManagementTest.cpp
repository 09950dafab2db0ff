// The LEDs of the HID enclosures over a simulated enclosure: the inventory of both LED API
// generations, configuration answers and the records written, groups through the public adapter,
// and whether a change may be made.

#include "HidFamilyFixture.h"
#include "devices/hid/AbstractHIDLegendCommandExecutor.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"

#include <algorithm>
#include <functional>
#include <thread>

using namespace tw::test;
using Kelvor::LEDApiVersion;
using Kelvor::LEDGroupMonoConfigurationTypeLegend;
using Kelvor::LEDGroupRGBConfigurationTypeLegend;

namespace {

using Colour = LEDGroupRGBConfigurationTypeLegend::Colour;

/** The 48 bytes of a light sequence in their order. */
Bytes flat(const LEDGroupRGBConfigurationTypeLegend& r)
{
    // The two delays come before the two ramp values, the same order that sequence() takes its
    // leading bytes in.
    Bytes bytes{r.sequenceType,   r.flags,         r.globalBrightness, r.colorQuantity,
                r.highDelayValue, r.lowDelayValue, r.rampUpValue,      r.rampDownValue};
    // Unused colour entries are included, so a stray colour beyond the quantity makes a comparison
    // fail. Eight leading bytes and eight colours of five bytes make the 48.
    for (const Colour& c : r.colors)
        bytes.insert(bytes.end(), {c.red, c.green, c.blue, c.white, c.intensity});
    return bytes;
}

/** A light sequence: the eight leading bytes, then colours. */
LEDGroupRGBConfigurationTypeLegend sequence(Bytes head, std::vector<Colour> colours = {})
{
    // Missing leading bytes become 0, so a case lists only those up to its last value of interest:
    // {1, 3, 0, 1} leaves the four timing values at 0.
    head.resize(8, 0);
    LEDGroupRGBConfigurationTypeLegend r;
    r.sequenceType = head[0];
    r.flags = head[1];
    r.globalBrightness = head[2];
    r.colorQuantity = head[3];
    r.highDelayValue = head[4];
    r.lowDelayValue = head[5];
    r.rampUpValue = head[6];
    r.rampDownValue = head[7];
    // The copy has no bound of its own: a caller may pass eight colours at most, the size of the
    // record's table.
    std::copy(colours.begin(), colours.end(), r.colors.begin());
    return r;
}

class HidLedManagementTest : public HidFamilyTest {
protected:
    // The log is cleared after construction, so a test sees only the requests it causes itself.
    // Each call destroys the adapter of the call before, and a reference returned earlier must not
    // be used after it.
    TestEnclosureAdapter& openWith(const platform::sim::HidEnclosureConfig& config = {})
    {
        plug(config);
        open();
        enclosure->clearLog();
        return *adapter;
    }
    void answer(Bytes args, Bytes data) { enclosure->overrideAnswer(get(9, std::move(args)), std::move(data)); }
};

TEST_F(HidLedManagementTest, TheInventoryOfLedApi2IsReadAtConstructionWithinItsBounds)
{
    auto& a = openWith();
    EXPECT_EQ(a.sysLEDs.size(), 2u);
    EXPECT_EQ(a.sysLEDs[1].type, 0x10);
    EXPECT_EQ(a.sysLEDs[1].id, 2);
    EXPECT_EQ(std::get<0>(a.userLEDs), LEDApiVersion::V2);
    EXPECT_EQ(std::get<1>(a.userLEDs).size(), 2u);
    EXPECT_EQ(std::get<1>(a.userLEDs).at(11)[0], 0x31);
    EXPECT_TRUE(a.ledGroups.empty());

    struct Case {
        const char* name;
        Bytes args;
        Bytes data;
        std::function<void(const TestEnclosureAdapter&)> check;
    };
    // A descriptor has ten bytes: the type, the id, here 10, and eight more. An answer puts the
    // number of descriptors in front.
    const Bytes user{0x31, 10, 1, 2, 3, 4, 5, 6, 7, 8};
    Bytes sameIdTwice{2};
    sameIdTwice.insert(sameIdTwice.end(), user.begin(), user.end());
    sameIdTwice.insert(sameIdTwice.end(), user.begin(), user.end());
    // The two descriptors differ only in this last byte, 9 against 8, which shows which of them
    // was kept under id 10.
    sameIdTwice.back() = 9;
    Bytes userThenExtra{1};
    userThenExtra.insert(userThenExtra.end(), user.begin(), user.end());
    userThenExtra.push_back(0xEE);
    // The lists differ in strictness. System LEDs need exactly one count byte and two bytes per
    // LED, so five bytes pass for two LEDs and six do not. User LEDs tolerate extra bytes but not
    // missing ones. A group is its id, its LED count and the LEDs; if one group runs past the end,
    // the whole list is dropped, even the complete groups before it.
    const std::vector<Case> cases = {
        {"system LEDs", {0}, {2, 0x10, 1, 0x10, 2}, [](auto& d) { EXPECT_EQ(d.sysLEDs.size(), 2u); }},
        {"system LEDs, a byte too many",
         {0},
         {2, 0x10, 1, 0x10, 2, 0},
         [](auto& d) { EXPECT_TRUE(d.sysLEDs.empty()); }},
        {"system LEDs, no answer", {0}, {}, [](auto& d) { EXPECT_TRUE(d.sysLEDs.empty()); }},
        {"user LEDs, short",
         {1},
         {1, 0x31, 10},
         [](auto& d) { EXPECT_EQ(std::get<0>(d.userLEDs), LEDApiVersion::NoLEDApi); }},
        {"user LEDs, longer than needed",
         {1},
         userThenExtra,
         [](auto& d) { EXPECT_EQ(std::get<1>(d.userLEDs).count(10), 1u); }},
        {"user LEDs, the later of one id",
         {1},
         sameIdTwice,
         [](auto& d) {
             // ASSERT leaves just this lambda, which is enough to skip at(10), as that would throw
             // if the id were absent.
             ASSERT_EQ(std::get<1>(d.userLEDs).size(), 1u);
             EXPECT_EQ(std::get<1>(d.userLEDs).at(10)[9], 9);
         }},
        {"one group",
         {4},
         {1, 5, 2, 0x0A, 0x0B},
         [](auto& d) {
             ASSERT_EQ(d.ledGroups.size(), 1u);
             EXPECT_EQ(d.ledGroups[0].id, 5);
             EXPECT_EQ(d.ledGroups[0].leds, (Bytes{0x0A, 0x0B}));
         }},
        {"two groups",
         {4},
         {2, 5, 1, 0x0A, 6, 2, 0x0B, 0x0C},
         [](auto& d) {
             ASSERT_EQ(d.ledGroups.size(), 2u);
             EXPECT_EQ(d.ledGroups[1].leds, (Bytes{0x0B, 0x0C}));
         }},
        {"a group's LEDs past the answer",
         {4},
         {1, 5, 3, 0x0A, 0x0B},
         [](auto& d) { EXPECT_TRUE(d.ledGroups.empty()); }},
        {"more groups than the answer holds", {4}, {2, 5, 1, 0x0A}, [](auto& d) { EXPECT_TRUE(d.ledGroups.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inventory is read during construction, so each case needs a new enclosure with its
        // answer in place before open().
        plug();
        answer(c.args, c.data);
        c.check(open());
    }
}

TEST_F(HidLedManagementTest, LightSequencesAreReadByTheirType)
{
    auto& a = openWith();
    const Colour red{0xFF, 0, 0, 0, 0x22};
    struct Case {
        const char* name;
        Bytes answer;
        LEDApiVersion tag;
        LEDGroupRGBConfigurationTypeLegend record;
    };
    // The fifth byte is the number of colours, and five bytes for each colour follow.
    Bytes eight{4, 3, 10, 20, 8};
    std::vector<Colour> colours;
    for (uint8_t k = 0; k < 8; ++k) {
        eight.insert(eight.end(), {k, 1, 2, 3, 4});
        colours.push_back({k, 1, 2, 3, 4});
    }
    Bytes nine = eight;
    // The count is raised and a ninth colour is added as well, so the length agrees with the count
    // and only the limit of eight can be the reason for the refusal.
    nine[4] = 9;
    nine.insert(nine.end(), {9, 1, 2, 3, 4});
    // The reader fills in the colour quantity itself for steady, blink and pulse. A pulse carries
    // one colour and three intensities: the colour's own, 0x11, is passed over, 0x22 goes to the
    // first entry and 0x33 to a second entry of the same colour. Morphing has just two timing
    // bytes, stored as the high delay and the ramp-up, so 10 and 20 land in the fifth and seventh
    // leading bytes. The global brightness stays 0 because it is not in this answer.
    const std::vector<Case> cases = {
        {"steady", {1, 3, 0xFF, 0, 0, 0, 0x22}, LEDApiVersion::V2, sequence({1, 3, 0, 1}, {red})},
        {"blink", {2, 3, 5, 6, 0xFF, 0, 0, 0, 0x22}, LEDApiVersion::V2, sequence({2, 3, 0, 1, 5, 6}, {red})},
        {"pulse: one colour, two intensities",
         {3, 3, 0x10, 0x20, 0x30, 0x40, 0xFF, 0, 0, 0, 0x11, 0x22, 0x33},
         LEDApiVersion::V2,
         sequence({3, 3, 0, 2, 0x10, 0x20, 0x30, 0x40}, {red, {0xFF, 0, 0, 0, 0x33}})},
        {"morphing, two colours",
         {4, 3, 10, 20, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         LEDApiVersion::V2,
         sequence({4, 3, 0, 2, 10, 0, 20}, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}})},
        {"morphing, eight colours", eight, LEDApiVersion::V2, sequence({4, 3, 0, 8, 10, 0, 20}, colours)},
        {"morphing, nine colours", nine, LEDApiVersion::NoLEDApi, {}},
        {"morphing, too short", {4, 3, 10, 20, 1, 1, 2, 3, 4}, LEDApiVersion::NoLEDApi, {}},
        {"morphing, a colour missing", {4, 3, 10, 20, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9}, LEDApiVersion::NoLEDApi, {}},
        {"rainbow", {5, 2, 0x2C}, LEDApiVersion::V2, sequence({5, 2, 0, 0, 0x2C})},
        {"no sequence", {0, 3, 7, 7}, LEDApiVersion::V2, sequence({0, 3})},
        {"steady, short", {1, 3, 0xFF, 0, 0, 0}, LEDApiVersion::NoLEDApi, {}},
        {"no header", {1}, LEDApiVersion::NoLEDApi, {}},
        {"unknown type", {8, 3, 0}, LEDApiVersion::NoLEDApi, {}},
    };
    for (const Case& c : cases) {
        answer({6, 7}, c.answer);
        const auto result = a.claimLEDGroupRGBConfiguration(7);
        EXPECT_EQ(std::get<0>(result), c.tag) << c.name;
        // For a refused answer the record has to equal an empty one, so nothing half read comes
        // back beside the NoLEDApi tag.
        EXPECT_EQ(flat(std::get<1>(result)), flat(c.record)) << c.name;
    }

    answer({5, 1}, {0x40, 1});
    const auto mono = a.claimLEDGroupMonoConfiguration(1);
    EXPECT_EQ(std::get<0>(mono), LEDApiVersion::V2);
    EXPECT_EQ(std::get<1>(mono).intensity, 0x40);
    EXPECT_EQ(std::get<1>(mono).blink, 1);
    // A mono record is exactly two bytes, intensity and blink; a third byte makes the answer
    // invalid.
    answer({5, 1}, {0x40, 1, 0});
    EXPECT_EQ(std::get<0>(a.claimLEDGroupMonoConfiguration(1)), LEDApiVersion::NoLEDApi);
    // One byte too many here as well: the brightness reads as 0, not as the 50 in the answer.
    answer({7, 2}, {1, 50, 0});
    EXPECT_EQ(a.getGroupBrightness(2).d1, 0);
    // The request names the number of LEDs, 2, and then their ids. An answer of two bytes is not
    // taken as a group id, and 255 stands for failure.
    enclosure->overrideAnswer(request(9, 3, {2, 2, 10, 11}), {1, 2});
    EXPECT_EQ(a.createGroup({10, 11}), 255);
}

TEST_F(HidLedManagementTest, LedApi1DescribesItsGroupsInTheVersionRecord)
{
    platform::sim::HidEnclosureConfig config;
    // 0x93 without bit 7 is 0x13, the type of the single system LED, group 1. The second flag
    // byte, 0x31, belongs to user group 2.
    config.ledVersion = {1, 0, 5, 2, 0x93, 0x31}; // groups numbered from 1; bit 7 is dropped
    auto& a = openWith(config);
    ASSERT_EQ(a.sysLEDs.size(), 1u);
    EXPECT_EQ(a.sysLEDs[0].type, 0x13);
    EXPECT_EQ(a.sysLEDs[0].id, 1);
    EXPECT_EQ(std::get<0>(a.userLEDs), LEDApiVersion::V1xx);
    const auto& groups = std::get<2>(a.userLEDs);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(2).flags, 0x31);
    EXPECT_EQ(groups.at(2).group, 2);
    EXPECT_TRUE(a.ledGroups.empty());

    // The RGB record is the first RGB group's, the mono one the first mono group's.
    const auto rgb = a.claimLEDGroupRGBConfiguration(9);
    EXPECT_EQ(std::get<0>(rgb), LEDApiVersion::V1xx);
    EXPECT_TRUE(a.assignConfiguration(LEDGroupMonoConfigurationTypeLegend{7, 1}, 2));
    const auto mono = a.claimLEDGroupMonoConfiguration(9);
    EXPECT_EQ(std::get<0>(mono), LEDApiVersion::V1xx);
    EXPECT_EQ(std::get<2>(mono), (Kelvor::LEDv1xxGroupMonoConfigurationTypeLegend{7, 1, 0}));
    EXPECT_EQ(takeRequests(), (std::vector<Bytes>{get(9, {1}), set(9, {2, 7, 1}), get(9, {2})}));
    // Groups of their own exist from LED API 2 on.
    EXPECT_EQ(a.createGroup({1}), 255);
    EXPECT_FALSE(a.removeGroup(1));
    EXPECT_TRUE(takeRequests().empty());

    config.ledVersion = {1, 1, 0, 1, 0x31}; // groups from 0; no RGB group
    // From here on a refers to a destroyed adapter; only b may be used.
    auto& b = openWith(config);
    EXPECT_EQ(std::get<0>(b.claimLEDGroupRGBConfiguration(0)), LEDApiVersion::NoLEDApi);
    EXPECT_EQ(std::get<0>(b.claimLEDGroupMonoConfiguration(0)), LEDApiVersion::V1xx);
    // The RGB claim finds no RGB group and sends nothing. The one request is the mono claim's, for
    // group 0, as version 1.1 counts from 0.
    EXPECT_EQ(takeRequests(), std::vector<Bytes>{get(9, {0})});
}

TEST_F(HidLedManagementTest, LightSequencesAreWrittenInTheLayoutOfTheirType)
{
    auto& a = openWith();
    const Colour c0{1, 2, 3, 4, 5};
    const Colour c1{6, 7, 8, 9, 10};
    // Brightness travels in a packet of its own, after the sequence, and is expected only where
    // the case asks for it.
    const Bytes brightness = set(9, {7, 4, 1, 0x50});
    struct Case {
        const char* name;
        LEDGroupRGBConfigurationTypeLegend rgb;
        bool withBrightness;
        bool result;
        std::vector<Bytes> sent;
    };
    // Eight entries fill the record's table completely; the ninth colour exists only in the
    // quantity byte of the case that uses them.
    std::vector<Colour> nine(8, c0);
    // Each type sends only its own fields. A pulse writes the first colour in full and then both
    // intensities, 5 and 10; the rest of the second colour is not sent. Morphing leaves out the
    // low delay, 12. The rainbow's speed is kept to one byte: 200 + 100 = 300, which wraps to 44.
    // Type 6 succeeds even when nothing is sent, 0 and 7 are refused before any request, and the
    // unknown type 9 goes out with its flags but no colours.
    const std::vector<Case> cases = {
        {"steady", sequence({1, 3, 0x50, 1}, {c0}), true, true, {set(9, {6, 4, 1, 3, 1, 2, 3, 4, 5}), brightness}},
        {"steady alone", sequence({1, 3, 0x50, 1}, {c0}), false, true, {set(9, {6, 4, 1, 3, 1, 2, 3, 4, 5})}},
        {"blink",
         sequence({2, 3, 0x50, 1, 11, 12}, {c0}),
         true,
         true,
         {set(9, {6, 4, 2, 3, 11, 12, 1, 2, 3, 4, 5}), brightness}},
        {"pulse",
         sequence({3, 3, 0x50, 2, 11, 12, 13, 14}, {c0, c1}),
         true,
         true,
         {set(9, {6, 4, 3, 3, 11, 12, 13, 14, 1, 2, 3, 4, 5, 5, 10}), brightness}},
        {"morphing",
         sequence({4, 3, 0x50, 2, 11, 12, 13}, {c0, c1}),
         true,
         true,
         {set(9, {6, 4, 4, 3, 11, 13, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), brightness}},
        {"morphing past the record", sequence({4, 3, 0x50, 9, 11, 12, 13}, nine), true, false, {}},
        {"rainbow: the speed is the timing values' sum",
         sequence({5, 2, 0x50, 0, 200, 100}),
         true,
         true,
         {set(9, {6, 4, 5, 2, 44}), brightness}},
        {"brightness only", sequence({6, 3, 0x50}), true, true, {brightness}},
        {"brightness only, without it", sequence({6, 3, 0x50}), false, true, {}},
        {"no sequence", sequence({0, 3, 0x50}), true, false, {}},
        {"reserved", sequence({7, 3, 0x50}), true, false, {}},
        {"a type of later firmware", sequence({9, 3, 0x50, 1}, {c0}), true, true, {set(9, {6, 4, 9, 3}), brightness}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.assignConfiguration(c.rgb, 4, c.withBrightness), c.result) << c.name;
        EXPECT_EQ(takeRequests(), c.sent) << c.name;
    }

    // A sequence the enclosure did not take is not followed by its brightness.
    enclosure->refuseSetReport(1);
    // A refused report does not reach the log, so an empty log proves that no brightness packet
    // was sent after it.
    EXPECT_FALSE(a.assignConfiguration(sequence({1, 3, 0x50, 1}, {c0}), 4, true));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(HidLedManagementTest, GroupsAreCreatedConfiguredAndSuspendedThroughThePublicAdapter)
{
    auto& a = openPrepared();
    // The public adapter counts system LEDs and groups in one row of indices: 0 and 1 are the
    // default enclosure's system LEDs, and 2 is the first entry of the group list.
    const uint8_t systemLEDs = 2;
    EXPECT_TRUE(a.getGroupInfo().empty());
    EXPECT_EQ(a.createGroup({10, 11}), 1);
    // Creating a group does not touch the cached list; the new group appears only after
    // refreshGroupInfo().
    const auto before = a.getGroupInfo();
    a.refreshGroupInfo();
    const auto groups = a.getGroupInfo();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].id, 1);
    EXPECT_EQ(groups[0].leds, (Bytes{10, 11}));
    EXPECT_TRUE(before.empty()); // a copy: the refresh did not reach it

    // The first index after the system LEDs is the first group.
    const auto steady = sequence({1, 3, 0x60, 1}, {{0x10, 0x20, 0x30, 0, 0x40}});
    EXPECT_TRUE(a.testModification(steady, systemLEDs));
    EXPECT_FALSE(a.testModification(steady, systemLEDs + 1));
    // Writing takes the index in the common row, here 2, while the reads below take the group's
    // id, 1. The enclosure stores the record under that id.
    EXPECT_TRUE(a.assignConfiguration(steady, systemLEDs));
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.leds().rgbRecord(1); }),
              (Bytes{1, 3, 0x10, 0x20, 0x30, 0, 0x40}));
    const auto read = a.getLEDGroupRGBConfiguration(1);
    EXPECT_EQ(std::get<0>(read), LEDApiVersion::V2);
    // The brightness 0x60 is missing from the sequence read back, as the enclosure keeps it apart;
    // getLEDGroupBrightness() returns it.
    EXPECT_EQ(flat(std::get<1>(read)), flat(sequence({1, 3, 0, 1}, {{0x10, 0x20, 0x30, 0, 0x40}})));
    EXPECT_EQ(a.getLEDGroupBrightness(1).d0, 1);
    EXPECT_EQ(a.getLEDGroupBrightness(1).d1, 0x60);
    EXPECT_FALSE(a.assignConfiguration(steady, systemLEDs + 1));

    // A system LED by its index, addressed by its id.
    enclosure->clearLog();
    EXPECT_TRUE(a.assignConfiguration(LEDGroupMonoConfigurationTypeLegend{0x7F, 1}, 1));
    // Index 2 belongs to a group, which takes no mono record. The call is refused without a
    // request, so the log holds the first call's packet alone.
    EXPECT_FALSE(a.assignConfiguration(LEDGroupMonoConfigurationTypeLegend{0x7F, 1}, systemLEDs));
    EXPECT_EQ(takeRequests(), std::vector<Bytes>{set(9, {5, 2, 0x7F, 1})});
    EXPECT_EQ(std::get<1>(a.getLEDGroupMonoConfiguration(2)).intensity, 0x7F);

    EXPECT_TRUE(a.userLEDSuspend());
    EXPECT_TRUE(enclosure->firmware([](auto& f) { return f.leds().suspended(); }));
    EXPECT_TRUE(a.userLEDRestart());
    EXPECT_FALSE(enclosure->firmware([](auto& f) { return f.leds().suspended(); }));

    EXPECT_TRUE(a.removeGroup(1));
    a.refreshGroupInfo();
    EXPECT_TRUE(a.getGroupInfo().empty());
    enclosure->clearLog();
    // With the list refreshed, index 2 no longer names a group, and the change is turned down
    // before anything is sent.
    EXPECT_FALSE(a.assignConfiguration(steady, systemLEDs));
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidLedManagementTest, AChangeIsAllowedForAnIndexOfItsKindWithARecordThatFits)
{
    auto& a = openWith();
    // The lists are set directly in the adapter, with no request involved. Two system LEDs take
    // indices 0 and 1, so the three groups are 2 to 4.
    a.sysLEDs = {{0x10, 1}, {0x10, 2}};
    a.ledGroups = {{1, {10}}, {2, {11}}, {3, {12}}};
    // Only the type and the quantity matter to this check, so the colours can stay empty.
    const auto morphing8 = sequence({4, 3, 0, 8});
    struct Case {
        const char* name;
        LEDGroupRGBConfigurationTypeLegend rgb;
        uint8_t index;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"first group", morphing8, 2, true},
        {"last group", morphing8, 4, true},
        {"past the groups", morphing8, 5, false},
        {"a system LED", morphing8, 1, false},
        {"nine colours", sequence({4, 3, 0, 9}), 2, false},
        {"no sequence", sequence({0, 3}), 2, false},
        {"reserved", sequence({7, 3}), 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.testModification(c.rgb, c.index), c.allowed) << c.name;
    EXPECT_TRUE(a.testModification(LEDGroupMonoConfigurationTypeLegend{}, 1));
    EXPECT_FALSE(a.testModification(LEDGroupMonoConfigurationTypeLegend{}, 2));

    // Without the LED requests of the function capabilities nothing may change.
    platform::sim::HidEnclosureConfig config;
    // Cleared before plugging because the capabilities are read at construction. Both indices
    // tried below would otherwise be accepted: 2 is the group set by hand, 0 a system LED.
    config.functionCapability[7] = 0;
    auto& b = openWith(config);
    b.ledGroups = {{1, {10}}};
    EXPECT_FALSE(b.testModification(morphing8, 2));
    EXPECT_FALSE(b.testModification(LEDGroupMonoConfigurationTypeLegend{}, 0));
}

TEST_F(HidLedManagementTest, ReadersGetCopiesWhileTheGroupListIsReplaced)
{
    auto& a = openPrepared();
    ASSERT_EQ(a.createGroup({10}), 1);
    std::atomic<bool> done{false};
    // Nothing that can leave the test early may stand between this start and the join(), since
    // destroying a std::thread that is still joinable terminates the program.
    std::thread refresher([&] {
        for (int i = 0; i < 30; ++i)
            a.refreshGroupInfo();
        done = true;
    });
    size_t seen = 0;
    // At least one read, however soon the refresher is done.
    do {
        for (const auto& group : a.getGroupInfo())
            seen += group.leds.size();
        // These reads count even if the group list is still empty, so the sum is above 0 after a
        // single pass.
        seen += a.getSysLEDInfo().size() + a.getLEDCommandVersion().major;
    } while (!done);
    refresher.join();
    EXPECT_GT(seen, 0u);

    // A user LED the enclosure did not describe reads as zeros and is not added.
    EXPECT_EQ(a.getUserLEDDesc(10)[0], 0x31);
    EXPECT_EQ(a.getUserLEDDesc(99), Kelvor::UserLEDDesc{});
    // The unknown id 99 must leave the map at two entries; a lookup through a map's operator[]
    // would have inserted a third.
    EXPECT_EQ(std::get<1>(inner->userLEDs).size(), 2u);
}

TEST_F(HidLedManagementTest, AnAllGroupsCommandSuspendsTheUserLEDsOnlyWhenItFitsAndAlwaysRestartsThem)
{
    platform::sim::HidEnclosureConfig config;
    // The default enclosure has user LEDs 10 and 11; a third one allows three groups of one LED
    // each.
    config.userLeds.push_back({0x31, 12, 0, 0, 0, 0, 0, 0, 0, 0});
    plug(config);
    auto& a = openPrepared();
    for (uint8_t led : {10, 11, 12})
        ASSERT_NE(a.createGroup({led}), 255);
    a.refreshGroupInfo();
    ASSERT_EQ(a.getGroupInfo().size(), 3u);
    const Kelvor::AbstractHIDLegendCommandExecutor executor(std::make_unique<Kelvor::Diradov2::Constants>());
    // The groups follow the two system LEDs: IDs 3 to 5 are groups 1 to 3.
    const auto command = [](std::initializer_list<int> ids, int red) {
        // Only the red value changes from one command to the next, so reading it back from the
        // enclosure tells which command last reached a group.
        std::string xml = "<LEDAllGroupsRGBConfiguration><Groups>";
        for (int id : ids)
            xml += "<Group><ID>" + std::to_string(id) +
                   "</ID><SequenceType>1</SequenceType><GlobalBrightness>9</GlobalBrightness>"
                   "<ColorQuantity>1</ColorQuantity><HighDelayValue>0</HighDelayValue><LowDelayValue>0"
                   "</LowDelayValue><RampUpValue>0</RampUpValue><RampDownValue>0</RampDownValue><ColorTable><RGBI>"
                   "<ID>1</ID><R>" +
                   std::to_string(red) + "</R><G>2</G><B>3</B><Intensity>4</Intensity></RGBI></ColorTable></Group>";
        return xml + "</Groups></LEDAllGroupsRGBConfiguration>";
    };
    const auto red = [&](uint8_t group) {
        const Bytes record = enclosure->firmware([group](auto& f) { return f.leds().rgbRecord(group); });
        // Red follows the type and flags bytes; -1 means that the group has no colour record.
        return record.size() > 2 ? int(record[2]) : -1;
    };
    const Bytes suspend = set(9, {8, 1});
    const Bytes restart = set(9, {8, 0});

    // Two items for three groups: refused before anything reaches the enclosure.
    takeRequests();
    // The command must have one item per existing group. Two for three give 7, and the count is
    // checked before the suspend request.
    EXPECT_EQ(executor.startCommand(publicAdapter, command({3, 4}, 50).c_str()), 7);
    EXPECT_TRUE(takeRequests().empty()) << "the user LEDs were suspended for nothing";

    // The second group fails: the first keeps its change, the third is not sent, and the user
    // LEDs run again.
    enclosure->refuseSetReport(4); // suspend, group 1 and its brightness, then group 2
    // The fourth report is group 2's sequence, so result 1 comes back with group 1 already
    // changed; nothing is rolled back.
    EXPECT_EQ(executor.startCommand(publicAdapter, command({3, 4, 5}, 60).c_str()), 1);
    EXPECT_FALSE(enclosure->firmware([](auto& f) { return f.leds().suspended(); })) << "left suspended";
    const auto requests = takeRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), suspend);
    // The restart has to be the last request on the failing path too, or the user LEDs would stay
    // suspended.
    EXPECT_EQ(requests.back(), restart);
    EXPECT_EQ(red(1), 60);
    EXPECT_NE(red(2), 60);
    EXPECT_NE(red(3), 60);

    // The same adapter takes a full command again after the failure, and 70 was not used before,
    // so no group can pass with an old value.
    EXPECT_EQ(executor.startCommand(publicAdapter, command({3, 4, 5}, 70).c_str()), 0);
    EXPECT_FALSE(enclosure->firmware([](auto& f) { return f.leds().suspended(); }));
    EXPECT_EQ((std::vector<int>{red(1), red(2), red(3)}), (std::vector<int>{70, 70, 70}));
}

} // namespace
