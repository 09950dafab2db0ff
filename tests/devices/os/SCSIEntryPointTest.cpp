// Vendor SCSI commands through the SCSI entry point and the kit, under the per-drive command
// lock, and the time-out after which the caller's memory is its own again.

#include "KitTestSupport.h"
#include "ManualClockScope.h"
#include "devices/core/FileBasedMutex.h"
#include "devices/core/SCSICmdLock.h"
#include "devices/core/SCSIEntryPoint.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace Kelvor;
using platform::sim::KitAnswer;
using tw::test::driveEntry;
using tw::test::plugKitDrive;

namespace {

constexpr uint8_t kVendorCdb[12] = {0xD1, 0x4C, 0x45, 0x44, 0, 0, 0, 0, 0, 0, 0x10, 0};

class SCSIEntryPointTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(SCSIEntryPoint::waitForRunningCommands(std::chrono::seconds(10))); }

    tw::test::SimulatedMachine machine;
    tw::test::KitLogCapture kitLog; // keeps the kit quiet
};

/** Holds a command inside the device until released. */
class Gate {
public:
    void enter()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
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
    bool entered_ = false;
    bool open_ = false;
};

} // namespace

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
    EXPECT_EQ(SCSIEntryPoint::runningCommands(), 1u);
    gate.open();
    ASSERT_TRUE(SCSIEntryPoint::waitForRunningCommands(std::chrono::seconds(10)));
    EXPECT_EQ(drive.device->log().size(), 1u);
    // The command's own reference kept the interface until it closed it; the entry point's
    // close while the command ran left no connection behind.
    EXPECT_EQ(machine.world().registry().referenceCount(drive.extension->service()), 0u);
    EXPECT_EQ(machine.world().connections().openCount(drive.extension->service()), 0u);
    EXPECT_EQ(drive.extension->counters().detaches, 1u);
}

TEST_F(SCSIEntryPointTest, AZeroTimeOutAnswersFalseWhileTheCommandRuns)
{
    auto drive = plugKitDrive("disk4", "KIT-0004");
    Gate gate;
    drive.device->setHook([&](const platform::sim::KitCommand&) { gate.enter(); });
    SCSIEntryPoint entry(driveEntry("disk4"));
    uint8_t buffer[4] = {1, 2, 3, 4};
    EXPECT_FALSE(entry.sendCommandWithTimeout(SCSIEntryPoint::Write, kVendorCdb, buffer, sizeof buffer,
                                              std::chrono::milliseconds(0)));
    gate.open();
    ASSERT_TRUE(SCSIEntryPoint::waitForRunningCommands(std::chrono::seconds(10)));
    // The command went out with the data as they were when it started.
    EXPECT_EQ(drive.device->log().back().data, (std::vector<uint8_t>{1, 2, 3, 4}));
}
