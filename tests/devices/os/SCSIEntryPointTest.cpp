// Vendor SCSI commands through the SCSI entry point and the kit, under the per-drive command
// lock, and the time-out after which the caller's memory is its own again.

#include "HidTestSupport.h"
#include "KitTestSupport.h"
#include "ManualClockScope.h"
#include "ProcessThreads.h"
#include "SCSIEntryPointTestAccess.h"
#include "devices/core/FileBasedMutex.h"
#include "devices/core/SCSICmdLock.h"
#include "devices/core/SCSIEntryPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

using namespace Kelvor;
using platform::sim::KitAnswer;
using tw::test::driveEntry;
using tw::test::plugKitDrive;

namespace {

constexpr uint8_t kVendorCdb[12] = {0xD1, 0x4C, 0x45, 0x44, 0, 0, 0, 0, 0, 0, 0x10, 0};

class SCSIEntryPointTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
    }

    tw::test::SimulatedMachine machine;
    tw::test::KitLogCapture kitLog; // keeps the kit quiet
};

/** Holds a command inside the device until released. */
class Gate {
public:
    void enter()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    /** Whether `count` commands are held here, within a few seconds of real time. */
    bool waitEntered(int count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return entered_ >= count; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool open_ = false;
};

TEST_F(SCSIEntryPointTest, AVendorCommandUnderTheCommandLock)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    const auto driveEntryPoint = driveEntry("disk4");
    ASSERT_TRUE(SCSIEntryPoint::checkDrive(driveEntryPoint));
    SCSIEntryPoint entry(driveEntryPoint);
    EXPECT_TRUE(entry.validateEntryPoint());
    EXPECT_EQ(entry.getSerialNumber(), L"SER-disk4");
    EXPECT_EQ(entry.getPath(), L"/dev/disk4");

    auto lock = SCSICmdLock::getSessionLock(&entry, std::chrono::milliseconds(500));
    ASSERT_TRUE(lock);
    // A second sequence on the same drive waits out its time and gets nothing.
    clock.clock().clearSleeps();
    EXPECT_FALSE(SCSICmdLock::getSessionLock(&entry, std::chrono::milliseconds(300)));
    EXPECT_GE(clock.clock().totalSlept(), std::chrono::milliseconds(300));
    EXPECT_FALSE(SCSICmdLock::getSessionLock(nullptr, std::chrono::milliseconds(300)));

    uint8_t packet[20];
    for (uint8_t i = 0; i < sizeof packet; ++i)
        packet[i] = i;
    EXPECT_TRUE(entry.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, packet, sizeof packet,
                                             std::chrono::milliseconds(2000)));
    drive.device->script(0xD0, KitAnswer{0, {0xC0, 0xFF, 0xEE}});
    uint8_t answer[8] = {};
    EXPECT_TRUE(entry.sendCommandWithTimeout(SCSIEntryPoint::Read, kVendorCdb, answer, sizeof answer,
                                             std::chrono::milliseconds(2000)));
    EXPECT_EQ(answer[0], 0xC0);
    EXPECT_EQ(answer[2], 0xEE);
    EXPECT_EQ(answer[3], 0);

    const auto log = drive.device->log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].operation, 0xD1);
    EXPECT_EQ(std::memcmp(log[0].cdb.data(), kVendorCdb, 12), 0);
    EXPECT_EQ(log[0].data, std::vector<uint8_t>(packet, packet + sizeof packet));
    EXPECT_EQ(log[1].operation, 0xD0);

    // Any direction but Read writes; a non-zero status is a failed command.
    drive.device->script(0xD1, KitAnswer{2, {}});
    EXPECT_FALSE(entry.sendCommandWithTimeout(static_cast<SCSIEntryPoint::Direction>(7), kVendorCdb, packet,
                                              sizeof packet, std::chrono::milliseconds(2000)));
    EXPECT_EQ(drive.device->log().back().operation, 0xD1);

    lock.reset();
    EXPECT_TRUE(SCSICmdLock::getSessionLock(&entry, std::chrono::milliseconds(300)));
}

