/*
 * Checks property values, the registry and the run loop against a simulated machine. The fixture's
 * tests build a tree of entries through the model, then ask about it through the static Registry
 * calls. Entries handed out by iterators and lookups carry a reference that the receiver must
 * release, and each fixture test checks that the model's total comes back to zero. The
 * notification tests also depend on order: the port's source joins the current run loop, the
 * iterator is drained to arm the notification, the tree changes, and the callback is seen only
 * after the loop has run.
 */
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;
using platform::sim::RegistryEntryDescription;

namespace {

// Builds what the model needs to add an entry. An empty name is passed on as it is; the registry
// then gives the class name when asked for the entry's name. Superclasses are just those listed
// here, so an entry matches by "IOService" only if its description says so.
RegistryEntryDescription description(std::string className, PropertyDictionary properties = {}, std::string name = {},
                       std::vector<std::string> superclasses = {})
{
    RegistryEntryDescription s;
    s.className = std::move(className);
    s.name = std::move(name);
    s.properties = std::move(properties);
    s.superclasses = std::move(superclasses);
    return s;
}

// Walks the iterator until it yields a zero id. Each entry in the result carries a reference that
// now belongs to the caller, normally given back with releaseAll. Reaching the end matters for a
// notification's iterator too: that is what arms the next callback.
std::vector<RegistryEntryId> drain(ServiceIterator& iterator)
{
    std::vector<RegistryEntryId> entries;
    while (RegistryEntryId entry = iterator.next())
        entries.push_back(entry);
    return entries;
}

// Gives back one reference per element, so an entry listed twice is released twice. Return codes
// are dropped here; a reference left over shows in the later check of totalReferences.
void releaseAll(const std::vector<RegistryEntryId>& entries)
{
    for (RegistryEntryId entry : entries)
        Registry::release(entry);
}

class RegistryTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    // Refers into machine, so it must stay declared after it: members are initialised in order of
    // declaration.
    sim::RegistryModel& model = machine.world().registry();
};

TEST(PropertyValueTest, TypesAndEquality)
{
    EXPECT_EQ(PropertyValue::number(3, 8), PropertyValue::number(3, 32));  // width does not matter
    EXPECT_NE(PropertyValue::number(3), PropertyValue::number(4));
    // Equality takes the type into account: the string "3" is not the number 3, nor is true the
    // number 1.
    EXPECT_NE(PropertyValue("3"), PropertyValue::number(3));
    EXPECT_NE(PropertyValue::boolean(true), PropertyValue::number(1));
    // The width is kept for the reader even though equality ignores it.
    EXPECT_EQ(PropertyValue::number(3, 16).numberBits(), 16);
    const PropertyValue nested = PropertyValue::dictionary({{"Product Name", "Hexvane USB3.1"}, {"n", PropertyValue::number(1)}});
    // The same pairs in another order make an equal dictionary; one pair fewer does not.
    EXPECT_EQ(nested, PropertyValue::dictionary({{"n", PropertyValue::number(1)}, {"Product Name", "Hexvane USB3.1"}}));
    EXPECT_NE(nested, PropertyValue::dictionary({{"Product Name", "Hexvane USB3.1"}}));
    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_NE(nested.toDictionary(), nullptr);
    EXPECT_EQ(*nested.toDictionary()->at("Product Name").toString(), "Hexvane USB3.1");
    // Asking for the wrong type is no error: the pointer accessors give null and toNumber gives an
    // empty result.
    EXPECT_EQ(nested.toString(), nullptr);
    EXPECT_FALSE(nested.toNumber());
    EXPECT_EQ(PropertyValue::array({"a", PropertyValue::number(2)}), PropertyValue::array({"a", PropertyValue::number(2)}));
    EXPECT_EQ(*PropertyValue::data({1, 2}).toData(), (std::vector<uint8_t> {1, 2}));
    EXPECT_TRUE(PropertyValue().isNone());
}

