// The HID entry point and its feature and input reports over scripted simulated HID devices.

#include "FileBasedMutexTestAccess.h"
#include "HidTestSupport.h"
#include "ProcessThreads.h"
#include "ManualClockScope.h"
#include "TestEnvironment.h"
#include "devices/core/EntryIDPath.h"
#include "devices/core/FileBasedMutex.h"
#include "devices/core/HIDEntryPoint.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <optional>
#include <set>
#include <thread>

using namespace Kelvor;
using platform::sim::HidExchange;
using platform::sim::HidOperation;
using tw::test::pathOf;
using tw::test::wide;

namespace {

// Copies the exchanges of one kind out of the bus's log, in the order they were logged. The log
// runs on until it is cleared, so a test that counts exchanges clears it first or counts from the
// beginning.
std::vector<HidExchange> exchangesOf(HidOperation operation)
{
    std::vector<HidExchange> found;
    for (const HidExchange& exchange : platform::sim::World::instance().hid().exchanges())
        if (exchange.operation == operation)
            found.push_back(exchange);
    return found;
}

// Counts the names that do not begin with a dot, which leaves out "." and ".." as well as hidden
// files. A folder that cannot be opened counts as 0.
size_t filesIn(const std::string& folder)
{
    size_t count = 0;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

// Every device a test plugs through this fixture is answered by the one responder, so a closed
// gate, a stall or a scripted answer applies to whichever device is asked next.
class HidEntryPointTest : public ::testing::Test {
protected:
    platform::RegistryEntryId plug(platform::sim::HidDeviceConfig config)
    {
        return machine.world().hid().plug(config, responder);
    }
    platform::sim::HidBus& bus() { return machine.world().hid(); }

    tw::test::SimulatedMachine machine;
    std::shared_ptr<tw::test::ScriptedHidResponder> responder = std::make_shared<tw::test::ScriptedHidResponder>();
};

const IEntryPoint::AccessMode kAccess = static_cast<IEntryPoint::AccessMode>(3);

TEST_F(HidEntryPointTest, ReportsPassTheCeilingOfTheDeviceOrAreRefusedUntouched)
{
    const auto service = plug(tw::test::hidConfig("KVH-0001"));
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());

    // What is expected of one write: whether it reaches the bus, the byte count the caller is
    // told, and the id and number of bytes the device gets. The last two are compared only for
    // writes that are sent.
    struct Case {
        const char* what;
        std::vector<uint8_t> report;
        bool sent;
        size_t reported;
        uint32_t reportId;
        size_t dataLength;
    };
    // Fills the report with 0x11 and puts the id in front; the check keeps a length of 0 from
    // writing past an empty vector.
    auto bytes = [](size_t length, uint8_t first) {
        std::vector<uint8_t> report(length, 0x11);
        if (length)
            report[0] = first;
        return report;
    };
    // The device takes 64 bytes. A leading 0 is no part of the data: 65 bytes starting with 0
    // reach the device as 64, yet the caller is told 65. The same 65 bytes starting with 1 are one
    // too many. A lone 0 has nothing behind it, so it is kept and sent as the single byte.
    const Case cases[] = {
        {"full size under its own id", bytes(64, 5), true, 64, 5, 64},
        {"id 0 before a full-size report", bytes(65, 0), true, 65, 0, 64},
        {"one byte over without a 0 id", bytes(65, 1), false, 0, 0, 0},
        {"two bytes over", bytes(66, 0), false, 0, 0, 0},
        {"a lone 0 goes as one byte", {0}, true, 1, 0, 1},
        {"empty", {}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case counts its own exchanges, so those of the case before must go first.
        bus().clearExchanges();
        const auto outcome = provider.setFeatureReport(c.report);
        EXPECT_EQ(outcome, std::make_pair(c.reported, c.sent)) << c.what;
        const auto sets = exchangesOf(HidOperation::SetReport);
        // Asserted rather than expected, because the checks below index the first element.
        ASSERT_EQ(sets.size(), c.sent ? 1u : 0u) << c.what;
        if (c.sent) {
            EXPECT_EQ(sets[0].reportId, c.reportId) << c.what;
            EXPECT_EQ(sets[0].bytes.size(), c.dataLength) << c.what;
            EXPECT_EQ(sets[0].type, platform::hid::ReportType::Feature) << c.what;
        }
    }

    // Reads get a buffer of the request or 256 bytes, whichever is larger, and the answer's
    // length back.
    bus().clearExchanges();
    // The first byte of the request is the report id, here 7. Three bytes are fewer than the
    // provider's 256, so the device is offered 256 and the answer is cut to the two bytes it gave.
    const auto read = provider.getFeatureReport({7, 1, 2});
    EXPECT_TRUE(read.second);
    EXPECT_EQ(read.first, (std::vector<uint8_t>{7, 0xA5}));
    ASSERT_EQ(exchangesOf(HidOperation::GetReport).size(), 1u);
    EXPECT_EQ(exchangesOf(HidOperation::GetReport)[0].capacity, 256u);
    EXPECT_EQ(exchangesOf(HidOperation::GetReport)[0].reportId, 7u);
    // Reads obey the same ceiling as writes: 66 bytes are more than 64 and a leading 0, so the
    // request is refused.
    EXPECT_EQ(provider.getFeatureReport(bytes(66, 0)), std::make_pair(std::vector<uint8_t>{}, false));
}

TEST_F(HidEntryPointTest, LargeReadsUseTheirOwnLengthAndFailuresReportNothing)
{
    auto config = tw::test::hidConfig("KVH-0002");
    // With the ceiling of the test above, a request of 300 bytes would be refused and never show
    // its capacity.
    config.maxFeatureReportSize = 300;
    const auto service = plug(config);
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());
    std::vector<uint8_t> request(300, 0);
    request[0] = 3;
    EXPECT_TRUE(provider.getFeatureReport(request).second);
    // The request is longer than the provider's 256 bytes, so its own 300 become the capacity.
    EXPECT_EQ(exchangesOf(HidOperation::GetReport).back().capacity, 300u);

    // Each call arms one failure for the next operation of its kind, so the read and the write
    // below each meet their own error.
    bus().failNext(service, HidOperation::GetReport, platform::ret::kTimeout);
    bus().failNext(service, HidOperation::SetReport, platform::ret::kNoResources);
    EXPECT_EQ(provider.getFeatureReport({3}), std::make_pair(std::vector<uint8_t>{}, false));
    // A failed write reports 0 bytes, not the two it was given.
    EXPECT_EQ(provider.setFeatureReport({3, 1}), std::make_pair(size_t(0), false));
}

TEST_F(HidEntryPointTest, BeforeStartOnlyEmptyOrALoneZeroPassAndStillFindNoDevice)
{
    const auto service = plug(tw::test::hidConfig("KVH-0003"));
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    // Without start() there is no device to send to, so even the report that passes the length
    // check comes back as a failure; the empty log at the end shows that nothing reached the bus.
    EXPECT_EQ(provider.setFeatureReport({0}), std::make_pair(size_t(0), false));
    EXPECT_EQ(provider.getFeatureReport({0}), std::make_pair(std::vector<uint8_t>{}, false));
    // A refused asynchronous transfer is answered at once, without a thread.
    auto refused = provider.setFeatureReportAsync({1, 2});
    // A wait of zero only asks for the state. A future whose work was put off until get() would
    // answer deferred here, not ready.
    EXPECT_EQ(refused.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(refused.get().outcome, std::make_pair(size_t(0), false));
    EXPECT_TRUE(bus().exchanges().empty());
}

TEST_F(HidEntryPointTest, TimedTransfersRunOnTheCallersThread)
{
    const auto service = plug(tw::test::hidConfig("KVH-0004"));
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());
    // Collects the thread each read is answered on. A set keeps one entry per thread, so after 50
    // rounds a single entry means that no other thread took part.
    std::set<pid_t> readers;
    responder->answerWith = [&](uint32_t reportId, size_t, std::vector<uint8_t>* answer) {
        readers.insert(tw::test::systemThreadId());
        answer->assign({static_cast<uint8_t>(reportId), 0x5A});
        return platform::ret::kSuccess;
    };
    // Counted after start(), so threads that starting may need belong to the baseline and only the
    // transfers could change the number.
    const size_t threads = tw::test::threadsOfThisProcess();
    for (int i = 0; i < 50; ++i) {
        auto written = provider.setFeatureReportAsync({0, 9, 9});
        auto read = provider.getFeatureReportAsync({4});
        // The outcome is there when the call returns: nothing is left running.
        ASSERT_EQ(read.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        // The leading 0 counts for the caller: three bytes given, three reported.
        EXPECT_EQ(written.get().outcome, std::make_pair(size_t(3), true));
        EXPECT_EQ(read.get().outcome, std::make_pair(std::vector<uint8_t>{4, 0x5A}, true));
    }
    EXPECT_EQ(readers, std::set<pid_t>{tw::test::systemThreadId()});
    EXPECT_EQ(tw::test::threadsOfThisProcess(), threads);
}

TEST_F(HidEntryPointTest, ATransferKeepsItsDeviceWhenTheProviderIsStoppedMeanwhile)
{
    const auto service = plug(tw::test::hidConfig("KVH-0007"));
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());
    // The gate has to be closed before the reader starts, or the read could be answered before
    // stop() is called.
    responder->closeGate();
    HIDFeatureReportProvider::ReadOutcome outcome;
    std::thread reader([&] { outcome = provider.getFeatureReportAsync({4}).get().outcome; });
    // From here the read is known to be inside the device, so the stop() below really falls in the
    // middle of a transfer.
    ASSERT_TRUE(responder->waitForHeldRead());
    EXPECT_TRUE(provider.stop()); // a removal lets the device go while the read waits in it
    responder->openGate();
    // The join also makes the outcome written by the reader thread visible here; reading it
    // earlier would be a data race.
    reader.join();
    EXPECT_EQ(outcome, std::make_pair(std::vector<uint8_t>{4, 0xA5}, true));
    EXPECT_FALSE(provider.getFeatureReport({4}).second) << "stopped";
}

// A transfer is late by the time the device itself takes. Time that passes on other threads
// meanwhile (another enclosure's pauses, a test letting time pass) makes no transfer late.
TEST_F(HidEntryPointTest, ATransferIsLateOnlyByTheTimeItTakesItself)
{
    // The time-outs below are measured on the manual clock, so the limit can be tested to the
    // millisecond without real waiting.
    tw::test::ManualClockScope clock;
    const auto service = plug(tw::test::hidConfig("KVH-0006"));
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());
    const std::chrono::milliseconds timeout(1000);

