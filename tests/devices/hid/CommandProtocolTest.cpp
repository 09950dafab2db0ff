// The command protocol over a simulated enclosure: responses and status codes, busy answers,
// event packets before an answer, and the locks around every exchange.

#include "HIDLegendExchangeLock.h"
#include "HidFamilyFixture.h"
#include "devices/core/FileBasedMutex.h"

#include <functional>

using namespace tw::test;
using Function = Kelvor::AbstractHIDLegendAdapterPrivate::Function;
using Kelvor::EventBehavior;

namespace {

// The function number as it stands in the request on the wire, where the adapter's interface takes
// Function::RAIDMode.
constexpr uint8_t kRaidModeFunction = 3;

class HidCommandProtocolTest : public HidFamilyTest {
protected:
    // Opening the adapter exchanges reports and may sleep. Both records are emptied, so that the
    // counts in the tests belong to the command under test.
    void SetUp() override
    {
        open();
        enclosure->clearLog();
        manualClock().clearSleeps();
    }
    /** The next request's own answer is dropped; these reports come in its place. */
    void answerNextWith(std::vector<Bytes> reports)
    {
        // Without the drop the enclosure's real answer would follow the scripted ones and could be
        // taken for the answer of a later command.
        enclosure->dropNextAnswer();
        enclosure->scriptReports(std::move(reports));
    }
    // The simulated enclosure is in mode 1, so Bytes{1} is the regular answer throughout these
    // tests.
    Bytes getRaidMode(bool queueEvents = true) { return adapter->getCommand(Function::RAIDMode, {}, queueEvents); }
    size_t sleepsOf(int ms) const
    {
        size_t count = 0;
        // Counts exact durations, which tells the 500 ms waits for a busy enclosure from the 10 ms
        // pauses after an event packet.
        for (double sleep : clock.sleepsMs())
            count += sleep == ms ? 1 : 0;
        return count;
    }
    /** Neither the command mutex nor the device's session lock is held by anyone. */
    bool locksFree()
    {
        // Call this only from a thread that does not hold the command mutex, since try_lock on a
        // std::mutex the thread already owns is undefined. The session lock goes by the
        // enclosure's serial, so a second object with the same name competes with the adapter's.
        std::unique_lock<std::mutex> command(Kelvor::hidCommandMutex(), std::try_to_lock);
        FileBasedMutex session(enclosure->config().hidSerial.c_str());
        return command.owns_lock() && session.tryLock(1);
    }
};

// A response packet is the number 2, a status and the data. Statuses 0x00 and 0x10 deliver the
// data, so {2, 0x10, 0x41, 0x42} gives {0x41, 0x42}; the other packets here end the command empty,
// even with data behind the status.
TEST_F(HidCommandProtocolTest, ResponseStatusesSettleTheAnswerAtOnce)
{
    struct Case {
        Bytes packet;
        Bytes answer;
    };
    const std::vector<Case> cases = {
        {{2, 0x00}, {}},
        {{2, 0x00, 0x05}, {0x05}},
        {{2, 0x10, 0x41, 0x42}, {0x41, 0x42}},
        {{2, 0x11, 0x41}, {}},
        {{2, 0x16}, {}},
        {{2, 0x19}, {}},
        {{2, 0x18}, {}},
        {{2, 0x20}, {}},
        {{2, 0x05, 0x41}, {}}, // not assigned
        {{2}, {}},             // too short
        {{7, 0x00, 0x41}, {}}, // not a response
    };
    for (const Case& c : cases) {
        enclosure->clearLog();
        answerNextWith({chunkReport(0, c.packet)});
        EXPECT_EQ(getRaidMode(), c.answer) << int(c.packet.size() > 1 ? c.packet[1] : -1);
        // One request in total: a refused or malformed answer is final and does not make the
        // adapter ask again.
        EXPECT_EQ(enclosure->requests(), std::vector<Bytes>{get(kRaidModeFunction)});
    }
    EXPECT_EQ(sleepsOf(500), 0u);
}

TEST_F(HidCommandProtocolTest, BusyAnswersAreReadAgainAfterHalfASecondWithoutResending)
{
    for (uint8_t busy : {0x01, 0x17}) {
        enclosure->clearLog();
        manualClock().clearSleeps();
        // One busy answer, then the real one. A single request in the log shows that the adapter
        // read again and did not send the command twice.
        enclosure->answerBusy(1, busy);
        EXPECT_EQ(getRaidMode(), Bytes{1});
        EXPECT_EQ(enclosure->requests().size(), 1u);
        EXPECT_EQ(sleepsOf(500), 1u);
    }
}

TEST_F(HidCommandProtocolTest, AnEnclosureStuckBusyEndsTheCommandEmpty)
{
    // 50 busy answers outlast the adapter's patience: it gives up after ten waits of 500 ms, which
    // is 5 seconds on the test's clock.
    enclosure->answerBusy(50);
    EXPECT_TRUE(getRaidMode().empty());
    EXPECT_EQ(sleepsOf(500), 10u);
    EXPECT_EQ(enclosure->requests().size(), 1u);
    EXPECT_TRUE(locksFree());
}

TEST_F(HidCommandProtocolTest, EventPacketsBeforeTheAnswerAreQueuedOrHandedBack)
{
    enclosure->firmware([](auto& f) { f.setFan(0, 2); });
    enclosure->interleaveEventNext();
    EXPECT_EQ(getRaidMode(), Bytes{1});
    // The queued report has lost the leading 3 that marks an event packet. What stays is kind 3
    // for a fan, its state 2 and its index 0.
    EXPECT_EQ(adapter->takeInputReports(), std::vector<Bytes>{(Bytes{3, 2, 0})});
    EXPECT_EQ(sleepsOf(10), 1u);

    // The event reader's form hands the event back whole.
    enclosure->firmware([](auto& f) { f.setTemperature(1, 1); });
    enclosure->interleaveEventNext();
    // With queueEvents false the event takes the place of the answer and keeps its leading 3, so
    // the caller can tell it from data. Nothing may be queued as well, or the event would be
    // processed twice.
    EXPECT_EQ(getRaidMode(false), (Bytes{3, 2, 1, 1}));
    EXPECT_TRUE(adapter->takeInputReports().empty());
}

TEST_F(HidCommandProtocolTest, HoweverManyEventPacketsComeFirstEachIsQueuedAndTheAnswerIsTheCommandsOwn)
{
    // Events the enclosure had pending come before the RAID mode's answer; none is dropped, the
    // command answers its own value, and the next command is not answered with it.
    constexpr size_t kEvents = 200;
    std::vector<Bytes> events;
    for (size_t i = 0; i < kEvents; ++i)
        events.push_back(chunkReport(0, {3, 2, 5, static_cast<uint8_t>(i)}));
    enclosure->scriptReports(std::move(events));
    // The RAID state 0 differs from the RAID mode 1, so the last command would show it if it
    // received the answer left over from the first.
    enclosure->firmware([](auto& f) { f.setRaidState(0); });
    EXPECT_EQ(getRaidMode(), Bytes{1});
    EXPECT_EQ(enclosure->scriptedLeft(), 0u);
    const auto queued = adapter->takeInputReports();
    ASSERT_EQ(queued.size(), kEvents);
    for (size_t i = 0; i < kEvents; ++i)
        EXPECT_EQ(queued[i], (Bytes{2, 5, static_cast<uint8_t>(i)}));
    EXPECT_EQ(sleepsOf(10), kEvents);
    EXPECT_EQ(adapter->getCommand(Function::DeviceState, {1, 0, 0}), Bytes{0});
    EXPECT_EQ(enclosure->requests().size(), 2u);
}

// While events are retrieved with packet requests, a get fails before anything is sent, but a set
// still goes out, as the setup itself depends on sets.
TEST_F(HidCommandProtocolTest, DuringARaidSetupGetsAreRefusedAndSetsGoOut)
{
    ASSERT_TRUE(adapter->setEventPacketRetrieveBehavior(EventBehavior::EventRetrievedWithPacketRequest));
    enclosure->clearLog();
    EXPECT_TRUE(getRaidMode().empty());
    EXPECT_TRUE(enclosure->reports().empty()); // not a single report
    EXPECT_TRUE(adapter->setCommand(Function::Alias, {1, 'x'}));
    EXPECT_EQ(enclosure->requests(), std::vector<Bytes>{set(6, {1, 'x'})});
    // The setup has kept the session lock since it began. The variant without the lock is
    // therefore used to leave it, and the session is released by hand before gets work again.
    EXPECT_TRUE(adapter->setEventPacketRetrieveBehaviorNoIPCLock(EventBehavior::NoEventPacketOnPacketRequest));
    adapter->unlockSession();
    EXPECT_EQ(getRaidMode(), Bytes{1});
}

TEST_F(HidCommandProtocolTest, SetWithAnswerReadsTheAnswer)
{
    // Returns the data of the answer, where setCommand() only tells success or failure.
    EXPECT_EQ(adapter->setCommandWithAswer(Function::LEDManagement, {2, 2, 10, 11}), Bytes{1});
    EXPECT_EQ(enclosure->requests(), std::vector<Bytes>{request(9, 3, {2, 2, 10, 11})});
}

TEST_F(HidCommandProtocolTest, TheResetPacketNeedsTheCommandMutexButNoSession)
{
    // A second lock object of the same name plays another process that is using the enclosure.
    FileBasedMutex otherProcess(enclosure->config().hidSerial.c_str());
    ASSERT_TRUE(otherProcess.tryLock(1));
    EXPECT_TRUE(getRaidMode().empty()); // the session is taken
    EXPECT_TRUE(enclosure->reports().empty());
    EXPECT_TRUE(adapter->resetCommand());
    EXPECT_EQ(enclosure->requests(), std::vector<Bytes>{(Bytes{4, 0})});
}

// Runs four kinds of exchange down each path and checks the locks after each. A lock left behind
// on an early return would block later commands or other processes.
TEST_F(HidCommandProtocolTest, EveryExchangeReleasesBothLocksOnEveryPath)
{
    using Setup = std::function<void()>;
    FileBasedMutex otherProcess(enclosure->config().hidSerial.c_str());
    // The entries arm a single failure, so they run again before each exchange. Unplugging cannot
    // be taken back and has to stay last. The ASSERT inside a lambda leaves just the lambda, not
    // the test.
    const std::vector<std::pair<const char*, Setup>> paths = {
        {"answered", [] {}},
        {"session taken elsewhere", [&] { ASSERT_TRUE(otherProcess.tryLock(1)); }},
        {"request not sent", [&] { enclosure->refuseSetReport(1); }},
        {"error status", [&] { enclosure->answerStatusNext(0x12); }},
        {"busy for good", [&] { enclosure->answerBusy(20); }},
        {"transport error", [&] { enclosure->answerTransportErrorNext(0x0A); }},
        {"no answer", [&] { enclosure->dropNextAnswer(); }},
        {"late answer", [&] { enclosure->stallNextTransfer(std::chrono::milliseconds(1500)); }},
        {"unplugged", [&] { enclosure->unplug(); }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.first);
        path.second();
        adapter->getCommand(Function::DeviceState, {1, 0, 0});
        // The test's own lock must go first, or locksFree() would find the session taken by the
        // test itself. On the other paths there is nothing to release.
        otherProcess.unlock();
        EXPECT_TRUE(locksFree());
        path.second();
        adapter->setCommand(Function::Alias, {1, 'a'});
        otherProcess.unlock();
        EXPECT_TRUE(locksFree());
        path.second();
        adapter->setCommandWithAswer(Function::LEDManagement, {2, 1, 10});
        otherProcess.unlock();
        EXPECT_TRUE(locksFree());
        path.second();
        adapter->reset();
        otherProcess.unlock();
        EXPECT_TRUE(locksFree());
    }
}

TEST_F(HidCommandProtocolTest, AnUnpluggedEnclosureIsNotAsked)
{
    enclosure->unplug();
    EXPECT_TRUE(getRaidMode().empty());
    EXPECT_FALSE(adapter->setCommand(Function::Alias, {1}));
    EXPECT_TRUE(enclosure->reports().empty());
}

} // namespace