TEST_F(RegistryTest, MatchesByClassPropertiesAndName)
{
    const RegistryEntryId bridge = model.add(0, description("IOUSBHostDevice", {{"USB Product Name", "Hexvane USB3.1"}}));
    // This entry and the next share class and category, so only the device type (3 or 12), the
    // superclass and the name tell them apart. The 3 is stored 8 bits wide while the query uses
    // the default width.
    const RegistryEntryId atapi = model.add(
        bridge, description("IOSCSIPeripheralDeviceNub",
                     {{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"}, {"Peripheral Device Type", PropertyValue::number(3, 8)}},
                     "", {"IOService"}));
    const RegistryEntryId driver = model.add(
        0, description("IOSCSIPeripheralDeviceNub",
                {{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"}, {"Peripheral Device Type", PropertyValue::number(12)}},
                "qlumi-device"));

    struct Case {
        const char* what;
        Matching matching;
        std::vector<RegistryEntryId> expected;
    };
    // The expected lists are compared in order, so where two entries match they stand in the order
    // they were added: atapi, then driver.
    const Case cases[] = {
        {"properties, width ignored",
         Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"},
                                 {"Peripheral Device Type", PropertyValue::number(3)}}),
         {atapi}},
        {"one property of several", Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"}}),
         {atapi, driver}},
        {"property of another type", Matching::byProperties({{"Peripheral Device Type", "3"}}), {}},
        {"missing property", Matching::byProperties({{"Vendor Identification", "Quillet"}}), {}},
        {"class", Matching::byClass("IOUSBHostDevice"), {bridge}},
        {"superclass", Matching::byClass("IOService"), {atapi}},
        {"name", [] { Matching m; m.name = "qlumi-device"; return m; }(), {driver}},
    };
    for (const Case& c : cases) {
        ServiceIterator iterator;
        ASSERT_EQ(Registry::getMatchingServices(c.matching, &iterator), ret::kSuccess) << c.what;
        // The ids are copied out with their references, which must be released before the next
        // case, or the total after the loop would not be zero.
        const auto found = drain(iterator);
        EXPECT_EQ(found, c.expected) << c.what;
        releaseAll(found);
    }
    EXPECT_EQ(model.totalReferences(), 0u);
}

// Follows the child's count: 1 for the iterator's hold, 2 after the first next, 3 after the reset
// and second next, 2 after the release, and 1 once the iterator is destroyed. That last reference
// comes from the first next and is kept on purpose, to hold the child through its removal further
// down.
TEST_F(RegistryTest, ReferencesAreCountedAndGivenBack)
{
    const RegistryEntryId parent = model.add(0, description("IOPCIDevice", {}, "pci1d7a,6320"));
    const RegistryEntryId child = model.add(parent, description("Nub", {{"k", "v"}}));
    {
        ServiceIterator iterator;
        ASSERT_EQ(Registry::getMatchingServices(Matching::byClass("Nub"), &iterator), ret::kSuccess);
        EXPECT_EQ(model.referenceCount(child), 1u);  // the iterator's own hold
        EXPECT_EQ(iterator.next(), child);
        EXPECT_EQ(model.referenceCount(child), 2u);
        iterator.reset();
        EXPECT_EQ(iterator.next(), child);  // a reset walks again and hands out another reference
        Registry::release(child);
    }
    EXPECT_EQ(model.referenceCount(child), 1u);  // the iterator gave its hold back

    RegistryEntryId up = 0;
    // The parent comes back with a reference of its own, released once its name has been read.
    ASSERT_EQ(Registry::getParent(child, &up), ret::kSuccess);
    EXPECT_EQ(up, parent);
    std::string name;
    ASSERT_EQ(Registry::getName(up, &name), ret::kSuccess);
    EXPECT_EQ(name, "pci1d7a,6320");
    std::string className;
    ASSERT_EQ(Registry::getClassName(child, &className), ret::kSuccess);
    EXPECT_EQ(className, "Nub");
    ASSERT_EQ(Registry::getName(child, &name), ret::kSuccess);
    EXPECT_EQ(name, "Nub");  // the class when no name was given
    Registry::release(up);

    ServiceIterator children;
    ASSERT_EQ(Registry::getChildIterator(parent, &children), ret::kSuccess);
    const auto listed = drain(children);
    EXPECT_EQ(listed, std::vector<RegistryEntryId> {child});
    releaseAll(listed);
    // A drained iterator still holds its entries. This one lives to the end of the test, so
    // without the explicit release its hold on the child would spoil the final count.
    children.release();

    // Unplugged while referenced: still readable, no longer in the plane, gone with the last release.
    model.remove(parent);
    // Only the parent was removed; the child leaves the plane with it.
    EXPECT_FALSE(model.isAttached(child));
    PropertyValue value;
    EXPECT_EQ(Registry::copyProperty(child, "k", &value), ret::kSuccess);
    EXPECT_EQ(*value.toString(), "v");
    EXPECT_EQ(Registry::copyProperty(child, "missing", &value), ret::kNotFound);
    // While a reference is held the handle is valid and the missing parent is kNotFound; after the
    // last release the same handle gives kBadArgument.
    EXPECT_EQ(Registry::getParent(child, &up), ret::kNotFound);
    EXPECT_EQ(Registry::release(child), ret::kSuccess);
    EXPECT_EQ(model.totalReferences(), 0u);
    EXPECT_EQ(Registry::getName(child, &name), ret::kBadArgument);
    EXPECT_EQ(Registry::release(child), ret::kBadArgument);  // a stale handle stays stale
    EXPECT_EQ(Registry::getParent(model.root(), &up), ret::kNotFound);
}

TEST_F(RegistryTest, FirstMatchNotificationsArriveOnTheRunLoop)
{
    const Matching authoring = Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskAuthoringDevice"}});
    const RegistryEntryId present = model.add(0, description("Dev", {{"SCSITaskDeviceCategory", "SCSITaskAuthoringDevice"}}));
    // Same class but another category: it must turn up neither in the first drain nor in the
    // callback.
    model.add(0, description("Dev", {{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"}}));

    auto port = NotificationPort::create();
    RunLoop& loop = RunLoop::current();
    loop.addSource(port->runLoopSource());
    // The callback captures this by reference, so it must outlive the notification, which ends
    // when the iterator is released.
    std::vector<RegistryEntryId> arrived;
    ServiceIterator iterator;
    ASSERT_EQ(Registry::addMatchingNotification(*port, NotificationType::FirstMatch, authoring,
                                                [&](ServiceIterator& it) {
                                                    // Draining inside the callback collects the new
                                                    // entries and also arms the notification for the
                                                    // next one.
                                                    auto found = drain(it);
                                                    arrived.insert(arrived.end(), found.begin(), found.end());
                                                    releaseAll(found);
                                                },
                                                &iterator),
              ret::kSuccess);
    auto initial = drain(iterator);
    EXPECT_EQ(initial, std::vector<RegistryEntryId> {present});  // those present, for the caller to drain
    releaseAll(initial);

    const RegistryEntryId later = model.add(0, description("Dev", {{"SCSITaskDeviceCategory", "SCSITaskAuthoringDevice"}}));
    EXPECT_TRUE(arrived.empty());  // delivered only when the run loop runs
    // A zero time-out still performs a source that is already signalled. The result is TimedOut
    // because the loop was not asked to return after handling one.
    EXPECT_EQ(loop.runFor(std::chrono::milliseconds(0)), RunLoop::Result::TimedOut);
    EXPECT_EQ(arrived, std::vector<RegistryEntryId> {later});

    iterator.release();  // ends the notification
    model.add(0, description("Dev", {{"SCSITaskDeviceCategory", "SCSITaskAuthoringDevice"}}));
    loop.runFor(std::chrono::milliseconds(0));
    EXPECT_EQ(arrived.size(), 1u);
    // The loop belongs to the thread, not to this test. RunLoopTest expects to begin with no
    // sources, so each test takes its own out again.
    loop.removeSource(port->runLoopSource());
    EXPECT_EQ(model.totalReferences(), 0u);
}

TEST_F(RegistryTest, TerminatedNotificationsFollowRemoval)
{
    // The top does not have the property matched below, so only its child may be reported although
    // both are removed.
    const RegistryEntryId top = model.add(0, description("IOUSBHostDevice"));
    const RegistryEntryId device = model.add(top, description("Dev", {{"kind", "x"}}));
    auto port = NotificationPort::create();
    RunLoop& loop = RunLoop::current();
    loop.addSource(port->runLoopSource());
    std::vector<RegistryEntryId> gone;
    ServiceIterator iterator;
    ASSERT_EQ(Registry::addMatchingNotification(*port, NotificationType::Terminated, Matching::byProperties({{"kind", "x"}}),
                                                [&](ServiceIterator& it) {
                                                    auto found = drain(it);
                                                    gone.insert(gone.end(), found.begin(), found.end());
                                                    releaseAll(found);
                                                },
                                                &iterator),
              ret::kSuccess);
    // This call finds nothing, but by reaching the end it arms the notification; without it the
    // removal would call nobody.
    EXPECT_EQ(iterator.next(), kNoRegistryEntry);  // nothing has gone yet
    model.remove(top);                             // the subtree goes with its top
    loop.runFor(std::chrono::milliseconds(0), true);
    EXPECT_EQ(gone, std::vector<RegistryEntryId> {device});
    iterator.release();
    loop.removeSource(port->runLoopSource());
    EXPECT_EQ(model.totalReferences(), 0u);
}

TEST(RunLoopTest, PerformsSignalledSourcesInSlices)
{
    RunLoop& loop = RunLoop::current();
    // With no source added the run ends at once as Finished; with a source that is merely idle it
    // ends as TimedOut.
    EXPECT_EQ(loop.runFor(std::chrono::milliseconds(5)), RunLoop::Result::Finished);  // nothing to wait for

    int performed = 0;
    auto source = std::make_shared<RunLoopSource>([&] { ++performed; });
    loop.addSource(source);
    EXPECT_TRUE(loop.containsSource(source));
    EXPECT_EQ(loop.runFor(std::chrono::milliseconds(0)), RunLoop::Result::TimedOut);
    EXPECT_EQ(performed, 0);
    source->signal();
    // With true as the second argument the run returns as soon as it has handled a source, and
    // says so in its result.
    EXPECT_EQ(loop.runFor(std::chrono::milliseconds(0), true), RunLoop::Result::HandledSource);
    EXPECT_EQ(performed, 1);

    // Another thread signals and stops the loop while it waits.
    std::thread other([&] {
        source->signal();
        loop.stop();
    });
    // Joining first means the signal and the stop are both pending when the run starts, so it
    // returns Stopped instead of waiting 30 s. The stop is used up by that run: the next one times
    // out as usual.
    other.join();
    EXPECT_EQ(loop.runFor(std::chrono::seconds(30)), RunLoop::Result::Stopped);
    EXPECT_EQ(loop.runFor(std::chrono::milliseconds(0)), RunLoop::Result::TimedOut);
    EXPECT_EQ(performed, 2);

    // Under a manual clock a slice with nothing to do ends without advancing time or sleeping.
    {
        tw::test::ManualClockScope time;
        const auto before = time.clock().steadyNow();
        EXPECT_EQ(loop.runFor(std::chrono::seconds(5)), RunLoop::Result::TimedOut);
        EXPECT_EQ(time.clock().steadyNow(), before);
        EXPECT_TRUE(time.clock().sleeps().empty());
    }

    // Invalidating takes the source out of the loop without a call to removeSource, which leaves
    // the loop empty and the next run Finished.
    source->invalidate();
    EXPECT_FALSE(loop.containsSource(source));
    EXPECT_EQ(loop.runFor(std::chrono::milliseconds(0)), RunLoop::Result::Finished);
}

TEST_F(RegistryTest, ANotificationIsReArmedOnlyWhenItsIteratorIsDrained)
{
    auto port = NotificationPort::create();
    RunLoop& loop = RunLoop::current();
    loop.addSource(port->runLoopSource());
    int calls = 0;
    // Switches the callback between leaving the iterator undrained and draining it, so one
    // registration shows both behaviours.
    bool drainInCallback = false;
    std::vector<RegistryEntryId> seen;
    ServiceIterator iterator;
    ASSERT_EQ(Registry::addMatchingNotification(*port, NotificationType::Terminated, Matching::byClass("Dev"),
                                                [&](ServiceIterator& it) {
                                                    ++calls;
                                                    if (drainInCallback) {
                                                        auto found = drain(it);
                                                        seen.insert(seen.end(), found.begin(), found.end());
                                                        releaseAll(found);
                                                    }
                                                },
                                                &iterator),
              ret::kSuccess);
    const RegistryEntryId a = model.add(0, description("Dev"));
    const RegistryEntryId b = model.add(0, description("Dev"));
    const RegistryEntryId c = model.add(0, description("Dev"));

    // Not drained after registering: not armed, so a removal calls nobody.
    model.remove(a);
    loop.runFor(std::chrono::milliseconds(0));
    EXPECT_EQ(calls, 0);

    // Draining arms it; the next removal calls once, and a callback that leaves the iterator
    // undrained leaves it disarmed for every later removal.
    auto early = drain(iterator);
    // The removal of a was collected although nobody was called: an unarmed notification holds
    // back the call, not the entry.
    EXPECT_EQ(early, std::vector<RegistryEntryId> {a});
    releaseAll(early);
    model.remove(b);
    loop.runFor(std::chrono::milliseconds(0));
    model.remove(c);
    loop.runFor(std::chrono::milliseconds(0));
    // The removal of b made the one call. The callback left b in the iterator, so the removal of c
    // was collected silently.
    EXPECT_EQ(calls, 1);

    // Draining again re-arms: what collected meanwhile is there, and the next removal calls.
    auto collected = drain(iterator);
    // Both come out in the order they were removed.
    EXPECT_EQ(collected, (std::vector<RegistryEntryId> {b, c}));
    releaseAll(collected);
    drainInCallback = true;
    const RegistryEntryId d = model.add(0, description("Dev"));
    model.remove(d);
    loop.runFor(std::chrono::milliseconds(0));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, std::vector<RegistryEntryId> {d});

    iterator.release();
    loop.removeSource(port->runLoopSource());
    EXPECT_EQ(model.totalReferences(), 0u);
}

TEST_F(RegistryTest, PathsNameAttachedEntriesAndFailWhenTheyDoNotFit)
{
    const RegistryEntryId usb = model.add(0, description("IOUSBHostDevice", {}, "Box@14100000"));
    const RegistryEntryId hid = model.add(usb, description("IOHIDDevice", {}, "HID@14100000,0"));
    std::string path;
    ASSERT_EQ(Registry::getPath(hid, &path), ret::kSuccess);
    // The path is the plane's name followed by the entries' names, not their classes; an entry
    // added with parent 0 comes directly below the root.
    EXPECT_EQ(path, "IOService:/Box@14100000/HID@14100000,0");
    // The terminating zero must fit too.
    EXPECT_EQ(Registry::getPath(hid, &path, path.size()), ret::kNoSpace);
    // The path has 38 characters, so a limit of 38 fails and 39 is the smallest that works. Taking
    // the size again relies on the failed call having left the string as it was.
    EXPECT_EQ(Registry::getPath(hid, &path, path.size() + 1), ret::kSuccess);

    const RegistryEntryId found = Registry::entryFromPath("IOService:/Box@14100000/HID@14100000,0");
    EXPECT_EQ(found, hid);
    Registry::release(found);
    EXPECT_EQ(Registry::entryFromPath("IOService:/Box@14100000/Other"), kNoRegistryEntry);
    // The entry exists, but under the IOService plane; the same names under another plane's prefix
    // find nothing.
    EXPECT_EQ(Registry::entryFromPath("IODeviceTree:/Box@14100000"), kNoRegistryEntry);

    // A terminated entry still held has an id but no path, and matches by id no more.
    Registry::retain(hid);
    model.remove(usb);
    EXPECT_EQ(Registry::getPath(hid, &path), ret::kNotFound);
    uint64_t id = 0;
    EXPECT_EQ(Registry::getEntryId(hid, &id), ret::kSuccess);
    EXPECT_EQ(id, hid);
    ServiceIterator iterator;
    // Finding no match is still a success; it shows as an iterator that is empty from the start.
    ASSERT_EQ(Registry::getMatchingServices(Matching::byEntryId(hid), &iterator), ret::kSuccess);
    EXPECT_EQ(iterator.next(), kNoRegistryEntry);
    iterator.release();
    Registry::release(hid);
    EXPECT_EQ(model.totalReferences(), 0u);
}

// The first flag makes the search go beyond the starting entry and the second turns it from
// children to parents. It starts at the middle entry, which has no properties, so what is found
// must come from another entry: "leaf" going down, "top" going up, and nothing when the first flag
// is false.
TEST_F(RegistryTest, PropertySearchGoesDownOrUpAndGivesBackWhatItWalked)
{
    const RegistryEntryId top = model.add(0, description("Top", {{"Vendor", "top"}, {"Only Top", "t"}}));
    const RegistryEntryId middle = model.add(top, description("Middle"));
    model.add(middle, description("Leaf", {{"Vendor", "leaf"}, {"Only Leaf", "l"}}));
    PropertyValue value;
    ASSERT_EQ(Registry::searchProperty(middle, "Vendor", true, false, &value), ret::kSuccess);
    EXPECT_EQ(*value.toString(), "leaf");
    ASSERT_EQ(Registry::searchProperty(middle, "Vendor", true, true, &value), ret::kSuccess);
    EXPECT_EQ(*value.toString(), "top");
    EXPECT_EQ(Registry::searchProperty(middle, "Only Top", true, false, &value), ret::kNotFound);
    EXPECT_EQ(Registry::searchProperty(middle, "Only Leaf", true, true, &value), ret::kNotFound);
    EXPECT_EQ(Registry::searchProperty(middle, "Vendor", false, false, &value), ret::kNotFound);
    // No handle was given to the test, so a count above zero would mean that a search kept a
    // reference to an entry it passed through.
    EXPECT_EQ(model.totalReferences(), 0u);
}

}  // namespace
