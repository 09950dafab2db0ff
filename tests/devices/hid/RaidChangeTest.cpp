// RAID mode changes through the public adapter over a simulated enclosure: the button that
// confirms them, their withdrawal, direct mode commands, failures, the staged set-up of the
// family's event worker and the arithmetic around a pending change.

#include "ChildProcess.h"
#include "HidFamilyFixture.h"
#include "devices/core/FileBasedMutex.h"

#include <algorithm>

using namespace tw::test;
using namespace std::chrono_literals;
using Kelvor::EventBehavior;
using Kelvor::ExtendedRAIDMode;
using Kelvor::RaidSetupStatus;

namespace {

// The tests play both ends of a change: they call the public adapter, act as the user through the
// simulated firmware, and call pump in place of the event job. Afterwards they compare the packets
// sent, the event behaviour, the cached change and whether the session was given back.
class HidRaidChangeTest : public HidFamilyTest {
protected:
    /** A prepared enclosure whose array is in `mode`. */
    Kelvor::AbstractHIDLegendAdapter& openInMode(uint8_t mode)
    {
        platform::sim::HidEnclosureConfig config;
        config.raidMode = mode;
        // The configuration has to be plugged in before the adapter is opened, since preparing it
        // reads the mode into the cache.
        plug(config);
        return openPrepared();
    }
    /** What the event job does once a second: fetches what the enclosure sent; then the public
     *  adapter processes it. The acknowledge states seen, each once. */
    std::vector<uint8_t> pump()
    {
        inner->fetchEvents();
        std::vector<uint8_t> states;
        // One fetch can bring several reports, so they are processed until none is left. The state
        // is read after each one, as the next may overwrite it.
        while (publicAdapter->tryProcessInputReport()) {
            const uint8_t state = publicAdapter->getAcknowledgeState();
            // Only neighbouring repeats are merged: 2, 2, 0 becomes 2, 0, but a state that comes
            // back later is listed again.
            if (states.empty() || states.back() != state)
                states.push_back(state);
        }
        return states;
    }
    /** Whether another process could take the enclosure's session now. */
    bool sessionFree()
    {
        // The session is a lock named after the HID serial number, so a second mutex of that name
        // competes for it as another process would.
        FileBasedMutex other(enclosure->config().hidSerial.c_str());
        const bool taken = other.tryLock(20);
        // Given back at once, or the probe itself would keep the adapter out of the session.
        other.unlock();
        return taken;
    }
    // The exclusive lock lasts for the change only. The change must not call anything that locks
    // the cache again.
    template <typename Change> void inCache(Change change)
    {
        const std::unique_lock<std::shared_mutex> lock(inner->cacheMutexForTest());
        change(*inner);
    }
    /** The packets the enclosure received, without the event fetches. */
    std::vector<Bytes> packets() const
    {
        std::vector<Bytes> result;
        // How many event fetches arrive depends on how often a test pumps, so they are left out
        // and the rest can be compared exactly.
        for (const auto& packet : enclosure->packets())
            if (packet.bytes != get(8, {3}))
                result.push_back(packet.bytes);
        return result;
    }
    // Neither the position nor the number of times counts, which suits tests that care about one
    // packet.
    bool sent(const Bytes& packet) const
    {
        const auto all = packets();
        return std::find(all.begin(), all.end(), packet) != all.end();
    }
};

// Expected when a change is withdrawn, cannot be sent or is aborted, but not when it ends by
// confirmation or by running out of time.
const Bytes kResetPacket{4, 0};

TEST_F(HidRaidChangeTest, TheButtonConfirmsAChangeThatIsAnnouncedToTheToolSuite)
{
    auto& a = openInMode(0);
    // A second process listens on the pipe with this test's key and prints what it receives, so
    // the announcement is checked across a real process boundary.
    ChildProcess peer(TW_DEVICE_IPC_HELPER, {"tool-suite", std::to_string(pipeSettings.key), "1"});
    ASSERT_TRUE(peer.started());

    ASSERT_TRUE(a.setRAID(Kelvor::RAID1));
    // The event behaviour is switched before the mode is sent, and switched back once the change
    // has ended.
    EXPECT_EQ(packets(), (std::vector<Bytes>{set(8, {2, 1}), set(3, {1})}));
    EXPECT_EQ(inner->behavior(), EventBehavior::EventRetrievedWithPacketRequest);
    EXPECT_FALSE(sessionFree()); // held for the whole change
    EXPECT_EQ(a.getRaidButtonAcknowledgeInitiator(), Kelvor::InitiatorTWL);
    // The mode before the change is in the low byte and the requested one in the next: from 0 to 1
    // gives 256.
    EXPECT_EQ(a.getAcknowledgeRAID(), 0 | (1 << 8));
    EXPECT_EQ(peer.readLine(), "ee 03 01");

    // State 1 means that the enclosure waits for its button. The press then brings 2 followed by 0
    // within a single pump.
    EXPECT_EQ(pump(), std::vector<uint8_t>{1});
    EXPECT_TRUE(a.getAcknowledgeRequestInstantiated());
    enclosure->firmware([](auto& f) { return f.pressRaidButton(); });
    EXPECT_EQ(pump(), (std::vector<uint8_t>{2, 0}));
    EXPECT_EQ(a.getBaseRAID(), 1);
    EXPECT_EQ(inner->behavior(), EventBehavior::NoEventPacketOnPacketRequest);
    // Both sides must have returned to the ordinary behaviour, the adapter's cache and the
    // enclosure itself.
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.eventBehavior(); }), 0);
    EXPECT_TRUE(sessionFree());
    // What is known of the change stays until the next one.
    EXPECT_EQ(a.getAcknowledgeRAID(), 0 | (1 << 8));
    EXPECT_EQ(peer.readLine(), "sent");
    // The helper ends when its input closes; without this the wait below might not return.
    peer.closeInput();
    EXPECT_EQ(peer.wait(), 0);
}