TEST_F(SCSIEntryPointTest, LocksAreNamedWithTheLowByteOfEachSerialCharacter)
{
    tw::test::ManualClockScope clock;
    auto config = tw::test::driveConfig("disk4");
    config.serial = "\xC5\x81X-1"; // U+0141: low byte 0x41
    const auto usb = machine.world().drives().plug(config);
    ASSERT_NE(usb, 0u);
    SCSIEntryPoint entry(driveEntry("disk4"));
    auto lock = SCSICmdLock::getSessionLock(&entry, std::chrono::milliseconds(100));
    ASSERT_TRUE(lock);
    FileBasedMutex same("AX-1");
    EXPECT_FALSE(same.tryLock(50));
    lock.reset();
    EXPECT_TRUE(same.tryLock(50));
}

TEST_F(SCSIEntryPointTest, ADriveWithoutTheKitsServiceHasNoDevice)
{
    machine.world().drives().plug(tw::test::driveConfig("disk4"));
    SCSIEntryPoint entry(driveEntry("disk4"));
    EXPECT_TRUE(entry.validateEntryPoint());
    uint8_t buffer[4] = {};
    EXPECT_FALSE(entry.sendCommandWithTimeout(SCSIEntryPoint::Read, kVendorCdb, buffer, sizeof buffer,
                                              std::chrono::milliseconds(100)));

    // No registry entry at all: no BSD name below it either.
    const auto empty = std::make_shared<MacDriveEntryPoint>(IOObject());
    EXPECT_FALSE(SCSIEntryPoint::checkDrive(empty));
    EXPECT_FALSE(SCSIEntryPoint::checkDrive(nullptr));
    SCSIEntryPoint none(empty);
    EXPECT_FALSE(none.validateEntryPoint());
    EXPECT_FALSE(none.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, buffer, sizeof buffer,
                                             std::chrono::milliseconds(100)));
}

TEST_F(SCSIEntryPointTest, AfterATimeOutTheCommandNeverTouchesTheCallersBuffer)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    drive.device->script(0xD0, KitAnswer{0, std::vector<uint8_t>(64, 0xAB)});
    Gate gate;
    // The command takes longer than its time-out: it moves the clock past it, then hangs on.
    drive.device->setHook([&](const platform::sim::KitCommand&) {
        clock.clock().advance(std::chrono::seconds(5));
        gate.enter();
    });
    auto entry = std::make_unique<SCSIEntryPoint>(driveEntry("disk4"));

    auto* buffer = new uint8_t[64];
    std::memset(buffer, 0, 64);
    EXPECT_FALSE(
        entry->sendCommandWithTimeout(SCSIEntryPoint::Read, kVendorCdb, buffer, 64, std::chrono::milliseconds(1000)));
    EXPECT_EQ(buffer[0], 0);
    // The caller's memory is its own again; the entry point may go too.
    delete[] buffer;
    entry.reset();
    EXPECT_EQ(SCSIEntryPointTestAccess::runningCommands(), 1u);
    gate.open();
    ASSERT_TRUE(SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
    EXPECT_EQ(drive.device->log().size(), 1u);
    // The command's own reference kept the interface until it closed it; the entry point's
    // close while the command ran left no connection behind.
    EXPECT_EQ(machine.world().registry().referenceCount(drive.extension->service()), 0u);
    EXPECT_EQ(machine.world().connections().openCount(drive.extension->service()), 0u);
    EXPECT_EQ(drive.extension->counters().detaches, 1u);
}