    responder->closeGate();
    std::optional<HIDFeatureReportProvider::ReadOutcome> outcome;
    // Transfer and check run on the reader thread, which leaves this one free to let time pass
    // while the read is held.
    std::thread reader([&] {
        auto pending = provider.getFeatureReportAsync({4});
        outcome = outcomeWithin(pending, timeout);
    });
    ASSERT_TRUE(responder->waitForHeldRead());
    // Five seconds slept and five advanced make ten on this thread, ten times the time-out, and
    // none of it may be charged to the held read.
    clock.clock().sleepFor(std::chrono::seconds(5));
    clock.clock().advance(std::chrono::seconds(5));
    responder->openGate();
    reader.join();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, std::make_pair(std::vector<uint8_t>{4, 0xA5}, true));

    // A device that keeps the transfer past its time makes it late, and a refused start fails.
    responder->stallNext(std::chrono::milliseconds(1001));
    // The stall is set before the call because the transfer is finished by the time the call
    // returns. The limit is inclusive: 1001 ms against 1000 is late and gives no outcome, while
    // exactly 1000 ms below is still in time.
    auto stalled = provider.setFeatureReportAsync({0, 9, 9});
    EXPECT_FALSE(outcomeWithin(stalled, timeout).has_value());
    responder->stallNext(std::chrono::milliseconds(1000));
    auto justInTime = provider.setFeatureReportAsync({0, 9, 9});
    EXPECT_TRUE(outcomeWithin(justInTime, timeout).has_value());
    // A default-constructed future has no shared state, and get() must not be called on it.
    // outcomeWithin() has to notice that and answer with an empty optional.
    std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::WriteOutcome>> never;
    EXPECT_FALSE(outcomeWithin(never, timeout).has_value());
}