TEST_F(HidRaidChangeTest, AChangeThatIsWithdrawnOrNeverConfirmedLeavesTheModeAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> end;
        uint8_t state;
        // Whether the reset packet is expected. Withdrawing a change sends it, while a request
        // that runs out in the enclosure needs none.
        bool reset;
    };
    // Both ends leave the array in mode 1 and free the session. They differ in the state reported,
    // 3 for withdrawn and 4 for run out, and in the reset packet.
    const std::vector<Case> cases = {
        {"withdrawn", [&] { EXPECT_TRUE(publicAdapter->cancelRAID()); }, 3, true},
        {"not confirmed in time", [&] { enclosure->firmware([](auto& f) { return f.expireRaidRequest(false); }); }, 4,
         false},
    };
    for (const Case& c : cases) {
        auto& a = openInMode(1);
        ASSERT_TRUE(a.setRAID(Kelvor::JBOD)) << c.name;
        // The waiting state has to be consumed first, or it would show up in the pump after the
        // end.
        EXPECT_EQ(pump(), std::vector<uint8_t>{1}) << c.name;
        c.end();
        EXPECT_EQ(pump(), std::vector<uint8_t>{c.state}) << c.name;
        EXPECT_EQ(a.getBaseRAID(), 1) << c.name;
        EXPECT_EQ(inner->behavior(), EventBehavior::NoEventPacketOnPacketRequest) << c.name;
        EXPECT_TRUE(sessionFree()) << c.name;
        EXPECT_EQ(enclosure->firmware([](auto& f) { return f.raidMode(); }), 1) << c.name;
        EXPECT_EQ(sent(kResetPacket), c.reset) << c.name;
    }
}