TEST_F(SCSIEntryPointTest, ATimedOutCommandRunsOnWithItsDataAndAZeroTimeOutStillSendsItsOwn)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    Gate gate;
    std::atomic<int> commands{0};
    drive.device->setHook([&](const platform::sim::KitCommand&) {
        if (++commands == 1)
            clock.clock().advance(std::chrono::seconds(5));
        gate.enter();
    });
    SCSIEntryPoint entry(driveEntry("disk4"));
    uint8_t buffer[4] = {1, 2, 3, 4};
    EXPECT_FALSE(entry.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, buffer, sizeof buffer,
                                              std::chrono::milliseconds(1000)));
    std::memset(buffer, 7, sizeof buffer);
    // The drive is still busy with the first: a time-out of 0 gives up at once, yet its command
    // starts on a thread of its own and reaches the drive beside the first.
    uint8_t other[4] = {9, 9, 9, 9};
    EXPECT_FALSE(entry.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, other, sizeof other,
                                              std::chrono::milliseconds(0)));
    std::memset(other, 0, sizeof other);
    const bool both = gate.waitEntered(2);
    const uint32_t running = SCSIEntryPointTestAccess::runningCommands();
    gate.open();
    ASSERT_TRUE(both) << "the second command waited for the first";
    EXPECT_EQ(running, 2u);
    ASSERT_TRUE(SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
    // Each command went out with the data as they were when it was handed over.
    const auto log = drive.device->log();
    ASSERT_EQ(log.size(), 2u);
    std::multiset<std::vector<uint8_t>> sent{log[0].data, log[1].data};
    EXPECT_EQ(sent, (std::multiset<std::vector<uint8_t>>{{1, 2, 3, 4}, {9, 9, 9, 9}}));
    // The two overlapping commands shared one connection, which the last of them closed.
    EXPECT_EQ(drive.extension->counters().attaches, 1u);
    EXPECT_EQ(drive.extension->counters().detaches, 1u);
    EXPECT_EQ(machine.world().connections().openCount(drive.extension->service()), 0u);
}

TEST_F(SCSIEntryPointTest, ALateAnswerReachesNeitherItsCallerNorACommandBesideIt)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    Gate gate;
    std::atomic<int> commands{0};
    drive.device->setHook([&](const platform::sim::KitCommand&) {
        if (++commands == 1) {
            drive.device->script(0xD0, KitAnswer{0, std::vector<uint8_t>(4, 0xAB)});
            clock.clock().advance(std::chrono::seconds(5));
            gate.enter();
        } else {
            drive.device->script(0xD0, KitAnswer{0, std::vector<uint8_t>(4, 0xCD)});
        }
    });
    SCSIEntryPoint entry(driveEntry("disk4"));
    uint8_t late[4] = {};
    EXPECT_FALSE(entry.sendCommandWithTimeout(SCSIEntryPoint::Read, kVendorCdb, late, sizeof late,
                                              std::chrono::milliseconds(1000)));

    // The next command does not wait for the one that hangs: it runs on a thread of its own.
    uint8_t next[4] = {};
    std::atomic<bool> nextDone{false};
    bool nextResult = false;
    std::thread reader([&] {
        nextResult = entry.sendCommandWithTimeout(SCSIEntryPoint::Read, kVendorCdb, next, sizeof next,
                                                  std::chrono::milliseconds(1000));
        nextDone = true;
    });
    const bool aside = tw::test::eventually([&] { return nextDone.load(); });
    gate.open();
    reader.join();
    EXPECT_TRUE(aside) << "the next command waited for the one that hangs";
    EXPECT_TRUE(nextResult);
    ASSERT_TRUE(SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
    EXPECT_EQ(std::vector<uint8_t>(late, late + 4), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(std::vector<uint8_t>(next, next + 4), std::vector<uint8_t>(4, 0xCD));
    EXPECT_EQ(drive.device->log().size(), 2u);
}

TEST_F(SCSIEntryPointTest, EachCommandRunsOnAThreadOfItsOwnThatOpensAndClosesTheDrive)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    std::mutex mutex;
    std::set<pid_t> senders;
    drive.device->setHook([&](const platform::sim::KitCommand&) {
        std::lock_guard<std::mutex> lock(mutex);
        senders.insert(tw::test::systemThreadId());
    });
    const auto service = drive.extension->service();
    // A runtime may start a helper thread of its own with the process's next thread (a sanitizer
    // does): the count is taken once the first command has ended, and no later command adds one.
    size_t threads = tw::test::threadsOfThisProcess();
    SCSIEntryPoint entry(driveEntry("disk4"));
    uint8_t buffer[16] = {};
    constexpr int kCommands = 12;
    for (int i = 0; i < kCommands; ++i) {
        SCOPED_TRACE(i);
        const auto direction = i % 2 ? SCSIEntryPoint::Read : SCSIEntryPoint::Write;
        ASSERT_TRUE(
            entry.sendCommandWithTimeout(direction, kVendorCdb, buffer, sizeof buffer, std::chrono::milliseconds(500)));
        // The command closed the drive before it answered: nothing is held between commands.
        ASSERT_EQ(machine.world().registry().referenceCount(service), 0u);
        ASSERT_EQ(machine.world().connections().openCount(service), 0u);
        ASSERT_TRUE(SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
        if (i == 0)
            threads = std::max(threads, tw::test::threadsOfThisProcessOnceAt(threads + 1));
        else
            ASSERT_LE(tw::test::threadsOfThisProcessOnceAt(threads), threads) << "the command's thread ended with it";
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(senders.size(), size_t(kCommands));
        EXPECT_EQ(senders.count(tw::test::systemThreadId()), 0u) << "not the caller's thread";
    }
    // Each command attached, set up its session and detached for itself.
    const auto counters = drive.extension->counters();
    EXPECT_EQ(counters.commands, uint64_t(kCommands));
    EXPECT_EQ(counters.attaches, uint64_t(kCommands));
    EXPECT_EQ(counters.sessionSetups, uint64_t(kCommands));
    EXPECT_EQ(counters.detaches, uint64_t(kCommands));
}

TEST_F(SCSIEntryPointTest, ACommandWithoutABufferIsTheKitsToRefuse)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    SCSIEntryPoint entry(driveEntry("disk4"));
    uint8_t buffer[1] = {};
    const struct {
        uint8_t* buffer;
        uint32_t length;
        bool sent;
    } cases[] = {{nullptr, 0, false}, {nullptr, 8, false}, {buffer, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.buffer ? "buffer" : "none") << "/" << c.length);
        const size_t before = drive.device->log().size();
        EXPECT_EQ(entry.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, c.buffer, c.length,
                                               std::chrono::milliseconds(500)),
                  c.sent);
        EXPECT_EQ(drive.device->log().size(), before + (c.sent ? 1 : 0));
    }
    EXPECT_FALSE(entry.sendCommandWithTimeout(SCSIEntryPoint::Write, nullptr, buffer, sizeof buffer,
                                              std::chrono::milliseconds(500)));
    EXPECT_EQ(drive.device->log().size(), 1u);
}