TEST_F(HidEntryPointTest, TheSessionLockExcludesObjectsOfTheSameSerialAndNeedsOne)
{
    tw::test::ManualClockScope clock;
    const auto service = plug(tw::test::hidConfig("KVH-0005"));
    // Two providers over one device read the same serial, and the serial names the lock, so they
    // compete for the same lock file even within one process.
    HIDFeatureReportProvider first(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    HIDFeatureReportProvider second(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(first.start() && second.start());
    EXPECT_EQ(first.getMutexName(), L"KVH-0005");
    ASSERT_TRUE(first.lockSession(2000));
    // Forgets what was slept so far, so that the total below is the second provider's wait alone.
    clock.clock().clearSleeps();
    EXPECT_FALSE(second.lockSession(1000));
    EXPECT_EQ(clock.clock().totalSlept(), std::chrono::milliseconds(1000)); // waited out on the clock
    // The holder's command runs meanwhile; the other object gets the device once it is done.
    EXPECT_EQ(first.setFeatureReport({0, 0x10, 0x01}), std::make_pair(size_t(3), true));
    EXPECT_EQ(first.getFeatureReport({0x10}).second, true);
    EXPECT_TRUE(first.unlockSession());
    clock.clock().clearSleeps();
    EXPECT_TRUE(second.lockSession(1000));
    // No sleep at all means the freed lock was taken at the first attempt, before any polling.
    EXPECT_TRUE(clock.clock().sleeps().empty());
    EXPECT_TRUE(second.unlockSession());
    // The lock file is labelled with the serial because that is longer than four characters; a key
    // such as "ABCD" would leave "default" in it.
    EXPECT_EQ(tw::test::readFile(FileBasedMutexTestAccess::pathForKey("KVH-0005")), "KVH-0005");

    // With an empty serial there is nothing to name a lock by. The device is plugged beside the
    // first one, so it gets a location of its own.
    auto anonymous = tw::test::hidConfig("");
    anonymous.locationId = 0x14200000;
    const auto nameless = plug(anonymous);
    HIDFeatureReportProvider provider(pathOf(nameless), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());
    const size_t before = filesIn(platform::Paths::tempDir());
    // Locking fails without a name, but unlocking reports success, so a caller may unlock whether
    // or not it got the lock.
    EXPECT_FALSE(provider.lockSession(1000));
    EXPECT_TRUE(provider.unlockSession());
    EXPECT_EQ(filesIn(platform::Paths::tempDir()), before); // no lock file made
}

TEST_F(HidEntryPointTest, OpeningSeizesForShareModeZeroAndAFailedOpenIsTriedAgain)
{
    const auto service = plug(tw::test::hidConfig("KVH-0006"));
    {
        // The inner block ends the provider's life: its destructor has to give the seized device
        // back, which is checked right after the block.
        HIDFeatureReportProvider exclusive(pathOf(service), kAccess, IEntryPoint::Exclusive, 256);
        ASSERT_TRUE(exclusive.start());
        EXPECT_TRUE(bus().isSeized(service));
    }
    EXPECT_FALSE(bus().isSeized(service));

    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    bus().clearExchanges();
    // Only the first open fails; the second start() meets a device that opens normally.
    bus().failNext(service, HidOperation::Open, platform::ret::kExclusiveAccess);
    EXPECT_FALSE(provider.start());
    EXPECT_EQ(provider.setFeatureReport({1}), std::make_pair(size_t(0), false)); // holds no device
    EXPECT_TRUE(provider.start()); // a real second attempt, not the unopened object
    // Two logged opens prove that the second start() went to the device again. The shared mode
    // opens with no options, where the exclusive one above seized the device.
    const auto opens = exchangesOf(HidOperation::Open);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].options, platform::hid::kOptionsNone);
    EXPECT_EQ(opens[1].result, platform::ret::kSuccess);
    // One open remains from two attempts, so the failed one left nothing behind.
    EXPECT_EQ(bus().openCount(service), 1u);
}

