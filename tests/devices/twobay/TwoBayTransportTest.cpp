// The feature-report exchanges of the two-bay device logic against the simulated enclosure:
// answer checks, pauses, waits, the session lock and the exchange lock.

#include "TwoBayFixture.h"
#include "TwoBaySession.h"
#include "devices/core/FileBasedMutex.h"

#include <thread>

using namespace Kelvor;
using platform::sim::TwoBayFault;
using platform::sim::TwoBayFaultKind;
using tw::test::Bytes;
using tw::test::TestTwoBayDevice;

namespace {

// Drives single feature-report exchanges and looks at them from three sides: the value the device
// returns, the enclosure's log of requests, and the simulated clock. A test plugs in an enclosure,
// opens a device on it and, where something has to go wrong, queues a fault for one particular
// request. The log and the recorded sleeps include earlier traffic, so tests clear them before
// they count. Two tests hold the session lock from outside, one exercises the session's holder
// count alone, and one shares a device between threads.
class TwoBayTransportTest : public tw::test::TwoBayTest {};

// The request bytes pick the exchange the fault applies to, and the delay is given for the slow
// kinds.
TwoBayFault fault(TwoBayFaultKind kind, Bytes request = {}, std::chrono::milliseconds delay = {})
{
    TwoBayFault f;
    f.kind = kind;
    f.request = std::move(request);
    f.delay = delay;
    return f;
}

TEST_F(TwoBayTransportTest, AnswersAreCheckedAgainstTheRequestAndTheFilters)
{
    // blank and notReady are refusals: true tells the read to reject such a payload. An empty
    // expected means the read gave nothing.
    struct Case {
        const char* what;
        std::optional<TwoBayFaultKind> fault;
        uint64_t blocks; // of the disk in bay 0, read as 04 01 00
        bool blank;
        bool notReady;
        Bytes expected;
    };
    // The count travels as eight bytes, lowest first: 0x1234 becomes 34 12 and six zeros.
    const Bytes lba = {0x34, 0x12, 0, 0, 0, 0, 0, 0};
    // The not-ready rows turn on one ambiguity: a count of 15 is sent as 0F and seven zeros, the
    // same bytes as the not-ready pattern, so the caller's flag decides. 0x010F is sent as 0F 01
    // and passes, since a nonzero byte follows; 0x0100 is sent as 00 01 and passes because it does
    // not start with 0F.
    const Case cases[] = {
        {"an exact echo passes", std::nullopt, 0x1234, false, false, lba},
        {"one differing echo byte", TwoBayFaultKind::WrongEcho, 0x1234, false, false, {}},
        {"a report ending inside the payload", TwoBayFaultKind::ShortReport, 0x1234, false, false, {}},
        {"a failed transfer", TwoBayFaultKind::NoAnswer, 0x1234, false, false, {}},
        {"zeros, blank refused", TwoBayFaultKind::BlankZeros, 0x1234, true, false, {}},
        {"0xFF bytes, blank refused", TwoBayFaultKind::BlankOnes, 0x1234, true, false, {}},
        {"zeros, blank allowed", TwoBayFaultKind::BlankZeros, 0x1234, false, false, Bytes(8, 0)},
        {"0F then zeros, not-ready refused", std::nullopt, 0x0F, false, true, {}},
        {"0F then zeros, not-ready allowed", std::nullopt, 0x0F, false, false, {0x0F, 0, 0, 0, 0, 0, 0, 0}},
        {"0F then a nonzero byte is ready", std::nullopt, 0x010F, false, true, {0x0F, 0x01, 0, 0, 0, 0, 0, 0}},
        {"a payload starting 00 is ready", std::nullopt, 0x0100, false, true, {0x00, 0x01, 0, 0, 0, 0, 0, 0}},
        {"a mixed payload is not blank", std::nullopt, 0x1234, true, false, lba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::TwoBayEnclosureConfig config;
        config.serial = "TB-FILTER";
        config.bays[0].blocks = c.blocks;
        auto enclosure = plug(config);
        auto device = open(enclosure);
        // The fault is tied to this read's own bytes, so other requests are not touched by it.
        if (c.fault)
            enclosure->addFault(fault(*c.fault, {0x04, 0x01, 0x00}));
        EXPECT_EQ(device->setFeatureReportAndWaitAnswer({0x04, 0x01, 0x00}, 8, c.blank, c.notReady), c.expected);
        // Each case plugs in the same serial number again, so the device is closed and the
        // enclosure unplugged before the next round.
        device.reset();
        enclosure->unplug();
    }
}

TEST_F(TwoBayTransportTest, TheSingleByteNotReadyAnswerAndTheGetOnlyShape)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    enclosure->addFault(fault(TwoBayFaultKind::NotReady, {0x02, 0x01, 0x00}));
    // The fault spoils one exchange: the first read gives no value, and the same read straight
    // after it gives the real state 0.
    EXPECT_EQ(device->claimPackageVDState(), kTwoBayNoValue);
    EXPECT_EQ(device->claimPackageVDState(), 0);

    // A GET-only read is one GET of the report id, without a SET before it.
    enclosure->clearRequests();
    EXPECT_EQ(device->getFeatureReportAndWaitAnswer(true, {0x01}, 1, false, false, true), Bytes{1});
    // sentRequests(true) lists the SETs and sentRequests(false) the GETs, which is how the tests
    // tell the two directions apart.
    EXPECT_TRUE(enclosure->sentRequests(true).empty());
    EXPECT_EQ(enclosure->sentRequests(false), std::vector<Bytes>{{0x01}});
    // Nothing to ask for: no traffic.
    EXPECT_TRUE(device->getFeatureReportAndWaitAnswer(true, {0x01}, 0, false, false, true).empty());
    EXPECT_TRUE(device->getFeatureReportAndWaitAnswer(true, {}, 1, false, false, true).empty());
    EXPECT_TRUE(device->setFeatureReportAndWaitAnswer({}, 1, false, false).empty());
    // The one entry is the GET from above; the three calls with a zero length or an empty request
    // added none.
    EXPECT_EQ(enclosure->requests().size(), 1u);
}

TEST_F(TwoBayTransportTest, ThePauseFollowsTheFirstRequestByte)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    // 0x1F and 0x22 stand on either side of 0x20 and 0x21, and 0xFE next to 0xFF, so a range check
    // that is off by one shows up. An empty request has no first byte and gives 0.
    const std::pair<Bytes, uint32_t> table[] = {
        {{0x01}, 1},  {{0x02}, 1},  {{0x03}, 1},  {{0xFF}, 1}, {{0x04}, 350}, {{0x08}, 350},
        {{0x06}, 15}, {{0x20}, 15}, {{0x21}, 15}, {{0x07}, 5}, {{0x00}, 0},   {{0x05}, 0},
        {{0x09}, 0},  {{0x1F}, 0},  {{0x22}, 0},  {{0xFE}, 0}, {{}, 0},
    };
    for (const auto& [request, pause] : table)
        EXPECT_EQ(device->maxRequestPauseTimeout(request), pause) << (request.empty() ? -1 : int(request[0]));

