// The event builders the two-bay and HID families share: one table of cases per builder, each a
// pair of photographs and the events it must make.

#include "devices/twobay/XMLElementWriters.h"
#include "devices/twobay/events/AcknowledgeEventState.h"
#include "devices/twobay/events/AdapterAliasEventState.h"
#include "devices/twobay/events/AdapterFeatureEventState.h"
#include "devices/twobay/events/EventBuilders.h"
#include "devices/twobay/events/FanEventState.h"
#include "devices/twobay/events/ForceUpdatePDEventState.h"
#include "devices/twobay/events/ForceUpdateVDEventState.h"
#include "devices/twobay/events/HDDEventState.h"
#include "devices/twobay/events/PackageVDRebuildProgressEventState.h"
#include "devices/twobay/events/PowerModeEventState.h"
#include "devices/twobay/events/RebuildProcessAffectedByPowerModeEventState.h"
#include "devices/twobay/events/TemperatureEventState.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using namespace Kelvor;
using namespace Kelvor::EventBuilding;

namespace {

// Feeds pairs of photographs, the earlier and the current state of a device, to the event builders
// and compares the events they write. Small helpers create the photographs, run() calls a builder
// on an empty XML document and reads its output back as Event values, and each table row lists
// what must come out, in order. The tables fix the transitions that stay silent as well as those
// that report something. The last test compares the complete XML text instead, because reading
// values back hides the order of elements.
constexpr uint8_t kAdapterId = 3;

/** What a case expects of one event. DeviceID of array events is the array's id, 1. */
struct Event {
    int eventClass;
    int code;
    int severity;
    long long deviceId;
    std::vector<int> params;
    // Whether the event carries a Name element. The name's text is not compared here, only in the
    // last test.
    bool named = false;

    // Compares all six fields. Used through vector equality, it makes a missing event, an extra
    // one or a wrong order fail as well.
    bool operator==(const Event& o) const
    {
        return eventClass == o.eventClass && code == o.code && severity == o.severity && deviceId == o.deviceId &&
               params == o.params && named == o.named;
    }
};

// GoogleTest finds this operator when it prints a failed comparison; without it the values would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Event& e)
{
    out << "{class " << e.eventClass << ", code " << e.code << ", severity " << e.severity << ", device " << e.deviceId
        << ", params [";
    for (int p : e.params)
        out << p << " ";
    return out << "]" << (e.named ? ", named" : "") << "}";
}

using Builder = std::function<size_t(const AbstractEventState&, const AbstractEventState&, const EventBuildContext&)>;

// A missing element gives -99, a value that no table expects, so the comparison fails and the
// printed event shows which field is absent.
int childInt(const tinyxml2::XMLElement* event, const char* name)
{
    const tinyxml2::XMLElement* child = event->FirstChildElement(name);
    return child ? std::stoi(child->GetText()) : -99;
}

/** Runs the builder on the pair (the current photograph time-stamped 1000) and reads back what
 *  it wrote, checking the count it answered and the time stamp of every event. */
std::vector<Event> run(const Builder& builder, AbstractEventState&& previous, AbstractEventState&& current)
{
    // The two times always differ, so rows called unchanged also prove that time alone makes no
    // event. As they are 900 and 1000, an event stamped with the earlier time is caught too.
    previous.timeStamp = 900;
    current.timeStamp = 1000;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Events");
    document.InsertEndChild(root);
    const std::wstring serial = L"TB1";
    const std::string name = "Array";
    const EventBuildContext context{document, root, serial, kAdapterId, 1, name};
    const size_t count = builder(previous, current, context);

    std::vector<Event> events;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("Event"); e; e = e->NextSiblingElement("Event")) {
        Event event{childInt(e, "Class"), childInt(e, "Code"), childInt(e, "Severity"), childInt(e, "DeviceID"), {}};
        // Relies on a Params element in every event, even one without parameters; the builders
        // write an empty element in that case.
        for (const tinyxml2::XMLElement* p = e->FirstChildElement("Params")->FirstChildElement("Param"); p;
             p = p->NextSiblingElement("Param"))
            event.params.push_back(std::stoi(p->GetText()));
        event.named = e->FirstChildElement("Name") != nullptr;
        EXPECT_EQ(childInt(e, "TimeStamp"), 1000);
        EXPECT_EQ(childInt(e, "AdapterID"), kAdapterId);
        events.push_back(event);
    }
    // The builder's return value has to match the number of events it added to the document.
    EXPECT_EQ(count, events.size());
    return events;
}

// The families share one disk builder and differ in the state that means encrypted, which is its
// fourth argument: 5 for two-bay and 3 for HID, as the table rows show. The lambda fixes that
// argument so that both fit the common Builder signature.
const Builder twoBayHDD = [](const AbstractEventState& p, const AbstractEventState& c, const EventBuildContext& x) {
    return addHDDEvent(p, c, x, kTwoBayEventFamily.encryptedDiskState);
};
const Builder hidHDD = [](const AbstractEventState& p, const AbstractEventState& c, const EventBuildContext& x) {
    return addHDDEvent(p, c, x, kHIDLegendEventFamily.encryptedDiskState);
};