TEST_F(HidEntryPointTest, TheLastOwnerClosesOnlyADeviceThatIsStillThere)
{
    const auto service = plug(tw::test::hidConfig("KVH-0007"));
    HIDFeatureReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(provider.start());
    provider.stop();
    // The baseline for the second half: one close for a device that was present when it was
    // stopped.
    EXPECT_EQ(exchangesOf(HidOperation::Close).size(), 1u);
    ASSERT_TRUE(provider.start());
    // Unplugged while the provider still holds it, so the stop() below finds a device that has
    // gone.
    bus().unplug(service);
    provider.stop();
    EXPECT_EQ(exchangesOf(HidOperation::Close).size(), 1u); // gone: released, not closed
    EXPECT_EQ(bus().liveObjects(service), 0u);
    // Checked while the provider still exists, so the references were given back by stop() and not
    // by the destructor.
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

TEST_F(HidEntryPointTest, TheEntryPointKeepsItsIdentityAndValidatesOnlyWhileOpen)
{
    const auto service = plug(tw::test::hidConfig("KVH-0008"));
    // The entry point is usable as soon as it is built: it validates and answers for its identity
    // before open() is called.
    HIDEntryPoint entry(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    EXPECT_TRUE(entry.validateEntryPoint());
    EXPECT_EQ(entry.getSerialNumber(), L"KVH-0008");
    EXPECT_EQ(entry.getProduct(), L"Hexbay HID");
    EXPECT_EQ(entry.getManufacturer(), L"Kelvor");
    EXPECT_EQ(entry.getVendorID(), 0x1D7A);
    EXPECT_EQ(entry.getProductID(), 0x0101);
    // Indexed strings come back empty at both ends of the index range, not as an error.
    EXPECT_EQ(entry.getIndexedString(0), L"");
    EXPECT_EQ(entry.getIndexedString(255), L"");
    ASSERT_TRUE(entry.open(false));
    EXPECT_EQ(bus().openCount(service), 2u); // its own reference and the feature reports'
    // One close() ends both opens. Validation fails from then on, but the serial stays readable,
    // so a closed entry point can still be told apart from others.
    entry.close();
    EXPECT_FALSE(entry.validateEntryPoint());
    EXPECT_EQ(entry.getSerialNumber(), L"KVH-0008");
    EXPECT_EQ(bus().openCount(service), 0u);

    // The same device by its entry-ID path; a path that names nothing gives an empty identity.
    HIDEntryPoint byId(wide(EntryIDPath::createPathFromEntryID(service)), kAccess, IEntryPoint::Shared, 256);
    EXPECT_TRUE(byId.validateEntryPoint());
    EXPECT_EQ(byId.getSerialNumber(), L"KVH-0008");
    HIDEntryPoint missing(L"EntryID:1", kAccess, IEntryPoint::Shared, 256);
    EXPECT_FALSE(missing.validateEntryPoint());
    EXPECT_EQ(missing.getSerialNumber(), L"");
    EXPECT_FALSE(missing.open(true));
    HIDEntryPoint empty(L"", kAccess, IEntryPoint::Shared, 256);
    EXPECT_FALSE(empty.validateEntryPoint());
}

TEST_F(HidEntryPointTest, InputReportsQueueInOrderWithTheirTimeOfArrival)
{
    tw::test::ManualClockScope clock;
    const auto service = plug(tw::test::hidConfig("KVH-0009"));
    HIDEntryPoint entry(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(entry.open(true));
    EXPECT_TRUE(entry.open(true)); // running already

    HIDInputReportProvider::InputReport report;
    // A marker value: if the failed call cleared or filled the report, the 42 would be gone.
    report.second = {42};
    EXPECT_FALSE(entry.getInputReport(report));
    EXPECT_EQ(report.second, std::vector<uint8_t>{42}); // left alone

    // The manual clock stands still unless the test moves it, so arrival times can be compared
    // exactly.
    const auto start = clock.clock().steadyNow();
    ASSERT_EQ(bus().injectInputReport(service, {1, 0x10}), 1u);
    // The reader must have taken the first report before the clock moves, or it could be stamped
    // 250 ms late.
    ASSERT_TRUE(tw::test::inputReportsTaken(service));
    clock.clock().advance(std::chrono::milliseconds(250));
    ASSERT_EQ(bus().injectInputReport(service, {1, 0x20}), 1u);
    ASSERT_TRUE(tw::test::inputReportsTaken(service));

    HIDInputReportProvider::InputReport first, second;
    ASSERT_TRUE(entry.getInputReport(first));
    ASSERT_TRUE(entry.getInputReport(second));
    EXPECT_EQ(first.first, start);
    EXPECT_EQ(first.second, (std::vector<uint8_t>{1, 0x10}));
    EXPECT_EQ(second.first, start + std::chrono::milliseconds(250));
    EXPECT_EQ(second.second, (std::vector<uint8_t>{1, 0x20}));
    EXPECT_FALSE(entry.containsInputReports());

    // A report put back comes out again, and reports received before the close stay takeable.
    EXPECT_TRUE(entry.pushInputReport(std::move(second)));
    EXPECT_TRUE(entry.containsInputReports());
    // The result is the number of listeners that were handed the report: 1 while the entry point
    // is open, 0 after close().
    ASSERT_EQ(bus().injectInputReport(service, {1, 0x30}), 1u);
    ASSERT_TRUE(tw::test::inputReportsTaken(service));
    // At this point two reports are waiting, the one put back and the one the reader took; closing
    // ends the listening but keeps both.
    entry.close();
    EXPECT_EQ(bus().injectInputReport(service, {1, 0x40}), 0u); // nobody listens any more
    std::vector<std::vector<uint8_t>> left;
    while (entry.getInputReport(report))
        left.push_back(report.second);
    std::sort(left.begin(), left.end()); // no order between the reader and a consumer
    EXPECT_EQ(left, (std::vector<std::vector<uint8_t>>{{1, 0x20}, {1, 0x30}}));
}

TEST_F(HidEntryPointTest, ADeviceWithoutAnInputSizeReceivesNothing)
{
    auto config = tw::test::hidConfig("KVH-0010");
    // The size is taken from the device, so a missing one leaves the reader nothing to size its
    // reports by.
    config.maxInputReportSize = 0; // the property is absent
    const auto service = plug(config);
    HIDInputReportProvider provider(pathOf(service), kAccess, IEntryPoint::Shared);
    EXPECT_TRUE(provider.stop()); // never started: nothing to do
    ASSERT_TRUE(provider.start());
    // The bus still counts a listener, so the provider is running; it is the provider that queues
    // nothing.
    EXPECT_EQ(bus().injectInputReport(service, {1, 2, 3}), 1u);
    ASSERT_TRUE(tw::test::inputReportsTaken(service));
    EXPECT_FALSE(provider.containsInputReports());
    EXPECT_TRUE(provider.stop());
}

// Reports wait in the queue until they are taken, however many: well beyond its first room, with
// one put back among them, none is lost and the reader's come out in their order.
TEST_F(HidEntryPointTest, ReportsNobodyTookYetAreAllKept)
{
    const auto service = plug(tw::test::hidConfig("KVH-0011"));
    HIDEntryPoint entry(pathOf(service), kAccess, IEntryPoint::Shared, 256);
    ASSERT_TRUE(entry.open(true));
    const size_t sent = 1724;
    for (size_t i = 0; i < sent; ++i) {
        // The number travels in two bytes, high byte first: the last one, 1723, is sent as 6 and
        // 187 and read back as 6 * 256 + 187.
        ASSERT_EQ(bus().injectInputReport(service, {1, static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)}), 1u);
        // Pauses after 256 reports, six times in all. The remaining 188 are waited for after the
        // loop.
        if (i % 256 == 255) { // within what the bus holds for a device
            ASSERT_TRUE(tw::test::inputReportsTaken(service));
        }
    }
    ASSERT_TRUE(tw::test::inputReportsTaken(service));

    HIDInputReportProvider::InputReport report;
    // The high byte of a sent number never exceeds 6, so 0xFF marks the report put back by hand.
    report.second = {1, 0xFF, 0xFF};
    EXPECT_TRUE(entry.pushInputReport(std::move(report)));

    std::vector<size_t> received;
    size_t putBack = 0;
    // The report was moved from above, which is harmless because each successful call fills it
    // anew before it is read.
    while (entry.getInputReport(report)) {
        if (report.second[1] == 0xFF)
            ++putBack;
        else
            received.push_back(size_t{report.second[1]} << 8 | report.second[2]);
    }
    // Counted apart from the others, since it has no promised place among the reader's reports.
    EXPECT_EQ(putBack, 1u);
    ASSERT_EQ(received.size(), sent);
    EXPECT_EQ(received.front(), 0u);
    EXPECT_EQ(received.back(), sent - 1);
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
    EXPECT_FALSE(entry.containsInputReports());
    entry.close();
}

} // namespace
