// The LED-controller bridge wrapper over simulated drives: controllers found among the drives at
// start and through hot plug, the bridge requests, and the device facade above it.

#include "FamilyInjection.h"
#include "LedFixture.h"
#include "devices/core/UniversalAdapterWrapper.h"
#include "devices/core/parsers/RequestArgs.h"
#include "devices/twobay/Rowan/BridgeWrapper.h"
#include "devices/twobay/Rowan/BridgeWrapperPrivate.h"
#include "devices/twobay/Rowan/CommandExecutor.h"
#include "devices/twobay/Rowan/XMLGenerator.h"
#include "devices/core/WideText.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>

using namespace Kelvor;
using namespace tw::test;

namespace {

// The ID in the command is one-based over the controller's lights: the two system LEDs come first,
// so ID 3 is the first group, read back as rgb(0). The colour entry arrives there as the bytes {1,
// 3, 1, 2, 3, 0, 4}: the sequence type first, then red 1, green 2 and blue 3, a white of 0 and the
// intensity 4 last. The global brightness 9 is not among those bytes.
const char* const kCommand = "<LEDGroupRGBConfiguration><ID>3</ID><SequenceType>1</SequenceType><GlobalBrightness>9"
                             "</GlobalBrightness><ColorQuantity>1</ColorQuantity><HighDelayValue>0</HighDelayValue>"
                             "<LowDelayValue>0</LowDelayValue><RampUpValue>0</RampUpValue><RampDownValue>0"
                             "</RampDownValue><ColorTable><RGBI><ID>1</ID><R>1</R><G>2</G><B>3</B><Intensity>4"
                             "</Intensity></RGBI></ColorTable></LEDGroupRGBConfiguration>";

/** What the wrapper answers through char**: the text, or "<no answer>". */
template <typename Call> std::string answerOf(Call call)
{
    // Starting from null keeps two outcomes apart: a call that writes nothing leads to "<no
    // answer>", one that writes an empty text leads to "".
    char* answer = nullptr;
    call(&answer);
    const std::string text = answer ? answer : "<no answer>";
    // The text has been copied by now, so the buffer can go back. After a call without an answer
    // this hands over null.
    UniversalAdapterWrapper::FreeData(answer);
    return text;
}

// Serials come in the order of the wrapper's list and cut to the low byte of each character, so
// tests can compare them with plain literals.
std::vector<std::string> serials(const AbstractASMLegendBridgeWrapperPrivate& wrapper)
{
    std::vector<std::string> result;
    for (const auto& adapter : wrapper.adaptersList())
        result.push_back(narrowLow8(adapter->getSerialNumber()));
    return result;
}

// Its constants, generator and executor are all real, so a start can fail only through the adapter
// that cannot be made. The test plugs a controller first, to give discovery a drive to make one
// from.
class ThrowingWrapper : public AbstractASMLegendBridgeWrapperPrivate {
public:
    ThrowingWrapper()
        : AbstractASMLegendBridgeWrapperPrivate(std::make_unique<TestLedConstants>(),
                                                std::make_unique<Rowan::XMLGenerator>(),
                                                std::make_unique<Rowan::CommandExecutor>())
    {
    }
    Adapter makeNewAdapter(const std::shared_ptr<AbstractDriveEntryPoint>&) const override
    {
        throw std::runtime_error("no adapter");
    }
};

/** The Rowan wrapper, with a look at its cache lock from another thread than the holder's. */
class LockProbedWrapper : public Rowan::BridgeWrapperPrivate {
public:
    /** Whether a lookup could take the lock now, without waiting. */
    bool lockFreeForLookups() const
    {
        // A shared try succeeds beside other readers and fails while a writer holds the mutex. The
        // lock is given back on return, so the result describes that moment only.
        std::shared_lock<std::shared_mutex> lock(m_lock, std::try_to_lock);
        return lock.owns_lock();
    }
};

/** A blink of one colour for every group of the controllers asked. */
LEDGroupRGBConfigurationArgs lightAllArgs()
{
    // Every value differs, so a swapped field shows in the bytes of a lit group, {2, 3, 7, 8, 10,
    // 20, 30, 50, 40}: sequence type 2, the delays 7 and 8, the colour 10, 20, 30, then the white
    // 50 from its own table before the intensity 40.
    LEDGroupRGBConfigurationArgs args;
    args.id = 1;
    args.sequenceType = 2;
    args.globalBrightness = 60;
    args.colorQuantity = 1;
    args.highDelayValue = 7;
    args.lowDelayValue = 8;
    args.colorTable[0] = {10, 20, 30, 40};
    args.whiteTable[0] = 50;
    return args;
}

class LedWrapperTest : public LedTest {
protected:
    void TearDown() override
    {
        // A started wrapper follows the machine's drives, so it is stopped before the base fixture
        // is torn down. Some tests have stopped it already or never started it, so stop has to
        // bear both.
        wrapper.stop();
        LedTest::TearDown();
    }