HDDEventState disks(EventStateMap states)
{
    HDDEventState state;
    state.hddStates = std::move(states);
    return state;
}

// Disk events: class 2; DeviceID the position from 1.
const Event kOffline1{2, 0, 3, 1, {}}, kOnline1{2, 1, 2, 1, {}}, kPlugOut1{2, 8, 3, 1, {}},
    kEncrypted1{2, 512, 2, 1, {}}, kDecrypted1{2, 513, 2, 1, {}};

} // namespace

// States are 0 online, 1 offline, 2 no disk, plus the family's encrypted state. The event depends
// on the old state too: 0 to 2 is a plug-out, but 1 to 2 and 5 to 2 are reported as offline. A
// disk that arrives locked from 1 or 2 makes two events, online first and then encrypted, whereas
// locking one that was online makes only the second.
TEST(TwoBayEventBuilders, DiskEvents)
{
    struct Case {
        const char* what;
        Builder builder;
        // Keyed by index, but the builder pairs the entries by position. With {0, 1} before and
        // only {1} after, the first entries are compared and the event names disk 1. Entries
        // beyond the end of the shorter map are ignored.
        EventStateMap before, after;
        std::vector<Event> events;
    } cases[] = {
        {"unchanged", twoBayHDD, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, {}},
        {"disk pulled", twoBayHDD, {{0, 0}, {1, 0}}, {{0, 2}, {1, 0}}, {kPlugOut1}},
        {"online to offline", twoBayHDD, {{0, 0}}, {{0, 1}}, {kOffline1}},
        {"offline back", twoBayHDD, {{0, 1}}, {{0, 0}}, {kOnline1}},
        {"offline to out", twoBayHDD, {{0, 1}}, {{0, 2}}, {kOffline1}},
        {"inserted", twoBayHDD, {{0, 2}}, {{0, 0}}, {kOnline1}},
        {"inserted broken", twoBayHDD, {{0, 2}}, {{0, 1}}, {kOffline1}},
        {"locked", twoBayHDD, {{0, 0}}, {{0, 5}}, {kEncrypted1}},
        {"inserted locked", twoBayHDD, {{0, 2}}, {{0, 5}}, {kOnline1, kEncrypted1}},
        {"offline comes back locked", twoBayHDD, {{0, 1}}, {{0, 5}}, {kOnline1, kEncrypted1}},
        {"unlocked", twoBayHDD, {{0, 5}}, {{0, 0}}, {kDecrypted1}},
        {"locked disk fails", twoBayHDD, {{0, 5}}, {{0, 1}}, {kOffline1}},
        {"locked disk pulled", twoBayHDD, {{0, 5}}, {{0, 2}}, {kOffline1}},
        {"3 is no state here", twoBayHDD, {{0, 2}}, {{0, 3}}, {}},
        {"both bays, in bay order", twoBayHDD, {{0, 0}, {1, 2}}, {{0, 1}, {1, 0}}, {kOffline1, {2, 1, 2, 2, {}}}},
        {"paired by position, not bay", twoBayHDD, {{0, 0}, {1, 0}}, {{1, 1}}, {kOffline1}},
        {"up to the shorter map", twoBayHDD, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 2}}, {{2, 8, 3, 2, {}}}},
        {"HID: encrypted is 3", hidHDD, {{0, 2}}, {{0, 3}}, {kOnline1, kEncrypted1}},
        {"HID: 5 is no state", hidHDD, {{0, 0}}, {{0, 5}}, {}},
        {"HID: unlocked", hidHDD, {{0, 3}}, {{0, 0}}, {kDecrypted1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.builder, disks(c.before), disks(c.after)), c.events) << c.what;

    // A pair of different kinds makes nothing.
    EXPECT_TRUE(run(twoBayHDD, disks({{0, 0}}), FanEventState()).empty());
}