TEST_F(HidRaidChangeTest, ModesOtherThanTheLayoutsGoOutAsDirectCommands)
{
    struct Case {
        std::function<bool(Kelvor::AbstractHIDLegendAdapter&)> change;
        uint8_t sentByte;
    };
    // An extended mode goes out as its own value, 176 being 0xB0, while its None becomes 0x02. For
    // base modes, None and a value outside the known ones, such as 9, both become 0x0F.
    const std::vector<Case> cases = {
        {[](auto& a) { return a.setRAID(static_cast<ExtendedRAIDMode>(176)); }, 0xB0},
        {[](auto& a) { return a.setRAID(Kelvor::ExtendedRAID_None); }, 0x02},
        {[](auto& a) { return a.setRAID(Kelvor::BaseRAID_None); }, 0x0F},
        {[](auto& a) { return a.setRAID(static_cast<Kelvor::BaseRAIDMode>(9)); }, 0x0F},
    };
    for (const Case& c : cases) {
        auto& a = openInMode(1);
        EXPECT_TRUE(c.change(a)) << int(c.sentByte);
        // The mode is the only packet: no button is awaited, so the event behaviour is not
        // switched.
        EXPECT_EQ(packets(), std::vector<Bytes>{set(3, {c.sentByte})}) << int(c.sentByte);
        EXPECT_EQ(inner->behavior(), EventBehavior::NoEventPacketOnPacketRequest);
        EXPECT_EQ(a.getRaidButtonAcknowledgeInitiator(), Kelvor::InitiatorNone);
        // 15 in both bytes, 3855 in all, stands for no pending change.
        EXPECT_EQ(a.getAcknowledgeRAID(), 15 | (15 << 8));
    }
}

TEST_F(HidRaidChangeTest, AModeThatCannotBeSentIsUndoneAndTheEnclosureReset)
{
    auto& a = openInMode(0);
    enclosure->refuseSetReport(2); // the mode, after the behaviour switch
    EXPECT_FALSE(a.setRAID(Kelvor::RAID1));
    // The refused mode is missing from the log. What remains is the switch, its withdrawal and
    // then the reset, in that order.
    EXPECT_EQ(packets(), (std::vector<Bytes>{set(8, {2, 1}), set(8, {2, 0}), kResetPacket}));
    EXPECT_EQ(inner->behavior(), EventBehavior::NoEventPacketOnPacketRequest);
    EXPECT_TRUE(sessionFree());
    // Unlike a change that was carried out, a failed one leaves nothing behind: both modes are
    // back at 15 and there is no initiator.
    EXPECT_EQ(a.getAcknowledgeRAID(), 15 | (15 << 8));
    EXPECT_EQ(a.getRaidButtonAcknowledgeInitiator(), Kelvor::InitiatorNone);
}

TEST_F(HidRaidChangeTest, AChangeGoesOutEvenWhenAnotherProcessHoldsTheSession)
{
    auto& a = openInMode(0);
    // Held until the end of the test under the name the adapter uses for its session.
    FileBasedMutex other(enclosure->config().hidSerial.c_str());
    ASSERT_TRUE(other.tryLock(20));
    // The button on the enclosure decides; the behaviour switch could not be made.
    EXPECT_TRUE(a.setRAID(Kelvor::RAID1));
    EXPECT_EQ(packets(), std::vector<Bytes>{set(3, {1})});
    EXPECT_EQ(inner->behavior(), EventBehavior::NoEventPacketOnPacketRequest);
    EXPECT_EQ(a.getRaidButtonAcknowledgeInitiator(), Kelvor::InitiatorTWL);
    // The enclosure waits for its button all the same, although the adapter's behaviour stayed the
    // ordinary one.
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.acknowledgeState(); }), 1);
    other.unlock();
}