TEST_F(SCSIEntryPointTest, EachCommandConnectsAfreshAndFindsTheServiceThatCameBack)
{
    tw::test::ManualClockScope clock;
    const auto usb = machine.world().drives().plug(tw::test::driveConfig("disk4"));
    auto device = std::make_shared<platform::sim::ScriptedKitDevice>();
    platform::sim::KitExtensionConfig config;
    config.bsdName = "disk4";
    config.serial = "KIT-0004";
    auto extension = platform::sim::KitExtension::attach(usb, config, device);
    ASSERT_TRUE(extension);
    SCSIEntryPoint entry(driveEntry("disk4"));
    uint8_t buffer[4] = {};
    auto send = [&] {
        return entry.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, buffer, sizeof buffer,
                                            std::chrono::milliseconds(500));
    };
    ASSERT_TRUE(send());
    // A call that cannot reach the extension: that command fails, the next one connects again.
    extension->failNextCall(2, platform::ret::kNoDevice);
    EXPECT_FALSE(send());
    EXPECT_TRUE(send());
    EXPECT_EQ(extension->counters().attaches, 3u);

    // The extension's service goes and comes back: the next command finds the new one.
    extension->detach();
    EXPECT_FALSE(send());
    EXPECT_FALSE(send()) << "nothing to open";
    auto again = platform::sim::KitExtension::attach(usb, config, device);
    ASSERT_TRUE(again);
    EXPECT_TRUE(send());
    EXPECT_EQ(again->counters().commands, 1u);
}

} // namespace