    // As a member of the derived fixture it is built after the base fixture's members and
    // destroyed before them.
    LockProbedWrapper wrapper;
};

TEST_F(LedWrapperTest, StartFindsTheControllersAmongTheDrives)
{
    auto controller = plug();
    machine.world().drives().plug(driveConfig("disk4"));
    auto other = ledConfig("disk5", "OTHER01");
    // Another product id takes this controller out of the Rowan family. Like the plain drive
    // disk4, it must not turn up in the list.
    other.productId = 0x2023;
    plug(other);

    ASSERT_TRUE(wrapper.start());
    EXPECT_EQ(serials(wrapper), (std::vector<std::string>{"RWN0001"}));
    EXPECT_EQ(controller->groups().size(), 6u) << "the Rowan laid out its groups";
    // Adapter IDs count from 1, which leaves 0 to mean that no adapter has the serial.
    EXPECT_EQ(wrapper.findAdapterID("RWN0001"), 1);
    EXPECT_EQ(wrapper.findAdapterID("OTHER01"), 0);

    const std::string list = answerOf([&](char** answer) { wrapper.getArrayInfo("Adapter", answer); });
    EXPECT_NE(list.find("<Serial>RWN0001</Serial><SubDevice>263</SubDevice>"), std::string::npos) << list;

    EXPECT_TRUE(wrapper.selectAdapter("RWN0001"));
    EXPECT_EQ(wrapper.sendCommand(kCommand), 0);
    EXPECT_EQ(controller->rgb(0), (Bytes{1, 3, 1, 2, 3, 0, 4}));
    EXPECT_EQ(wrapper.sendCommandWithoutDelay("<Rescan/>"), 0);

    EXPECT_TRUE(wrapper.stop());
    EXPECT_TRUE(wrapper.adaptersList().empty());
    // 13 is the result of a command sent while no adapter is selected. Stopping drops the
    // selection along with the list, so the command that returned 0 above is now refused.
    EXPECT_EQ(wrapper.sendCommand(kCommand), 13) << "the selection went with the adapters";
}

TEST_F(LedWrapperTest, BridgeRequestsOutsideTheFamilyGetEmptyOrNoAnswers)
{
    plug();
    ASSERT_TRUE(wrapper.start());
    EXPECT_STREQ(wrapper.getBridgeVersion(), "1.0.0.0");
    // These types are answered with an empty text, whereas the unknown or null types below leave
    // the caller's pointer untouched.
    for (const char* type : {"PackageVD", "PD", "Schedule", "Buzzer", "VDDistribution"})
        EXPECT_EQ(answerOf([&](char** answer) { wrapper.getArrayInfo(type, answer); }), "") << type;
    EXPECT_EQ(answerOf([&](char** answer) { wrapper.getArrayInfo("Events", answer); }), "<no answer>");
    EXPECT_EQ(answerOf([&](char** answer) { wrapper.getArrayInfo(nullptr, answer); }), "<no answer>");

    // Each call of the lambda overwrites this flag, so it has to be checked before the next
    // request. It shows that an empty answer still counts as produced, and that a missing one does
    // not.
    bool produced = false;
    const auto single = [&](const char* type, const char* id) {
        return answerOf([&](char** answer) { produced = wrapper.getSingleInfo(type, id, answer); });
    };
    EXPECT_EQ(single("Adapter", "RWN0001"), "");
    EXPECT_TRUE(produced);
    EXPECT_EQ(single("UpdateProcess", "1"), "");
    EXPECT_TRUE(produced);
    EXPECT_EQ(single("Schedule", "1"), "<no answer>");
    EXPECT_FALSE(produced);
    // The same request succeeded above; without a place to put the answer it reports failure.
    EXPECT_FALSE(wrapper.getSingleInfo("Adapter", "RWN0001", nullptr));

    EXPECT_EQ(answerOf([&](char** answer) { wrapper.getCondition("<GetOEMStatus/>", answer); }), "<no answer>");
    EXPECT_EQ(answerOf([&](char** answer) { wrapper.getEvent(answer); }), "<Events/>");

    EXPECT_FALSE(wrapper.selectAdapter("NOPE"));
    EXPECT_EQ(wrapper.sendCommand(kCommand), 13);
    EXPECT_FALSE(wrapper.selectAdapter(nullptr));
    // Nothing is selected here either, yet the result is 6 and not 13: a null command is told
    // apart from a missing selection.
    EXPECT_EQ(wrapper.sendCommand(nullptr), 6);
}

TEST_F(LedWrapperTest, WithoutControllersTheListIsEmpty)
{
    ASSERT_TRUE(wrapper.start());
    // Finding no controller is not a failed start, and the list is then an empty element, not an
    // empty text or no answer.
    EXPECT_EQ(answerOf([&](char** answer) { wrapper.getArrayInfo("Adapter", answer); }), "<Adapters/>");
}

TEST_F(LedWrapperTest, DrivesWhoseSerialsNarrowAlikeGiveOneAdapter)
{
    // U+0141 keeps its low byte 0x41: both serials narrow to "AX-1".
    plug(ledConfig("disk6", "\xC5\x81X-1"));
    plug(ledConfig("disk7", "AX-1"));
    ASSERT_TRUE(wrapper.start());
    // Adapters are keyed by the narrowed serial, so the second drive finds its key taken and adds
    // nothing, although the two full serials differ.
    ASSERT_EQ(wrapper.adaptersList().size(), 1u);
    const auto first = wrapper.findAdapterPtr("AX-1");
    EXPECT_EQ(first->getPath(), L"/dev/disk6") << "the first drive found wins";

    wrapper.updateAdapters();
    // Comparing the pointers, not the serials, shows that the refresh did not build a new adapter
    // for the same key.
    EXPECT_EQ(wrapper.findAdapterPtr("AX-1"), first) << "a refresh keeps the cached adapter";
}

// Two drives with one serial: each is set up, at the start and at a refresh that first meets
// them, and the cache keeps the first drive found.
TEST_F(LedWrapperTest, ASerialListedTwiceKeepsTheFirstDriveAtTheStartAndAtARefresh)
{
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "start" : "refresh");
        const auto first = plug(ledConfig("disk6", "RWN0001"));
        const auto second = plug(ledConfig("disk7", "RWN0001"));