TEST_F(HidRaidChangeTest, NoChangeIsAskedForWhileTheMinimumConfigurationIsIncomplete)
{
    // Opened but not prepared, so the cache lacks what a change needs. Both setters must refuse
    // before anything is sent, which is why the log is cleared first.
    auto& a = openPublic();
    enclosure->clearLog();
    EXPECT_FALSE(a.setRAID(Kelvor::RAID0));
    EXPECT_FALSE(a.setAlias("Backup"));
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidRaidChangeTest, TheStagedSetupMovesThroughItsStepsAndAbortsWithAReset)
{
    auto& a = openInMode(0);
    std::atomic<int> callbacks{0};
    std::function<void()> callback = [&] { ++callbacks; };
    a.addRaidSetupSMCallback(std::move(callback));
    EXPECT_FALSE(callback);
    // The stages take the mode from the cache and not from an argument, so the change from 0 to 3
    // has to be there before the first step.
    inCache([](TestEnclosureAdapter& d) {
        d.acknowledgeRAID = {0, 3};
        d.raidButtonAcknowledgeInitiator = Kelvor::InitiatorTWL;
    });

    a.prepareRAIDSetup();
    EXPECT_EQ(a.getRAIDSetupStatus(), RaidSetupStatus::InProgress);
    // Entering the set-up calls back, moving on to the executed step does not.
    EXPECT_EQ(callbacks, 1);
    a.executeRAIDSetup();
    EXPECT_EQ(a.getRAIDSetupStatus(), RaidSetupStatus::Executed);
    EXPECT_EQ(callbacks, 1);
    a.finishRAIDSetup();
    EXPECT_EQ(a.getRAIDSetupStatus(), RaidSetupStatus::Idle);
    // One packet for each step: prepare switches the behaviour, execute sends mode 3, finish
    // switches back. A regular end sends no reset.
    EXPECT_EQ(packets(), (std::vector<Bytes>{set(8, {2, 1}), set(3, {3}), set(8, {2, 0})}));
    EXPECT_EQ(inner->behavior(), EventBehavior::NoEventPacketOnPacketRequest);
    EXPECT_TRUE(sessionFree());
    // Finishing sets the requested mode to the current one, 0 and 0, instead of the 15 and 15 of a
    // failed change.
    EXPECT_EQ(a.getAcknowledgeRAID(), 0 | (0 << 8));
    EXPECT_EQ(a.getRaidButtonAcknowledgeInitiator(), Kelvor::InitiatorNone);

    // Out of order: aborted with the reset packet, without the mode.
    enclosure->clearLog();
    // The status is Idle after finishing, so execute has no prepared step to build on.
    a.executeRAIDSetup();
    EXPECT_EQ(a.getRAIDSetupStatus(), RaidSetupStatus::Aborted);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(packets(), std::vector<Bytes>{kResetPacket});

    // The session is elsewhere: no set-up.
    FileBasedMutex other(enclosure->config().hidSerial.c_str());
    ASSERT_TRUE(other.tryLock(20));
    // Removes the reset of the previous abort, so that the one expected below must come from this
    // attempt.
    enclosure->clearLog();
    a.prepareRAIDSetup();
    EXPECT_EQ(a.getRAIDSetupStatus(), RaidSetupStatus::Aborted);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(packets(), std::vector<Bytes>{kResetPacket});
    other.unlock();
}

TEST_F(HidRaidChangeTest, APendingChangeIsMeasuredInDrivesAndTime)
{
    auto& a = openInMode(1);
    EXPECT_EQ(a.calcDriveQuantity(Kelvor::JBOD), 2);
    EXPECT_EQ(a.calcDriveQuantity(Kelvor::RAID0), 1);
    EXPECT_EQ(a.calcDriveQuantity(Kelvor::BaseRAID_None), 0);
    inCache([](TestEnclosureAdapter& d) {
        d.acknowledgeRAID = {1, 3};
        d.hddStates = {{0, 0}, {1, 2}};
    });
    EXPECT_EQ(a.getAcknowledgeDriveQuantity(), (std::pair<uint8_t, uint8_t>{1, 1}));

    const auto start = manualClock().steadyNow();
    // Requests count up to, but not including, 60 seconds after the start: 59999 ms still does, 60
    // s does not. One stamped before the start, here by 5 s, counts as well.
    for (const auto& [after, instantiated] : std::vector<std::pair<std::chrono::milliseconds, bool>>{
             {-5s, true}, {0s, true}, {59999ms, true}, {60s, false}}) {
        // A lambda cannot capture a structured binding before C++20: it takes a copy.
        inCache([&, after = after](TestEnclosureAdapter& d) {
            d.raidSetupStartTimestamp = start;
            d.acknowledgeRequestTimestamp = start + after;
        });
        EXPECT_EQ(a.getAcknowledgeRequestInstantiated(), instantiated) << after.count();
    }
}