// Both builders run on the same transitions. The event follows from the new state alone: entering
// 0, 1 or 2 gives fan code 3, 4 or 5 and temperature code 0, 1 or 2. The severities are crossed:
// state 1 is the worst for a fan (6) and state 2 the worst for a temperature. An old state of 127,
// not read yet, makes no event.
TEST(TwoBayEventBuilders, FanAndTemperatureEvents)
{
    auto fans = [](EventStateMap states) {
        FanEventState state;
        state.fanStates = std::move(states);
        return state;
    };
    auto sensors = [](EventStateMap states) {
        TemperatureEventState state;
        state.temperatureStates = std::move(states);
        return state;
    };
    struct Case {
        const char* what;
        EventStateMap before, after;
        // Unlike disk events, DeviceID counts positions from 0 here. With indexes 4 and 7 and a
        // change in the second entry, the expected DeviceID is 1, neither 7 nor 2.
        std::vector<Event> fanEvents, temperatureEvents;
    } cases[] = {
        {"unchanged", {{0, 0}}, {{0, 0}}, {}, {}},
        {"0 to 1", {{0, 0}}, {{0, 1}}, {{15, 4, 6, 0, {}}}, {{15, 1, 3, 0, {}}}},
        {"0 to 2", {{0, 0}}, {{0, 2}}, {{15, 5, 3, 0, {}}}, {{15, 2, 6, 0, {}}}},
        {"1 to 0", {{0, 1}}, {{0, 0}}, {{15, 3, 2, 0, {}}}, {{15, 0, 2, 0, {}}}},
        {"1 to 2", {{0, 1}}, {{0, 2}}, {{15, 5, 3, 0, {}}}, {{15, 2, 6, 0, {}}}},
        {"2 to 0", {{0, 2}}, {{0, 0}}, {{15, 3, 2, 0, {}}}, {{15, 0, 2, 0, {}}}},
        {"2 to 1", {{0, 2}}, {{0, 1}}, {{15, 4, 6, 0, {}}}, {{15, 1, 3, 0, {}}}},
        {"two change, lower position first",
         {{0, 0}, {1, 0}},
         {{0, 1}, {1, 2}},
         {{15, 4, 6, 0, {}}, {15, 5, 3, 1, {}}},
         {{15, 1, 3, 0, {}}, {15, 2, 6, 1, {}}}},
        {"position from 0 whatever the index",
         {{4, 0}, {7, 0}},
         {{4, 0}, {7, 1}},
         {{15, 4, 6, 1, {}}},
         {{15, 1, 3, 1, {}}}},
        {"other indexes, same states", {{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}, {}, {}},
        {"up to the shorter map", {{0, 0}}, {{0, 0}, {1, 1}}, {}, {}},
        {"empty before", {}, {{0, 1}}, {}, {}},
        {"empty after", {{0, 1}}, {}, {}, {}},
        {"HID's unread 127", {{0, 127}}, {{0, 1}}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(addFanEvent, fans(c.before), fans(c.after)), c.fanEvents) << c.what;
        EXPECT_EQ(run(addTemperatureEvent, sensors(c.before), sensors(c.after)), c.temperatureEvents) << c.what;
    }
    // Two photographs of different kinds make no event, even though the states in them differ.
    EXPECT_TRUE(run(addFanEvent, fans({{0, 0}}), sensors({{0, 1}})).empty());
}

// Only a change between 0 and 1 is reported. Going to 127 is silent, as that is neither of the two
// modes. The events belong to the adapter, so DeviceID is the adapter's id.
TEST(TwoBayEventBuilders, PowerModeEvents)
{
    auto power = [](uint8_t mode) {
        PowerModeEventState state;
        state.powerMode = mode;
        return state;
    };
    struct Case {
        uint8_t before, after;
        std::vector<Event> events;
    } cases[] = {
        {0, 1, {{15, 14, 2, kAdapterId, {}}}},
        {1, 0, {{15, 15, 2, kAdapterId, {}}}},
        {0, 0, {}},
        {1, 127, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(addPowerModeEvent, power(c.before), power(c.after)), c.events)
            << int(c.before) << " to " << int(c.after);
}

namespace {

// Input for one acknowledge photograph, with defaults that describe a plain RAID 1 device without
// a request. A test copies it and changes the fields it is about, which keeps the table rows
// short.
struct Acknowledge {
    // 0 no request, 1 waiting for the button, 2 acknowledged, 3 cancelled, 4 timed out.
    uint8_t stage = 0;
    uint8_t from = 1;
    uint8_t to = 1;
    // Selects the block of five codes. In the rows below 6 starts at 256, 7 at 261, 9 at 512, 11
    // at 517 and 22 at 522, while 13 has no block and makes no events.
    uint8_t hardware = 6;
    // Becomes the fourth parameter of an acknowledged request: 1 when this program asked, 0
    // otherwise.
    bool instantiated = false;
    uint64_t quantityFrom = 1;
    uint64_t quantityTo = 1;
    uint8_t array = 0;
    // Looked at in the HID family only: 0 lets the events through and 1 silences them. The two-bay
    // rows leave it at 255 and still get their events.
    uint8_t initiator = 255;

    AcknowledgeEventState state() const
    {
        AcknowledgeEventState s;
        s.acknowledgeState = stage;
        s.acknowledgeRAIDFrom = from;
        s.acknowledgeRAIDTo = to;
        s.hardwareType = hardware;
        s.requestInstantiated = instantiated;
        s.driveQuantityFrom = quantityFrom;
        s.driveQuantityTo = quantityTo;
        s.packageVDState = array;
        s.raidButtonAcknowledgeInitiator = initiator;
        return s;
    }
    // Copies the request and changes just the stage, so that the two photographs of a row differ
    // in nothing else unless the row says so.
    Acknowledge at(uint8_t s) const
    {
        Acknowledge copy = *this;
        copy.stage = s;
        return copy;
    }
};

// Acknowledge events are class 12 and carry the array's name. The device argument is the target
// level in the documents' numbers, so a change to JBOD gives 255 and one to RAID 1 gives 1.
Event misc(int code, int severity, long long device, std::vector<int> params)
{
    return {12, code, severity, device, std::move(params), true};
}
const Event kForceUpdateVD{129, 1, 2, 1, {}};

} // namespace

// Within a block the codes run request, acknowledged, cancelled, timed out, finished. For hardware
// type 6 that is 256 to 260; Birch starts at 512, so its finish is 512 + 4 = 516. Returning to
// stage 0 means finished only from stage 1 or 2, since a cancel or time-out has already been
// reported. An acknowledgement also asks for the array to be read again.
TEST(TwoBayEventBuilders, AcknowledgeEvents)
{
    const Builder twoBay = [](const AbstractEventState& p, const AbstractEventState& c, const EventBuildContext& x) {
        return addAcknowledgeEvent(p, c, x, kTwoBayEventFamily.acknowledgeInitiatorGate);
    };
    const Builder hid = [](const AbstractEventState& p, const AbstractEventState& c, const EventBuildContext& x) {
        return addAcknowledgeEvent(p, c, x, kHIDLegendEventFamily.acknowledgeInitiatorGate);
    };
    Acknowledge toJBOD; // RAID 1 to JBOD on two disks, asked by this program
    toJBOD.to = 3;
    toJBOD.quantityTo = 2;
    toJBOD.instantiated = true;
    Acknowledge offline = toJBOD;
    // Array state 3 is offline. The last parameter is taken from the earlier photograph: the row
    // that uses this one ends with an array in state 0 and still expects 1.
    offline.array = 3;
    Acknowledge birch = toJBOD, juniper = toJBOD, hazel = toJBOD, unknown = toJBOD;
    birch.hardware = 9;
    juniper.hardware = 11;
    hazel.hardware = 7;
    unknown.hardware = 13;
    // Level 2 is no target the builder knows, so even a proper step from stage 0 to 1 stays
    // silent.
    Acknowledge otherTarget = toJBOD.at(1);
    otherTarget.to = 2;
    Acknowledge moreDisks = toJBOD.at(1);
    // The stage is the same as in the photograph it is compared with. A different number of disks
    // alone must not repeat the request.
    moreDisks.quantityTo = 3;
    Acknowledge cedarOurs = toJBOD, cedarPeer = toJBOD;
    cedarOurs.hardware = cedarPeer.hardware = 22;
    cedarOurs.initiator = 0;
    cedarPeer.initiator = 1;
    // The third value is the number of disks after the change, 2 for this request.
    const std::vector<int> requested{1, 1, 2};
    // The same three values, followed by whether this program asked and whether the array was
    // offline before. When the waiting stage fell between two photographs, the request made up
    // afterwards carries all five as well.
    const std::vector<int> acknowledged{1, 1, 2, 1, 0};

    struct Case {
        const char* what;
        Builder builder;
        Acknowledge before, after;
        std::vector<Event> events;
    } cases[] = {
        {"Alder asks", twoBay, Acknowledge{}, Acknowledge{}.at(1), {misc(256, 2, 1, {1, 1, 1})}},
        {"asked", twoBay, toJBOD.at(0), toJBOD.at(1), {misc(256, 2, 255, requested)}},
        {"asked and acknowledged between two photographs",
         twoBay,
         toJBOD.at(0),
         toJBOD.at(2),
         {misc(256, 2, 255, acknowledged), misc(257, 2, 255, acknowledged), kForceUpdateVD}},
        {"acknowledged", twoBay, toJBOD.at(1), toJBOD.at(2), {misc(257, 2, 255, acknowledged), kForceUpdateVD}},
        {"acknowledged while the array was offline",
         twoBay,
         offline.at(1),
         toJBOD.at(2),
         {misc(257, 2, 255, {1, 1, 2, 1, 1}), kForceUpdateVD}},
        {"finished", twoBay, toJBOD.at(2), toJBOD.at(0), {misc(260, 2, 255, requested)}},
        {"withdrawn before the button", twoBay, toJBOD.at(1), toJBOD.at(0), {misc(260, 2, 255, requested)}},
        {"cancelled", twoBay, toJBOD.at(1), toJBOD.at(3), {misc(258, 3, 255, requested)}},
        {"the cancel ends", twoBay, toJBOD.at(3), toJBOD.at(0), {}},
        {"timed out", twoBay, toJBOD.at(1), toJBOD.at(4), {misc(259, 3, 255, requested)}},
        {"the time-out ends", twoBay, toJBOD.at(4), toJBOD.at(0), {}},
        {"asked again after a time-out", twoBay, toJBOD.at(4), toJBOD.at(1), {misc(256, 2, 255, requested)}},
        {"asked again after a cancel", twoBay, toJBOD.at(3), toJBOD.at(1), {misc(256, 2, 255, requested)}},
        {"a new request after an acknowledgement", twoBay, toJBOD.at(2), toJBOD.at(1), {misc(256, 2, 255, requested)}},
        {"a disk more in JBOD, same stage", twoBay, toJBOD.at(1), moreDisks, {}},
        {"only the time differs", twoBay, toJBOD.at(1), toJBOD.at(1), {}},
        {"no target of 2", twoBay, toJBOD.at(0), otherTarget, {}},
        {"Birch", twoBay, birch.at(0), birch.at(1), {misc(512, 2, 255, requested)}},
        {"Birch finished", twoBay, birch.at(2), birch.at(0), {misc(516, 2, 255, requested)}},
        {"Juniper", twoBay, juniper.at(0), juniper.at(1), {misc(517, 2, 255, requested)}},
        {"Juniper cancelled", twoBay, juniper.at(1), juniper.at(3), {misc(519, 3, 255, requested)}},
        {"Hazel", twoBay, hazel.at(0), hazel.at(1), {misc(261, 2, 255, requested)}},
        {"hardware type 13", twoBay, unknown.at(0), unknown.at(1), {}},
        {"HID, set up here", hid, cedarOurs.at(0), cedarOurs.at(1), {misc(522, 2, 255, requested)}},
        {"HID, set up here, finished", hid, cedarOurs.at(2), cedarOurs.at(0), {misc(526, 2, 255, requested)}},
        {"HID, set up by the peer tool", hid, cedarPeer.at(0), cedarPeer.at(1), {}},
        {"HID, the peer tool's acknowledged", hid, cedarPeer.at(1), cedarPeer.at(2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.builder, c.before.state(), c.after.state()), c.events) << c.what;
}

namespace {

// Input for the array photographs: by default a healthy, unlocked RAID 1 with both disks online
// and no request pending.
struct Array {
    // 0 functional, 1 rebuilding, 2 degraded, 3 offline, 127 conflicted.
    uint8_t state = 0;
    uint8_t raid = 1;
    uint8_t acknowledge = 0;
    // An empty map counts as an offline array, whatever the array state says.
    EventStateMap disks{{0, 0}, {1, 0}};
    uint8_t hardware = 6;
    bool encrypted = false;
    // Goes into the rebuild progress photograph only; photo() leaves it out.
    uint8_t percent = 0;

    PackageVDEventState photo() const
    {
        PackageVDEventState s;
        fill(s);
        return s;
    }
    PackageVDRebuildProgressEventState progress() const
    {
        PackageVDRebuildProgressEventState s;
        fill(s);
        s.rebuildPercentage = percent;
        return s;
    }
    // Sets the fields that both kinds of photograph share. The progress photograph derives from
    // the array photograph, so it can be passed here; a new common field needs to be added in this
    // one place.
    void fill(PackageVDEventState& s) const
    {
        s.packageVDState = state;
        s.baseRAID = raid;
        s.acknowledgeState = acknowledge;
        s.connectedHDDStates = disks;
        s.hardwareType = hardware;
        s.encrypted = encrypted;
    }
    Array with(uint8_t newState) const
    {
        Array copy = *this;
        copy.state = newState;
        return copy;
    }
};

// Array events are class 1, always for array 1, and carry its name.
Event vd(int code, int severity, std::vector<int> params = {})
{
    return {1, code, severity, 1, std::move(params), true};
}
const Event kVDOffline = vd(0, 6), kVDOnline = vd(1, 2), kDegrade = vd(4, 3), kRebuildStart = vd(70, 2),
            kRebuildComplete = vd(75, 2), kRebuildError = vd(77, 3), kVDEncrypted = vd(512, 2),
            kVDDecrypted = vd(513, 2);

} // namespace

// Besides the new state, the way there matters. Going from 0 to 1 reports a degrade and then the
// start of a rebuild, while coming from 2 or 3 it is online and then the start. A rebuild is
// complete only if it ends in state 0 with the same layout and no request pending; any other end
// in these rows is an error, followed by the event for the new state.
TEST(TwoBayEventBuilders, ArrayEvents)
{
    const Array healthy;
    Array oneDiskGone = healthy;
    // The second disk is gone but the array state is still 0. The builder goes by the array state,
    // so this makes no array event; the disk builder reports the disk.
    oneDiskGone.disks = {{0, 0}, {1, 2}};
    Array otherHardware = healthy;
    otherHardware.hardware = 7;
    Array noDisks = healthy;
    // The array state remains 0 here, so the empty map alone has to produce the offline event and,
    // in the other direction, the online event.
    noDisks.disks.clear();
    Array locked = healthy.with(2);
    // A change of the encrypted flag takes the place of other array events: healthy to locked and
    // degraded gives only the encrypted event, without a degrade. If the flag is the same on both
    // sides, the usual rules apply, as in the row where the disks go while locked.
    locked.encrypted = true;
    Array lockedNoDisks = noDisks;
    lockedNoDisks.encrypted = true;
    Array rebuilding = healthy.with(1);
    Array rebuiltAsJBOD = healthy;
    rebuiltAsJBOD.raid = 3;
    Array rebuildingWhileAsked = rebuilding;
    // The layout is the same before and after; the pending request alone turns the end of this
    // rebuild into an error.
    rebuildingWhileAsked.acknowledge = 1;
    // Leaving state 127 for 0 makes no event, but a change of the encrypted flag is still
    // reported.
    Array conflicted = healthy.with(127);
    Array conflictedLocked = conflicted;
    conflictedLocked.encrypted = true;
    Array lockedFunctional = healthy;
    lockedFunctional.encrypted = true;

    struct Case {
        const char* what;
        Array before, after;
        std::vector<Event> events;
    } cases[] = {
        {"only the time differs", healthy, healthy, {}},
        {"a disk's state alone", healthy, oneDiskGone, {}},
        {"the hardware type alone", healthy, otherHardware, {}},
        {"0 to 1", healthy, rebuilding, {kDegrade, kRebuildStart}},
        {"0 to 2", healthy, healthy.with(2), {kDegrade}},
        {"0 to 3", healthy, healthy.with(3), {kVDOffline}},
        {"rebuild complete", rebuilding, healthy, {kRebuildComplete}},
        {"rebuild ends in another layout", rebuilding, rebuiltAsJBOD, {kRebuildError}},
        {"rebuild ends during a RAID change", rebuildingWhileAsked, healthy, {kRebuildError}},
        {"1 to 2", rebuilding, healthy.with(2), {kRebuildError, kDegrade}},
        {"1 to 3", rebuilding, healthy.with(3), {kRebuildError, kVDOffline}},
        {"2 to 0", healthy.with(2), healthy, {kVDOnline}},
        {"2 to 1", healthy.with(2), rebuilding, {kVDOnline, kRebuildStart}},
        {"2 to 3", healthy.with(2), healthy.with(3), {kVDOffline}},
        {"3 to 0", healthy.with(3), healthy, {kVDOnline}},
        {"3 to 1", healthy.with(3), rebuilding, {kVDOnline, kRebuildStart}},
        {"3 to 2 is news, not a warning", healthy.with(3), healthy.with(2), {vd(4, 2)}},
        {"every disk gone", healthy, noDisks, {kVDOffline}},
        {"disks back", noDisks, healthy, {kVDOnline}},
        {"locked while degraded", healthy.with(2), locked, {kVDEncrypted}},
        {"locked as it degrades", healthy, locked, {kVDEncrypted}},
        {"unlocked", lockedFunctional, healthy, {kVDDecrypted}},
        {"disks gone and locked", noDisks, lockedNoDisks, {kVDEncrypted}},
        {"disks gone while locked", lockedFunctional, lockedNoDisks, {kVDOffline}},
        {"conflicted to functional", conflicted, healthy, {}},
        {"conflicted and locked", conflicted, conflictedLocked, {kVDEncrypted}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(addPackageVDEvent, c.before.photo(), c.after.photo()), c.events) << c.what;
    EXPECT_TRUE(run(addPackageVDEvent, healthy.photo(), PowerModeEventState()).empty());
}

TEST(TwoBayEventBuilders, RebuildProgressEvents)
{
    // A rebuild seen at 7, 10, 10, 23 and 30 %: tens seen once each.
    Array rebuilding;
    rebuilding.state = 1;
    std::vector<Event> seen;
    const uint8_t photographs[] = {7, 10, 10, 23, 30};
    // Each photograph is compared with the one before. The step from 10 to 23 passes 20 and makes
    // nothing, because the event needs a current percentage that is itself a multiple of ten and
    // has changed. So 7 to 10 gives 10, the repeated 10 gives nothing, and 23 to 30 gives 30.
    for (size_t i = 1; i < std::size(photographs); ++i) {
        Array before = rebuilding, after = rebuilding;
        before.percent = photographs[i - 1];
        after.percent = photographs[i];
        for (const Event& e : run(addPackageVDRebuildProgressEvent, before.progress(), after.progress()))
            seen.push_back(e);
    }
    EXPECT_EQ(seen, (std::vector<Event>{vd(76, 2, {10}), vd(76, 2, {30})}));

    struct Case {
        const char* what;
        // Both photographs must show a rebuilding array. A percentage that reaches 10 while either
        // side has state 0 is not progress.
        uint8_t stateBefore, percentBefore, stateAfter, percentAfter;
        std::vector<Event> events;
    } cases[] = {
        {"starts at 0", 1, 0, 1, 0, {}},
        {"reaches 100", 1, 95, 1, 100, {vd(76, 2, {100})}},
        {"not rebuilding before", 0, 0, 1, 10, {}},
        {"not rebuilding after", 1, 0, 0, 10, {}},
    };
    for (const Case& c : cases) {
        Array before = rebuilding, after = rebuilding;
        before.state = c.stateBefore;
        before.percent = c.percentBefore;
        after.state = c.stateAfter;
        after.percent = c.percentAfter;
        EXPECT_EQ(run(addPackageVDRebuildProgressEvent, before.progress(), after.progress()), c.events) << c.what;
    }
}

// The event marks the return of the acknowledge stage to 0, however the request ended: done,
// cancelled or timed out. Its parameter is the layout afterwards in the documents' numbers, so
// level 3 is reported as 255. Steps between other stages make nothing.
TEST(TwoBayEventBuilders, RAIDEvents)
{
    Array asked; // RAID 1, a change waiting
    asked.acknowledge = 1;
    Array acknowledged = asked, acknowledgedJBOD = asked;
    acknowledged.acknowledge = acknowledgedJBOD.acknowledge = 2;
    Array done, doneJBOD;
    doneJBOD.raid = 3;
    Array cancelled = asked, timedOut = asked;
    cancelled.acknowledge = 3;
    timedOut.acknowledge = 4;
    Array cedarTimedOut = timedOut, cedarDone = done;
    // On hardware type 22 the end of a time-out is silent, while the same step on type 6 gives the
    // event.
    cedarTimedOut.hardware = cedarDone.hardware = 22;
    Array doneRAID0;
    doneRAID0.raid = 0;
    // Has the same level as the array it ends in, which shows that the event does not need a
    // change of layout.
    Array acknowledged0 = acknowledged;
    acknowledged0.raid = 0;

    struct Case {
        const char* what;
        Array before, after;
        std::vector<Event> events;
    } cases[] = {
        {"RAID 1 to JBOD done", acknowledgedJBOD, doneJBOD, {vd(256, 3, {255})}},
        {"done, layout unchanged", acknowledged0, doneRAID0, {vd(256, 3, {0})}},
        {"done in RAID 1", acknowledged, done, {vd(256, 3, {1})}},
        {"a new request", done, asked, {}},
        {"acknowledged", asked, acknowledged, {}},
        {"cancel ends", cancelled, done, {vd(256, 3, {1})}},
        {"time-out ends", timedOut, done, {vd(256, 3, {1})}},
        {"time-out ends on hardware type 22", cedarTimedOut, cedarDone, {}},
        {"only the time differs", done, done, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(addRAIDEvent, c.before.photo(), c.after.photo()), c.events) << c.what;
}

// Pausing (78) and resuming (79) are reported only if the array is rebuilding in both photographs.
// A rebuild that starts or ends in the same interval as the power change was neither paused nor
// resumed, so those rows expect nothing.
TEST(TwoBayEventBuilders, RebuildAffectedByPowerModeEvents)
{
    auto photo = [](uint8_t power, uint8_t array) {
        RebuildProcessAffectedByPowerModeEventState state;
        state.powerMode = power;
        state.packageVDState = array;
        return state;
    };
    struct Case {
        const char* what;
        uint8_t powerBefore, arrayBefore, powerAfter, arrayAfter;
        std::vector<Event> events;
    } cases[] = {
        {"paused", 0, 1, 1, 1, {vd(78, 2)}},          {"resumed", 1, 1, 0, 1, {vd(79, 2)}},
        {"not rebuilding", 0, 0, 1, 0, {}},           {"rebuild starts as it sleeps", 0, 0, 1, 1, {}},
        {"rebuild ends as it wakes", 1, 1, 0, 0, {}}, {"unchanged", 0, 1, 0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(addRebuildProcessAffectedByPowerModeEvent, photo(c.powerBefore, c.arrayBefore),
                      photo(c.powerAfter, c.arrayAfter)),
                  c.events)
            << c.what;
}

// Any difference asks for the adapter to be read again, with one event of class 129. A change of
// encryption adds a second event of class 0 after it, 512 for encrypted and 513 for decrypted.
TEST(TwoBayEventBuilders, FeatureAndAliasEvents)
{
    auto features = [](std::vector<std::pair<uint8_t, bool>> list, uint8_t link, bool encrypted) {
        AdapterFeatureEventState state;
        state.features = std::move(list);
        state.interfaceType = link;
        state.encrypted = encrypted;
        return state;
    };
    const std::vector<std::pair<uint8_t, bool>> all{{0, true}, {1, false}, {2, false}, {3, true}};
    // Differs from the full list only in the flag of the last feature, the smallest change that
    // must be noticed.
    const std::vector<std::pair<uint8_t, bool>> noSuspend{{0, true}, {1, false}, {2, false}, {3, false}};
    const Event adapterUpdate{129, 0, 2, kAdapterId, {}};
    struct Case {
        const char* what;
        AdapterFeatureEventState before, after;
        std::vector<Event> events;
    } cases[] = {
        {"unchanged", features(all, 2, false), features(all, 2, false), {}},
        {"becomes encrypted",
         features(all, 2, false),
         features(all, 2, true),
         {adapterUpdate, {0, 512, 2, kAdapterId, {}}}},
        {"decrypted", features(all, 2, true), features(all, 2, false), {adapterUpdate, {0, 513, 2, kAdapterId, {}}}},
        {"another link", features(all, 1, false), features(all, 2, false), {adapterUpdate}},
        {"a feature less", features(all, 2, false), features(noSuspend, 2, false), {adapterUpdate}},
    };
    // run() takes its photographs by rvalue reference because it stamps times into them. The rows
    // are const, so each one is copied first.
    for (const Case& c : cases)
        EXPECT_EQ(run(addAdapterFeatureEvent, AdapterFeatureEventState(c.before), AdapterFeatureEventState(c.after)),
                  c.events)
            << c.what;

    auto alias = [](const char* text) {
        AdapterAliasEventState state;
        state.alias = text;
        return state;
    };
    EXPECT_EQ(run(addAdapterAliasEvent, alias(""), alias("Desk")), std::vector<Event>{adapterUpdate});
    EXPECT_TRUE(run(addAdapterAliasEvent, alias("Desk"), alias("Desk")).empty());
}

// Compares the disks' records rather than their states. Any difference makes one update for the
// array and one for each disk that is present afterwards, including those that did not change.
// After the last disk is pulled, only the array update remains.
TEST(TwoBayEventBuilders, DiskIdentityEvents)
{
    HDDInfo first, second, replacement;
    first.serialNumber = "S1";
    second.serialNumber = "S2";
    // Only the serial number distinguishes the disks, so this field alone has to be enough to
    // notice a replacement.
    replacement.serialNumber = "S3";
    const HDDInfoMap both{{0, first}, {1, second}};
    const HDDInfoMap replaced{{0, first}, {1, replacement}};
    const HDDInfoMap one{{0, first}};
    auto vdPhoto = [](const HDDInfoMap& info) {
        ForceUpdateVDEventState state;
        state.hddInfo = info;
        return state;
    };
    auto pdPhoto = [](const HDDInfoMap& info) {
        ForceUpdatePDEventState state;
        state.hddInfo = info;
        return state;
    };
    const Event vdUpdate{129, 1, 2, 1, {}};
    // The maps are keyed from 0, but the events count positions from 1: the two disks at 0 and 1
    // give updates for 1 and 2.
    auto pdUpdate = [](long long position) { return Event{129, 2, 2, position, {}}; };
    struct Case {
        const char* what;
        HDDInfoMap before, after;
        std::vector<Event> vdEvents, pdEvents;
    } cases[] = {
        {"unchanged", both, both, {}, {}},
        {"the disk in bay 1 replaced: every present disk is read again",
         both,
         replaced,
         {vdUpdate},
         {pdUpdate(1), pdUpdate(2)}},
        {"a disk pulled", both, one, {vdUpdate}, {pdUpdate(1)}},
        {"the last disk pulled", one, {}, {vdUpdate}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(addForceUpdateVDEvent, vdPhoto(c.before), vdPhoto(c.after)), c.vdEvents) << c.what;
        EXPECT_EQ(run(addForceUpdatePDEvent, pdPhoto(c.before), pdPhoto(c.after)), c.pdEvents) << c.what;
    }
}

TEST(TwoBayEventBuilders, AcknowledgeEventsNameTheArrayAfterTheSerial)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Events");
    document.InsertEndChild(root);
    const std::wstring serial = L"TB1";
    const std::string name = "Array";
    const EventBuildContext context{document, root, serial, 2, 1, name};
    Acknowledge asked;
    // Level 0 as the target gives DeviceID 0 in the two acknowledge events, whereas the update
    // event after them names array 1.
    asked.to = 0;
    // Jumps from stage 0 to 2, so one call writes all three events: the request, the
    // acknowledgement and the array update.
    AcknowledgeEventState before = asked.state(), after = asked.at(2).state();
    after.timeStamp = 77;
    // Goes through the family's table instead of calling the builder directly, which also checks
    // that the acknowledge entry of the table leads to the right builder.
    eventBuilders(kTwoBayEventFamily)[AcknowledgeEventKind](before, after, context);
    // The array's name comes after the serial in the first two events, and the update event has no
    // name at all. All three carry the current photograph's time, 77. An event without parameters
    // still writes an empty Params element.
    EXPECT_EQ(printXMLToString(document),
              "<Events><Event><Index>0</Index><AdapterID>2</AdapterID><Class>12</Class>"
              "<ClassDescription>MiscEventType</ClassDescription><Severity>2</Severity><DeviceID>0</DeviceID>"
              "<Code>256</Code><CodeDescription>ACKNOWLEDGE_REQUEST</CodeDescription><Params><Param>1</Param>"
              "<Param>1</Param><Param>1</Param><Param>0</Param><Param>0</Param></Params><TimeStamp>77</TimeStamp>"
              "<Serial>TB1</Serial><Name>Array</Name></Event>"
              "<Event><Index>0</Index><AdapterID>2</AdapterID><Class>12</Class>"
              "<ClassDescription>MiscEventType</ClassDescription><Severity>2</Severity><DeviceID>0</DeviceID>"
              "<Code>257</Code><CodeDescription>ACKNOWLEDGE_ACKNOWLEDGED</CodeDescription><Params><Param>1</Param>"
              "<Param>1</Param><Param>1</Param><Param>0</Param><Param>0</Param></Params><TimeStamp>77</TimeStamp>"
              "<Serial>TB1</Serial><Name>Array</Name></Event>"
              "<Event><Index>0</Index><AdapterID>2</AdapterID><Class>129</Class>"
              "<ClassDescription>EvtClass_INTERNAL_FORCE_UPDATE</ClassDescription><Severity>2</Severity>"
              "<DeviceID>1</DeviceID><Code>1</Code><CodeDescription>INTERNAL_FORCE_UPDATE_VD</CodeDescription>"
              "<Params/><TimeStamp>77</TimeStamp><Serial>TB1</Serial></Event></Events>");
}