    // The pause is slept between the SET and its GET.
    clock.clock().clearSleeps();
    EXPECT_EQ(device->claimHDDTotalLBACount(0), 1953525168u);
    // Reading the block count is an 0x04 request, so exactly one pause of 350 ms is expected.
    EXPECT_EQ(clock.sleepsMs(), std::vector<double>{350});

    // A request whose pause is 0 is sent and nothing is read back.
    enclosure->clearRequests();
    // One byte is asked for, yet the result is empty: with a pause of 0 the exchange ends after
    // the SET.
    EXPECT_TRUE(device->setFeatureReportAndWaitAnswer({0x05, 0x01}, 1, false, false).empty());
    EXPECT_EQ(enclosure->sentRequests(true), (std::vector<Bytes>{{0x05, 0x01}}));
    EXPECT_TRUE(enclosure->sentRequests(false).empty());
}

TEST_F(TwoBayTransportTest, ARefusedSetStillLeadsToTheGetWhoseAnswerDecides)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    // Reading both bays leaves bay 1 as the enclosure's last selection, which the refused request
    // below depends on.
    EXPECT_EQ(device->claimHDDStates(device->claimCapabilities()).size(), 2u);
    enclosure->clearRequests();
    // The refused SET selects nothing: the GET still answers the last selection (bay 1), whose
    // echo differs from this request.
    enclosure->addFault(fault(TwoBayFaultKind::RefuseSet, {0x02, 0x02, 0x00}));
    EXPECT_TRUE(device->setFeatureReportAndWaitAnswer({0x02, 0x02, 0x00}, 1, false, true).empty());
    // The log shows the selection that was answered, 02 02 01, not the requested 02 02 00. The
    // last byte differs, so the echo check rejects the stale answer.
    EXPECT_EQ(enclosure->sentRequests(false), (std::vector<Bytes>{{0x02, 0x02, 0x01}}));
}