TEST_F(HidRaidChangeTest, AChangeIsInActionWhileTheButtonIsAwaitedDuringInitialisation)
{
    auto& a = openInMode(1);
    EXPECT_FALSE(a.isRAIDChangeInAction());
    // With no button awaited the answer comes from the cache, without asking the enclosure.
    EXPECT_TRUE(enclosure->requests().empty());
    inCache([](TestEnclosureAdapter& d) { d.acknowledgeState = 1; });
    // Waiting for the button is not enough by itself; the enclosure must be initialising too.
    EXPECT_FALSE(a.isRAIDChangeInAction());
    // An hour ahead on the manual clock, so the initialisation cannot end before the check.
    const auto until = manualClock().steadyNow() + 1h;
    enclosure->firmware([&](auto& f) { f.initialiseUntil(until); });
    EXPECT_TRUE(a.isRAIDChangeInAction());
}

TEST_F(HidRaidChangeTest, ChangesAndTheirEndsShareTheSessionWithTheEventJob)
{
    plug();
    auto& a = openPublic();
    // Waits for the preparation to end, because a change is refused before that.
    ASSERT_TRUE(a.safePrepareForFirstUsage().get());
    // The event job runs on its own thread whenever the changes' pauses pass a second.
    for (int i = 0; i < 20; ++i) {
        // The results are ignored on purpose, since the calls overlap with the event job and each
        // other's leftovers. What counts is that no call hangs and that the session is free in the
        // end.
        a.setRAID(Kelvor::JBOD);
        a.prepareRAIDSetup();
        a.executeRAIDSetup();
        a.cancelRAID();
        a.finishRAIDSetup();
        // Empties the queue of reports before the next round.
        while (a.tryProcessInputReport()) {
        }
    }
    // Released before the session is probed, so the event job can no longer be holding it.
    a.safeRelease();
    EXPECT_TRUE(sessionFree());
}

// The user at an enclosure whose machine file sets the delays: the RAID button of a waiting change
// is pressed once its delay has passed on the clock, and the idle enclosure is woken by its power
// button. The computer sees the array as the enclosure's drive, gone while the enclosure makes the
// array anew and back blank, for the program to format.
TEST_F(HidRaidChangeTest, TheUserAtTheEnclosurePressesItsButtonsAfterTheirDelays)
{
    platform::sim::HidEnclosureConfig config;
    config.raidMode = 1;
    config.alias = "Field";
    config.hostDrives = true;
    // The two delays differ, so each button can be checked on its own, just before and exactly at
    // its time.
    config.raidButtonPressAfter = 5s;
    config.powerButtonPressAfter = 20s;
    plug(config);
    auto& a = openPrepared();
    auto listing = [](const std::string& drive) { return platform::sim::World::instance().drives().listing(drive); };
    std::vector<std::string> drives = enclosure->hostDrives();
    ASSERT_EQ(drives.size(), 1u);
    // The listing shows the formatted volume under the enclosure's alias, the state that the
    // change is to wipe out.
    EXPECT_NE(listing(drives[0]).find("Apple_HFS Field"), std::string::npos) << listing(drives[0]);

    ASSERT_TRUE(a.setRAID(Kelvor::RAID0));
    EXPECT_EQ(pump(), std::vector<uint8_t>{1});
    manualClock().advance(4s);
    // No report arrives in this time, so pump returns an empty list and not another 1.
    EXPECT_EQ(pump(), std::vector<uint8_t>{}) << "the user has not pressed it yet";
    // Completes the 5 seconds: the press is due exactly when the delay is reached.
    manualClock().advance(1s);
    EXPECT_EQ(pump(), (std::vector<uint8_t>{2, 0}));
    EXPECT_EQ(a.getBaseRAID(), 0);
    EXPECT_TRUE(enclosure->hostDrives().empty()) << "the array is made anew";
    // The drive stays away for this long. It is looked up again afterwards, because the list
    // fetched before the change no longer holds.
    manualClock().advance(platform::sim::HidEnclosureFirmware::kRemaking);
    pump();
    drives = enclosure->hostDrives();
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(listing(drives[0]).find("Apple_HFS"), std::string::npos) << "blank: " << listing(drives[0]);

    // Puts the enclosure in low power directly, which starts the delay of the power button: after
    // 19 seconds it still sleeps, after 20 it is awake.
    enclosure->firmware([](auto& f) { f.setPowerMode(1); });
    manualClock().advance(19s);
    pump();
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.powerMode(); }), 1);
    manualClock().advance(1s);
    pump();
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.powerMode(); }), 0) << "woken by its power button";
}

} // namespace