        // A wrapper of its own gives each round an empty cache. In the second round it is never
        // started, so the refresh is what meets the drives first.
        LockProbedWrapper found;
        if (atStart)
            ASSERT_TRUE(found.start());
        else
            found.updateAdapters();
        ASSERT_EQ(serials(found), (std::vector<std::string>{"RWN0001"}));
        EXPECT_EQ(found.findAdapterPtr("RWN0001")->getPath(), L"/dev/disk6");
        EXPECT_EQ(first->groups().size(), 6u);
        EXPECT_EQ(second->groups().size(), 6u) << "the second drive was set up too";

        // Stopping comes before unplugging, so the removals do not set off a refresh in this
        // wrapper. The drives then go, so that the next round sees only its own pair.
        found.stop();
        first->unplug();
        second->unplug();
    }
}

TEST_F(LedWrapperTest, HotPlugAddsAndRemovesControllersAndKeepsTheOthers)
{
    plug();
    ASSERT_TRUE(wrapper.start());
    const auto first = wrapper.findAdapterPtr("RWN0001");
    ASSERT_TRUE(first);
    ASSERT_TRUE(wrapper.selectAdapter("RWN0001"));

    auto second = plug(ledConfig("disk7", "RWN0002"));
    // The list is refreshed in the background after a drive arrives or leaves, so the test polls
    // for the new size and does not expect it at once.
    ASSERT_TRUE(eventually([&] { return wrapper.adaptersList().size() == 2; }));
    EXPECT_EQ(wrapper.findAdapterPtr("RWN0001"), first);
    EXPECT_EQ(second->groups().size(), 6u) << "the new controller was set up on arrival";

    // The front entry is the controller plugged first, RWN0001, which is also the selected one.
    LedController::plugged().front()->unplug();
    ASSERT_TRUE(eventually([&] { return wrapper.adaptersList().size() == 1; }));
    EXPECT_EQ(serials(wrapper), (std::vector<std::string>{"RWN0002"}));
    // The selection does not move on to the remaining RWN0002: a command needs a new selection
    // first.
    EXPECT_EQ(wrapper.sendCommand(kCommand), 13) << "the selected controller is gone";
    EXPECT_TRUE(first->getSerialNumber() == L"RWN0001") << "a holder keeps its adapter";
}