TEST_F(TwoBayTransportTest, SlowTransfersGiveNothingAndEndBeforeTheCallReturns)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    using std::chrono::milliseconds;

    // The limit for a SET lies between the two delays tried here: 60 ms is too late and 40 ms
    // still succeeds.
    enclosure->addFault(fault(TwoBayFaultKind::SlowSet, {0x02, 0x05}, milliseconds(60)));
    EXPECT_EQ(device->claimAcknowledgeState(), kTwoBayNoValue);
    EXPECT_TRUE(enclosure->sentRequests(false).empty()) << "no GET after a SET that came too late";

    enclosure->addFault(fault(TwoBayFaultKind::SlowSet, {0x02, 0x05}, milliseconds(40)));
    EXPECT_EQ(device->claimAcknowledgeState(), 0);

    enclosure->clearRequests();
    // The same for a GET: 250 ms gives no value and 150 ms is still accepted.
    enclosure->addFault(fault(TwoBayFaultKind::SlowGet, {0x01}, milliseconds(250)));
    EXPECT_EQ(device->claimRAID(), ExtendedRAID_NoValue);
    // The late GET had ended (and was logged) by the time the read gave up.
    ASSERT_EQ(enclosure->requests().size(), 1u);
    EXPECT_FALSE(enclosure->requests()[0].answer.empty());

    enclosure->addFault(fault(TwoBayFaultKind::SlowGet, {0x01}, milliseconds(150)));
    EXPECT_EQ(device->claimRAID(), ExtendedRAID_1);
}

TEST_F(TwoBayTransportTest, WithoutTheSessionLockNothingIsSent)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.serial = "TB-LOCKED";
    auto enclosure = plug(config);
    auto device = open(enclosure);
    // The lock goes by the serial number, so a second mutex of that name plays another program
    // that holds the enclosure.
    FileBasedMutex peer("TB-LOCKED");
    ASSERT_TRUE(peer.tryLock(1000));
    const auto before = clock.clock().steadyNow();

    EXPECT_EQ(device->claimRAID(), ExtendedRAID_NoValue);
    EXPECT_EQ(device->claimAcknowledgeState(), kTwoBayNoValue);
    EXPECT_FALSE(device->assignAlias("New"));
    EXPECT_FALSE(device->assignLowPowerMode());
    EXPECT_TRUE(enclosure->requests().empty());
    // Four calls of 1000 ms each make the 4000 ms, so none may give up early or skip its wait
    // because the one before it failed.
    EXPECT_GE(clock.clock().steadyNow() - before, std::chrono::milliseconds(4000)) << "each waited its 1000 ms";

    peer.unlock();
    // The same device works again once the lock is free; it need not be reopened.
    EXPECT_EQ(device->claimRAID(), ExtendedRAID_1);
}

TEST_F(TwoBayTransportTest, TheRaidWriteTakesNoSessionButEndsWithThePlatformsReportTimeOut)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.serial = "TB-RAIDWRITE";
    auto enclosure = plug(config);
    auto device = ready(enclosure);
    FileBasedMutex peer("TB-RAIDWRITE");
    ASSERT_TRUE(peer.tryLock(1000));
    // The RAID write gets through a lock held elsewhere.
    EXPECT_TRUE(device->assignRAID(ExtendedRAID_0));
    peer.unlock();

    // A device that never answers the write: false after the report time-out, nothing recorded.
    auto recorded = [&] {
        // Both fields are read in one cache access, so the pair belongs together.
        return device->readCache([](const TwoBayCache& c) { return std::make_pair(c.previousRAID, c.targetRAID); });
    };
    // Taken after the successful write, so that the failed one must leave that write's record as
    // it is.
    const auto before = recorded();
    enclosure->addFault(fault(TwoBayFaultKind::SilentSet, {0x01}));
    const auto start = clock.clock().steadyNow();
    EXPECT_FALSE(device->assignRAID(ExtendedRAID_JBOD));
    // Exact equality: the failed write may spend the report time-out and nothing else, which
    // leaves no room for a wait on the session lock.
    EXPECT_EQ(clock.clock().steadyNow() - start, platform::sim::TwoBayEnclosure::kReportTimeout);
    EXPECT_EQ(recorded(), before);
}

TEST(TwoBaySession, TheLockFileIsTakenByTheFirstHolderAndReleasedByTheLast)
{
    int locks = 0, unlocks = 0;
    bool grant = true;
    // The session gets its lock and unlock steps as callbacks, so counters can stand in for the
    // lock file and grant can make locking fail.
    TwoBaySession session(
        [&](uint32_t) {
            ++locks;
            return grant;
        },
        [&] { ++unlocks; });
    ASSERT_TRUE(session.acquire(1000));
    // The second acquire succeeds without calling the lock step, which is why locks is still 1
    // further down.
    ASSERT_TRUE(session.acquire(1000)); // a second thread of the object joins
    session.release();
    EXPECT_EQ(unlocks, 0) << "one thread's release must not end the other's exchange";
    session.release();
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(unlocks, 1);
    session.release(); // nothing held: nothing to do
    EXPECT_EQ(unlocks, 1);

    grant = false;
    EXPECT_FALSE(session.acquire(1000));
    // A failed acquire leaves no holder behind, so no release is owed for it. The count of 2 shows
    // that the lock step was really tried.
    EXPECT_EQ(session.holders(), 0u);
    EXPECT_EQ(locks, 2);
}

TEST_F(TwoBayTransportTest, ThreadsOfOneDeviceNeverMistakeEachOthersAnswers)
{
    platform::sim::TwoBayEnclosureConfig config;
    // The bays get different states so that a mixed-up answer is visible; with equal states a swap
    // would go unnoticed.
    config.bays[0].state = 0;
    config.bays[1].state = 5;
    config.alias = "Shared";
    auto enclosure = plug(config);
    auto device = open(enclosure);
    // Read once before the threads start and then only read by them.
    const TwoBayCapabilities caps = device->claimCapabilities();

    std::atomic<int> wrong{0};
    auto reader = [&](bool states) {
        for (int i = 0; i < 60; ++i) {
            if (states) {
                // Each read takes one exchange per bay, so another thread's request could slip in
                // between a SET and its GET if exchanges were not kept apart.
                const HDDStateMap read = device->claimHDDStates(caps);
                wrong += read != HDDStateMap{{0, 0}, {1, 5}};
            } else {
                wrong += device->claimAlias() != "Shared";
                wrong += device->claimPackageVDState() != 0;
            }
        }
    };
    // Two threads read the bay states and one reads the alias and the array state, so both like
    // and unlike requests compete for the device.
    std::thread first(reader, true), second(reader, false), third(reader, true);
    first.join();
    second.join();
    third.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