// A new controller is read on arrival, a round trip for each of its groups and LEDs, under the
// family's lock. The window's requests made meanwhile wait for that read and then see the new
// controller; the call that lights every controller reaches none while the read is under way.
// The read is held inside the device at its first exchange until the requests have been made.
TEST_F(LedWrapperTest, ANewControllerIsReadUnderTheLockAndRequestsMeanwhileWaitForIt)
{
    const auto first = plug();
    ASSERT_TRUE(wrapper.start());
    ASSERT_TRUE(wrapper.selectAdapter("RWN0001"));
    ASSERT_TRUE(wrapper.lockFreeForLookups());

    // Holds every exchange with the new controller until opened, and counts those that came; counts
    // the first controller's exchanges that came while it was shut.
    struct Gate {
        // This mutex guards every field below, since the hooks run on the threads that talk to the
        // controllers while the test thread reads and opens the gate.
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int held = 0;
        int firstWhileShut = 0;
    };
    // The hooks stay installed on the controllers after the test body returns, so each holds its
    // own share of the gate and no reference to a local.
    const auto gate = std::make_shared<Gate>();
    const auto held = [gate] {
        std::lock_guard<std::mutex> lock(gate->mutex);
        return gate->held;
    };
    // Set only after the start, so the first controller's own set-up is not counted. This hook
    // counts and never blocks.
    first->setHook([gate](const platform::sim::KitCommand&) {
        std::lock_guard<std::mutex> lock(gate->mutex);
        if (!gate->open)
            ++gate->firstWhileShut;
    });
    std::shared_ptr<LedController> second;
    {
        // The refresh lists the machine's drives: it cannot reach the new one before the hook is on.
        std::lock_guard<std::recursive_mutex> machineHeld(machine.world().mutex());
        // The mutex is recursive, so this thread can still work on the machine while it holds it
        // against the refresh.
        second = plug(ledConfig("disk7", "RWN0002"));
        second->setHook([gate](const platform::sim::KitCommand&) {
            std::unique_lock<std::mutex> lock(gate->mutex);
            ++gate->held;
            // Waiting releases the gate's mutex, so the test can read the count meanwhile. The
            // predicate ignores stray wake-ups and lets exchanges that come after the opening pass
            // straight through.
            gate->opened.wait(lock, [&] { return gate->open; });
        });
    }
    // A held exchange proves that the refresh is inside its read. Probing the lock earlier could
    // find it free simply because the refresh had not begun.
    ASSERT_TRUE(eventually([&] { return held() > 0; })) << "the refresh reads the new controller";
    EXPECT_FALSE(wrapper.lockFreeForLookups()) << "the new controller is read under the lock";

    std::atomic<bool> asking{false};
    // The requests need a thread of their own: they wait for the family's lock, which is freed
    // only after this thread opens the gate.
    auto requests = std::async(std::launch::async, [&] {
        asking = true;
        wrapper.syncLedDirect(lightAllArgs(), SyncDevicesArgs{{12}});
        std::string answers = answerOf([&](char** answer) { wrapper.getArrayInfo("Adapter", answer); });
        return answers + (wrapper.selectAdapter("RWN0002") ? " selected" : " not selected");
    });
    // The flag says only that the thread is running. The checks below hold whether its first
    // request is already waiting or reaches the lock later.
    ASSERT_TRUE(eventually([&] { return asking.load(); }));
    {
        // The flag changes under the mutex, so an exchange between testing the predicate and going
        // to sleep cannot miss the notification.
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    const std::string answers = requests.get();
    EXPECT_NE(answers.find("<Serial>RWN0001</Serial>"), std::string::npos) << answers;
    EXPECT_NE(answers.find("<Serial>RWN0002</Serial>"), std::string::npos) << "listed once read: " << answers;
    // The search is for the negative form because " selected" alone would not tell the two endings
    // apart from a glance at the word "selected".
    EXPECT_EQ(answers.find("not selected"), std::string::npos) << answers;
    {
        std::lock_guard<std::mutex> lock(gate->mutex);
        EXPECT_EQ(gate->firstWhileShut, 0) << "the lighting reached a controller while the new one was read";
    }
    EXPECT_EQ(second->groups().size(), 6u) << "the new controller was set up on arrival";
    for (const auto& controller : {first, second})
        for (uint8_t group = 0; group < 6; ++group)
            EXPECT_EQ(controller->rgb(group), (Bytes{2, 3, 7, 8, 10, 20, 30, 50, 40}))
                << "both are lit: " << controller->config().serial << " group " << int(group);
    EXPECT_TRUE(wrapper.lockFreeForLookups());
}

TEST_F(LedWrapperTest, AFailingDiscoveryIsReportedAsAFailedStart)
{
    plug();
    ThrowingWrapper throwing;
    // The exception thrown while making the adapter does not reach the caller: start turns it into
    // false, leaves the list empty, and stop still succeeds.
    EXPECT_FALSE(throwing.start());
    EXPECT_TRUE(throwing.adaptersList().empty());
    EXPECT_TRUE(throwing.stop());

    AbstractASMLegendBridgeWrapperPrivate unconfigured(nullptr, nullptr, nullptr);
    EXPECT_FALSE(unconfigured.start());
    // Without its parts the wrapper answers a well-formed command with 6, the result a null
    // command gets, and not with 13 for a missing selection.
    EXPECT_EQ(unconfigured.sendCommand(kCommand), 6);
    EXPECT_EQ(answerOf([&](char** answer) { unconfigured.getArrayInfo("Adapter", answer); }), "<no answer>");
}

TEST_F(LedWrapperTest, TheDeviceFacadeListsAndCommandsTheController)
{
    auto controller = plug();
    // The facade gets a factory, not a wrapper, and makes the wrapper itself. No start is called
    // here, yet the list below already shows the controller.
    const auto facade = FamilyInjection::facade(
        {[] { return std::unique_ptr<AbstractBridgeWrapper>(std::make_unique<Rowan::BridgeWrapper>()); }});
    const std::string list = answerOf([&](char** answer) { facade->GetArrayInfo("Adapter", answer); });
    EXPECT_NE(list.find("<SubDevice>263</SubDevice>"), std::string::npos) << list;
    EXPECT_NE(list.find("<LEDConfiguration>"), std::string::npos) << list;

    ASSERT_TRUE(facade->SelectAdapter("RWN0001"));
    EXPECT_EQ(facade->SendCommand(kCommand), 0);
    EXPECT_EQ(controller->rgb(0)[2], 1);

    // A synchronisation for this model sets every group; one for another model none.
    const std::string configuration =
        std::string(kCommand).replace(std::string(kCommand).find("<R>1</R>"), 8, "<R>77</R>");
    // The model list follows the configuration as a second top-level element. The call returns
    // true even when no model matches, so only the controller's bytes show that nothing was set.
    EXPECT_TRUE(facade->SyncLed((configuration + "<Devices><Device>Sumac</Device></Devices>").c_str()));
    EXPECT_EQ(controller->rgb(3)[0], 3) << "still the amber pulse";
    EXPECT_TRUE(facade->SyncLed((configuration + "<Devices><Device>Rowan</Device></Devices>").c_str()));
    // The configuration still carries ID 3, which as a command reaches the first group alone; a
    // synchronisation applies it to all six. Red 77 instead of 1 tells this write from the earlier
    // command.
    for (uint8_t group = 0; group < 6; ++group)
        EXPECT_EQ(controller->rgb(group), (Bytes{1, 3, 77, 2, 3, 0, 4})) << int(group);
}

TEST_F(LedWrapperTest, EveryListAsksTheControllerAndShowsAnotherProgramsChange)
{
    auto controller = plug();
    std::atomic<int> commands{0};
    controller->setHook([&](const platform::sim::KitCommand& command) {
        // Other commands are left out, so that only these two kinds enter the totals checked
        // below.
        if (command.cdb[0] == 0xD1 || command.cdb[0] == 0xD2)
            ++commands;
    });
    // The exchange reads and clears in one step, so a command counted at the same moment is not
    // lost between the two.
    const auto taken = [&] { return commands.exchange(0); };
    const auto facade = FamilyInjection::facade(
        {[] { return std::unique_ptr<AbstractBridgeWrapper>(std::make_unique<Rowan::BridgeWrapper>()); }});
    const auto list = [&] { return answerOf([&](char** answer) { facade->GetArrayInfo("Adapter", answer); }); };
    ASSERT_TRUE(facade->SelectAdapter("RWN0001"));

    // Each list reads every system LED (mono) and every group (sequence and brightness) again.
    taken();
    const std::string first = list();
    // That makes 4 + 30 = 34 commands for one list. The count was cleared just before, so
    // discovery and selection are not in it.
    EXPECT_EQ(taken(), 2 * 2 + 6 * 5) << "two system LEDs (two commands each), six groups (five each)";
    EXPECT_NE(first.find("<Groups>"), std::string::npos) << first;
    EXPECT_EQ(list(), first);
    EXPECT_EQ(taken(), 2 * 2 + 6 * 5) << "the second list asks again";

    // Another program changes the first group and the first system LED behind this one's back.
    auto other = adapterFor();
    LEDGroupRGBConfigurationTypeLegend legend;
    legend.sequenceType = 1;
    legend.flags = 3;
    legend.globalBrightness = 9;
    legend.colorQuantity = 1;
    legend.colors[0] = {1, 2, 3, 0, 4};
    // The index here counts from 0 over the same lights as the command IDs: 0 and 1 are the system
    // LEDs, and 2 is the first group, listed as ID 3.
    ASSERT_TRUE(other->assignConfiguration(legend, 2));
    ASSERT_TRUE(other->assignConfiguration(LEDGroupMonoConfigurationTypeLegend{33, 1}, 0));
    const std::string changed = list();
    EXPECT_NE(changed.find("<ID>3</ID><UsageType>3</UsageType><ColorType>3</ColorType><GlobalBrightness>9"),
              std::string::npos)
        << changed;
    EXPECT_NE(changed.find("<R>1</R><G>2</G><B>3</B>"), std::string::npos) << changed;
    EXPECT_NE(changed.find("<Intensity>33</Intensity><Blink>1</Blink>"), std::string::npos) << changed;
    // The hook refers to a counter local to this test, so it is taken off before that counter goes
    // away.
    controller->setHook(nullptr);
}

} // namespace
