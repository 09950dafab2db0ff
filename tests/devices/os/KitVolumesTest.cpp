// The kit's volume operations, unmount, media on-line and format over the simulated machine's
// disk arbitration and disk utility, with a manual clock: every wait is bounded.

#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/mac/BLAuthentication.h"
#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"
#include "DeviceInterface/mac/KextProtocol.h"
#include "DeviceInterface/mac/WaitForDisk.h"
#include "KitTestSupport.h"
#include "ManualClockScope.h"
#include "platform/ObserverThread.h"
#include "platform/Tools.h"
#include "sim/SystemLogModel.h"
#include "sim/ToolsModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <utility>

using platform::sim::ToolAnswer;
using platform::sim::ToolState;
using tw::test::KitLogCapture;

namespace {

// Runs DeviceInterface operations against a drive plugged into the simulated machine, with the
// kit's extension attached under the drive's USB device. The fixture's kitDrive does the plugging
// and returns the interface under test; the scripted device and the extension stay reachable
// through the fixture, so a test can check their state or make the next call fail. Timeouts run on
// the manual clock, which lets tests check the exact sleeps or the time that passed without really
// waiting. Refusals come from a second disk arbitration session on its own thread, and the disk
// utility's calls are read back through ToolState.
class KitVolumesTest : public ::testing::Test {
protected:
    // The authentication object is shared by the whole process, so rights gained in one test would
    // reach the next. They are dropped on both sides of each test, whatever ran before.
    void SetUp() override { BLAuthentication::sharedInstance().deauthenticate(); }
    void TearDown() override { BLAuthentication::sharedInstance().deauthenticate(); }

    /** Drive `bsdName` with `partitions` behind the kit's extension. */
    std::shared_ptr<DeviceInterface> kitDrive(const std::string& bsdName,
                                              const std::vector<platform::sim::SimulatedPartition>& partitions = {},
                                              std::shared_ptr<platform::sim::ScriptedKitDevice> device = nullptr)
    {
        // The order matters: the drive is plugged first because the extension attaches to its USB
        // entry, and the interface is created last, when there is a service to find. The result
        // may be null, so callers assert on it before use.
        platform::sim::SimulatedDriveConfig config = tw::test::driveConfig(bsdName);
        config.partitions = partitions;
        const platform::RegistryEntryId usb = machine.world().drives().plug(config);
        platform::sim::KitExtensionConfig kit;
        kit.bsdName = bsdName;
        // Derived from the BSD name, so "disk5" gets "KIT-disk5"; the tests that look a drive up
        // by serial depend on this form.
        kit.serial = "KIT-" + bsdName;
        // Devices and extensions are appended in step, so back() of either list belongs to the
        // drive plugged last.
        devices.push_back(device ? device : std::make_shared<platform::sim::ScriptedKitDevice>());
        extensions.push_back(platform::sim::KitExtension::attach(usb, kit, devices.back()));
        return DeviceInterface::CreateInternal(bsdName.c_str(), nullptr);
    }

    // Members are destroyed in reverse order, so the extensions, the devices, the log capture and
    // the clock scope all go before the machine they were used with.
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope clock;
    KitLogCapture log;
    std::vector<std::shared_ptr<platform::sim::ScriptedKitDevice>> devices;
    std::vector<std::shared_ptr<platform::sim::KitExtension>> extensions;
};

// With `mountable` false the partition exists but does not get a mounted volume, which is how the
// tests make the search pass over it.
platform::sim::SimulatedPartition partition(const std::string& name, bool mountable = true)
{
    platform::sim::SimulatedPartition result;
    result.volumeName = name;
    result.mountable = mountable;
    return result;
}

// Another program's approval session that refuses every mount or every unmount while it lives.
class RefusingApprovals {
public:
    enum What { Mounts, Unmounts };
    // The session is created, scheduled, unscheduled and dropped on the observer thread. `what` is
    // captured by value because the constructor's argument may be gone when the thread runs. The
    // tests act as soon as the object is built, so they rely on the session being registered once
    // start returns.
    explicit RefusingApprovals(What what)
    {
        m_thread.start(
            [this, what](platform::RunLoop& loop) {
                m_session = platform::DiskSession::createApproval();
                const auto refuse = [](const platform::DiskRef&) {
                    return platform::DiskArbitration::createDissenter(platform::da::kBusy, "in use");
                };
                if (what == Mounts)
                    m_session->registerMountApproval(refuse);
                else
                    m_session->registerUnmountApproval(refuse);
                m_session->scheduleWithRunLoop(loop);
                return true;
            },
            [this](platform::RunLoop& loop) {
                m_session->unscheduleFromRunLoop(loop);
                m_session.reset();
            });
    }
    // Stopping here ends the refusals at the close of the scope and runs the teardown while
    // m_session still exists.
    ~RefusingApprovals() { m_thread.stop(); }

private:
    std::unique_ptr<platform::DiskSession> m_session;
    platform::ObserverThread m_thread{"refusing-approvals"};
};

// A drive that runs `onLine` (once) when its medium is brought on-line.
class OnLineHookDevice : public platform::sim::ScriptedKitDevice {
public:
    std::function<void()> onLine;

    uint32_t mediaOnline(bool online) override
    {
        // The base class handles the command first, so the hook already sees the medium on-line;
        // its status is returned unchanged whatever the hook does.
        const uint32_t status = ScriptedKitDevice::mediaOnline(online);
        // The hook is taken out before it is called, so an on-line command arriving during the
        // hook or later does not run it again.
        if (online && onLine)
            std::exchange(onLine, nullptr)();
        return status;
    }
};

TEST(VolumeLocation, FileUrlsAreFullyDecodedAndPlainPathsKept)
{
    // Each escape is decoded once: "%25" gives a percent sign that is not read as the start of a
    // new escape, and "%E2%9C%93" gives three bytes of UTF-8. Hex digits may be lower case, a
    // "localhost" host is dropped and a trailing slash is kept. A text without the file scheme is
    // already a path, so its "%20" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"file:///Volumes/My%20%20Disk/", "/Volumes/My  Disk/"}, // two escaped blanks in a row
        {"file:///Volumes/100%25%E2%9C%93/", "/Volumes/100%\xE2\x9C\x93/"},
        {"file://localhost/Volumes/A%2fB", "/Volumes/A/B"},
        {"file:///Volumes/Bad%zz%4", "/Volumes/Bad%zz%4"}, // broken escapes stay as they are
        {"/Volumes/Plain%20Name", "/Volumes/Plain%20Name"},
        {"file://", ""},
    };
    for (const auto& [location, path] : cases)
        EXPECT_EQ(volumePathFromLocation(location), path) << location;
}

TEST_F(KitVolumesTest, ThePrimaryVolumeIsTheFirstMountedOfTheWholeDiskAndPartitionsOneToThree)
{
    // Partition 1 cannot be mounted, so the search has to go on to partition 2.
    auto second = kitDrive("disk5", {partition("EFI", false), partition("Second")});
    ASSERT_TRUE(second);
    std::string path, format, name;
    ASSERT_EQ(second->GetPrimaryVolumePath(path), KitStatus::kSuccess);
    EXPECT_NE(path.find("Second"), std::string::npos) << path;
    ASSERT_EQ(second->GetPrimaryVolumeFormatAndName(format, name), KitStatus::kSuccess);
    EXPECT_EQ(name, "Second");
    EXPECT_EQ(format, "hfs");
    EXPECT_EQ(second->WaitPrimaryVolumeAvailable(1000), KitStatus::kSuccess);

    // The only mountable volume is on partition 4, outside the range searched, so it counts as no
    // volume at all.
    auto fourth =
        kitDrive("disk6", {partition("A", false), partition("B", false), partition("C", false), partition("Fourth")});
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->GetPrimaryVolumePath(path), KitStatus::kGeneral);
    EXPECT_EQ(fourth->GetPrimaryVolumeFormatAndName(format, name), KitStatus::kGeneral);
    // Forgets the sleeps of the earlier calls, so the list below holds those of this wait alone.
    clock.clock().clearSleeps();
    EXPECT_EQ(fourth->WaitPrimaryVolumeAvailable(1000), KitStatus::kWaitTimedOut);
    // A limit of 1000 ms is spent as ten sleeps of 100 ms.
    EXPECT_EQ(clock.sleepsMs(), std::vector<double>(10, 100.0));
}

TEST_F(KitVolumesTest, UnmountTakesEveryVolumeOfTheDrive)
{
    // Two mounted volumes, so an unmount that stopped at the primary one would leave disk5s2
    // behind.
    auto drive = kitDrive("disk5", {partition("One"), partition("Two")});
    ASSERT_TRUE(drive);
    ASSERT_TRUE(tw::test::isMounted("/dev/disk5s1"));
    EXPECT_EQ(drive->Unmount(), KitStatus::kSuccess);
    EXPECT_FALSE(tw::test::isMounted("/dev/disk5s1"));
    EXPECT_FALSE(tw::test::isMounted("/dev/disk5s2"));
    std::string path;
    EXPECT_EQ(drive->GetPrimaryVolumePath(path), KitStatus::kGeneral);

    // Without a BSD name there is nothing to ask the service about.
    auto nameless = DeviceInterface::CreateInternal("scsi:5ksid-TIK", nullptr); // reversed serial
    ASSERT_TRUE(nameless);
    ASSERT_EQ(nameless->DeviceName(), "");
    EXPECT_EQ(nameless->Unmount(), KitStatus::kSuccess);
    EXPECT_FALSE(machine.world().systemLog().contains("Unmount failed"));
}

TEST_F(KitVolumesTest, ARefusedUnmountIsAFailureNamedInTheSystemLog)
{
    auto drive = kitDrive("disk5", {partition("One")});
    ASSERT_TRUE(drive);
    {
        // The inner scope ends the refusal before the second unmount, which then has to succeed on
        // the same interface.
        RefusingApprovals refusing(RefusingApprovals::Unmounts);
        EXPECT_EQ(drive->Unmount(), KitStatus::kUnmountRefused);
    }
    EXPECT_TRUE(tw::test::isMounted("/dev/disk5s1"));
    EXPECT_EQ(machine.world().systemLog().count("Unmount failed"), 1u);
    EXPECT_TRUE(log.taken().empty()) << "the system log, not the kit's";
    EXPECT_EQ(drive->Unmount(), KitStatus::kSuccess);
    // Still one entry: the successful unmount added none.
    EXPECT_EQ(machine.world().systemLog().count("Unmount failed"), 1u);
}

// An unmount that nobody answers ends as refused a minute after it was asked for, on the clock in
// force, with the volumes as they were.
TEST_F(KitVolumesTest, AnUnmountNobodyAnswersEndsAfterAMinute)
{
    auto drive = kitDrive("disk5", {partition("One")});
    ASSERT_TRUE(drive);
    // The disk arbitration stops answering for this disk, which is a different case from a
    // refusal: only the time limit can end the call.
    machine.world().diskArbitration().setSilent("disk5", true);
    // Clock ticks written on the unmounting thread and read on this one, hence atomic; they are
    // turned back into a duration below.
    std::atomic<platform::Clock::SteadyTime::rep> asked{0};
    std::atomic<platform::Clock::SteadyTime::rep> ended{0};
    // Needs a thread of its own: Unmount blocks until the manual clock moves, and it is this
    // thread that moves it. A deferred call would not even start during the loop.
    auto unmount = std::async(std::launch::async, [&] {
        asked = clock.clock().steadyNow().time_since_epoch().count();
        const int status = drive->Unmount();
        ended = clock.clock().steadyNow().time_since_epoch().count();
        return status;
    });
    // Time passes a second at a time until the unmount ends, ten minutes at most.
    for (int second = 0; second < 600; ++second) {
        // The 5 ms are real time, giving the other thread a chance to run between two steps of the
        // manual clock.
        if (unmount.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready)
            break;
        clock.clock().advance(std::chrono::seconds(1));
    }
    ASSERT_EQ(unmount.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "still waiting";
    EXPECT_EQ(unmount.get(), KitStatus::kUnmountRefused);
    const platform::Clock::SteadyTime::duration waited(ended - asked);
    // At least the full minute must have passed. The upper limit is loose because the clock may be
    // stepped on a few more times before the other thread notices that its time is up.
    EXPECT_GE(waited, std::chrono::seconds(60));
    EXPECT_LT(waited, std::chrono::seconds(120)) << "a minute, not many";
    EXPECT_TRUE(tw::test::isMounted("/dev/disk5s1"));
    machine.world().diskArbitration().setSilent("disk5", false);
}

// Only a disk that says it is external is the one awaited: an internal disk of that name is not.
TEST_F(KitVolumesTest, AnInternalDiskIsNotTheDiskAwaited)
{
    platform::sim::SimulatedDriveConfig internal = tw::test::driveConfig("disk7");
    internal.internal = true;
    ASSERT_NE(machine.world().drives().plug(internal), 0u);
    // Shows that the disk arbitration does know disk7, so the timeout below comes from the disk
    // being internal and not from its absence.
    ASSERT_TRUE(platform::DiskArbitration::copyDescription(std::make_shared<platform::Disk>("disk7")));
    const auto before = clock.clock().steadyNow();
    EXPECT_FALSE(WaitForDisk("disk7").wait(std::chrono::seconds(5)));
    EXPECT_GE(clock.clock().steadyNow() - before, std::chrono::seconds(5));
}

TEST_F(KitVolumesTest, WaitsForADiskEndInTime)
{
    // Only the plugging matters here; the returned interface is not used.
    kitDrive("disk5");
    EXPECT_TRUE(WaitForDisk("disk5").wait(std::chrono::seconds(1))); // present already
    // An empty name leaves nothing to wait for and succeeds even with a limit of zero.
    EXPECT_TRUE(WaitForDisk("").wait(std::chrono::seconds(0)));
    const auto before = clock.clock().steadyNow();
    EXPECT_FALSE(WaitForDisk("disk9").wait(std::chrono::seconds(5)));
    const auto waited = clock.clock().steadyNow() - before;
    // The wait uses up its 5 s and overshoots by less than one more.
    EXPECT_GE(waited, std::chrono::seconds(5));
    EXPECT_LT(waited, std::chrono::seconds(6));
}

TEST_F(KitVolumesTest, MediaOnLineWaitsForTheDiskAndOffLineAnswersAtOnce)
{
    auto drive = kitDrive("disk5");
    ASSERT_TRUE(drive);
    // The on-line command goes through the kit's session, so the drive has to be open first.
    ASSERT_EQ(drive->Open(), KitStatus::kSuccess);
    EXPECT_EQ(drive->mediaOnline(false), KitStatus::kSuccess);
    EXPECT_FALSE(devices.back()->online());
    EXPECT_EQ(drive->mediaOnline(true), KitStatus::kSuccess);
    EXPECT_TRUE(devices.back()->online());

    // The command's own failure passes unchanged.
    extensions.back()->failNextCall(KextProtocol::kMediaOnline, platform::ret::kError);
    EXPECT_EQ(drive->mediaOnline(true), KitStatus::kUnreachable);
    drive->Close();
}

TEST_F(KitVolumesTest, MediaOnLineWaitsForTheDiskWhateverTheCommandAnswered)
{
    // The kit serves "disk8", which the disk arbitration never reports.
    const platform::RegistryEntryId usb = machine.world().drives().plug(tw::test::driveConfig("disk5"));
    platform::sim::KitExtensionConfig kit;
    // The drive is plugged as disk5 but its kit service calls itself disk8, so the command reaches
    // a device while the wait looks for a disk that never comes.
    kit.bsdName = "disk8";
    kit.serial = "KIT-disk8";
    auto extension =
        platform::sim::KitExtension::attach(usb, kit, std::make_shared<platform::sim::ScriptedKitDevice>());
    auto drive = DeviceInterface::CreateInternal("disk8", nullptr);
    ASSERT_TRUE(drive);
    ASSERT_EQ(drive->Open(), KitStatus::kSuccess);
    // Both rows wait the full time; they differ in what is reported. A command that worked ends as
    // a timeout, while a failed command keeps its own status, which takes precedence over the
    // timeout.
    const struct {
        bool commandFails;
        int status;
    } cases[] = {{false, KitStatus::kWaitTimedOut}, {true, KitStatus::kUnreachable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandFails);
        // The failure covers one call only, so it is armed right before the command it is meant
        // for.
        if (c.commandFails)
            extension->failNextCall(KextProtocol::kMediaOnline, platform::ret::kError);
        const auto before = clock.clock().steadyNow();
        EXPECT_EQ(drive->mediaOnline(true), c.status);
        EXPECT_GE(clock.clock().steadyNow() - before,
                  std::chrono::milliseconds(DeviceInterfaceMacBase::kMediaOnlineWaitMs));
    }
    drive->Close();
}

TEST_F(KitVolumesTest, FormatPartitionsTheDriveWithTheDiskUtilityAndFindsTheNewVolume)
{
    auto drive = kitDrive("disk5", {partition("Old")});
    ASSERT_TRUE(drive);
    struct Case {
        const char* format;
        const char* name;
        const char* fileSystem;
        const char* volumeName;
    };
    // A format with "hfs" anywhere in it becomes "hfs+", and anything else, including an empty
    // text, becomes "exfat". An empty name is replaced by "Kelvor".
    const Case cases[] = {
        {"ExFAT", "Kelvor", "exfat", "Kelvor"}, // FormatDefault's choice: no "hfs" in it
        {"jhfs+", "", "hfs+", "Kelvor"},
        {"hfs", "Backup Disk", "hfs+", "Backup Disk"},
        {"", "Data", "exfat", "Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Drops the calls of the previous round, so that exactly one is expected in each.
        ToolState("diskutil").clear();
        // The first row goes through FormatDefault, which takes no arguments; its format and name
        // columns only state what it should amount to.
        ASSERT_EQ(std::string(c.format) == "ExFAT" ? drive->FormatDefault() : drive->Format(c.format, c.name),
                  KitStatus::kSuccess);
        const auto calls = ToolState("diskutil").calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], (std::vector<std::string>{"partitionDisk", "disk5", "1", c.fileSystem, c.volumeName, "R"}));
        std::string format, name;
        // The drive now carries the volume just made, so the lookup after each round has to give
        // the new name and not the previous one.
        ASSERT_EQ(drive->GetPrimaryVolumeFormatAndName(format, name), KitStatus::kSuccess);
        EXPECT_EQ(name, c.volumeName);
    }
    // Run with rights, recorded by the machine; the prompt was shown once for the reference.
    EXPECT_NE(tw::test::privilegedStarts().find("/usr/sbin/diskutil\tpartitionDisk\tdisk5\t1\texfat\tKelvor\tR\n"),
              std::string::npos);
}

TEST_F(KitVolumesTest, FormatFailuresAreReportedAndLeaveTheDiskAlone)
{
    // Laid out as the disk utility lays a drive out: its volume on partition 2.
    auto drive = kitDrive("disk5", {partition("EFI", false), partition("Old")});
    ASSERT_TRUE(drive);

    // The disk utility fails: a failure, not success, though the old partition 2 is there and
    // the old volume with it.
    ToolState("diskutil").setAnswer("partitionDisk", ToolAnswer{1, "Error: could not partition\n"});
    EXPECT_EQ(drive->Format("ExFAT", "New"), KitStatus::kGeneral);
    std::string format, name;
    ASSERT_EQ(drive->GetPrimaryVolumeFormatAndName(format, name), KitStatus::kSuccess);
    EXPECT_EQ(name, "Old");
    // Forgets the failed attempt, so the empty call lists checked below speak for the later
    // attempts only.
    ToolState("diskutil").clear();

    // The user refuses the prompt: nothing runs.
    BLAuthentication::sharedInstance().deauthenticate();
    auto access = machine.world().access();
    access.authorizationGranted = false;
    machine.world().setAccess(access);
    EXPECT_EQ(drive->Format("ExFAT", "New"), KitStatus::kRightsRefused);
    EXPECT_EQ(drive->EnsurePrivilegesForFormat(), KitStatus::kRightsRefused);
    EXPECT_TRUE(ToolState("diskutil").calls().empty());

    // No BSD name ever shows: the wait ends after its ten rounds, before any prompt.
    access.authorizationGranted = true;
    // Rights are granted again, so the timeout below cannot be mistaken for a refusal.
    machine.world().setAccess(access);
    auto nameless = DeviceInterface::CreateInternal("scsi:5ksid-TIK", nullptr);
    ASSERT_TRUE(nameless);
    clock.clock().clearSleeps();
    EXPECT_EQ(nameless->Format("ExFAT", "New"), KitStatus::kWaitTimedOut);
    // Ten rounds of one second each, spent looking for a BSD name.
    EXPECT_EQ(clock.sleepsMs(), std::vector<double>(10, 1000.0));
    EXPECT_TRUE(ToolState("diskutil").calls().empty());
}

TEST_F(KitVolumesTest, AFormatWhoseNewVolumeIsNotMountedIsDoneWithAWarningInTheSystemLog)
{
    auto drive = kitDrive("disk5", {partition("Old")});
    ASSERT_TRUE(drive);
    {
        // Partitioning itself still works; only the mounting of the new volume is refused.
        RefusingApprovals refusing(RefusingApprovals::Mounts);
        clock.clock().clearSleeps();
        // Null for both arguments is allowed and selects the defaults, seen below as "exfat" and
        // "Kelvor". The format counts as done once the disk utility succeeds, so a missing mount
        // does not change the status.
        EXPECT_EQ(drive->Format(nullptr, nullptr), KitStatus::kSuccess);
        EXPECT_EQ(clock.sleepsMs(), std::vector<double>(10, 1000.0)) << "ten looks for the volume";
    }
    const auto calls = ToolState("diskutil").calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"partitionDisk", "disk5", "1", "exfat", "Kelvor", "R"}));
    std::string path;
    // The refusal has ended by now, yet the volume stays unmounted, as nothing asks for a mount
    // again.
    EXPECT_EQ(drive->GetPrimaryVolumePath(path), KitStatus::kGeneral);
    EXPECT_TRUE(machine.world().systemLog().contains("WARNING: could not find primary volume path after format!"));
    EXPECT_TRUE(log.taken().empty()) << "the system log, not the kit's";
}

TEST_F(KitVolumesTest, FormatClaimsDisksWithUnrecognisedVolumesThatAppearMeanwhileAndGivesThemUpAfter)
{
    auto device = std::make_shared<OnLineHookDevice>();
    auto drive = kitDrive("disk5", {partition("Old")}, device);
    ASSERT_TRUE(drive);
    // Plays another program with its own session. It stays alive to the end of the test, because
    // the claim it takes on disk6s2 is checked after the format.
    auto other = platform::DiskSession::create();
    const auto disk = [&other](const char* name) {
        return platform::DiskArbitration::createDiskFromBSDName(*other, name);
    };
    bool claimedDuring = false;
    // Starts as a non-null dissenter, so the null expected later shows both that the claim's
    // callback ran and that nobody objected.
    platform::DissenterRef takenOver = platform::DiskArbitration::createDissenter(platform::da::kError, "not run");
    // Format brings the medium on-line along the way, so this runs in the middle of it, while its
    // claiming is in force. The hook refers to locals of the test, which outlive the Format call.
    device->onLine = [&] {
        // Another drive comes up blank while the format runs.
        platform::sim::SimulatedPartition blank = partition("", false);
        // An empty file system type is what makes the volume count as unrecognised.
        blank.fsType = "";
        platform::sim::SimulatedDriveConfig config = tw::test::driveConfig("disk6");
        // Two blank partitions for two outcomes: disk6s1 stays with the format until it ends, and
        // disk6s2 is taken over by the other session.
        config.partitions = {blank, blank};
        machine.world().drives().plug(config);
        claimedDuring = platform::DiskArbitration::isClaimed(disk("disk6s1"));
        // The kit lets anyone who asks have such a disk.
        platform::DiskArbitration::claim(
            *other, disk("disk6s2"), [](const platform::DiskRef&) { return nullptr; },
            [&](const platform::DiskRef&, const platform::DissenterRef& dissenter) { takenOver = dissenter; });
    };
    ASSERT_EQ(drive->Open(), KitStatus::kSuccess); // the on-line command needs the kit's session
    ASSERT_EQ(drive->Format("ExFAT", "New"), KitStatus::kSuccess);
    drive->Close();
    EXPECT_TRUE(claimedDuring);
    EXPECT_EQ(takenOver, nullptr);

    // The format's session is gone and its claims with it; the one taken over stays its taker's.
    ASSERT_TRUE(platform::DiskArbitration::copyDescription(disk("disk6s1")));
    EXPECT_FALSE(platform::DiskArbitration::isClaimed(disk("disk6s1")));
    EXPECT_TRUE(platform::DiskArbitration::isClaimed(disk("disk6s2")));
    // Recognised volumes were not the kit's: the new one mounted as usual.
    EXPECT_FALSE(platform::DiskArbitration::isClaimed(disk("disk5s2")));
    std::string format, name;
    ASSERT_EQ(drive->GetPrimaryVolumeFormatAndName(format, name), KitStatus::kSuccess);
    EXPECT_EQ(name, "New");

    // Outside a format nobody claims a blank disk.
    platform::sim::SimulatedPartition blank = partition("", false);
    // The same kind of blank volume as before, now plugged with no format running, so the claim
    // seen earlier is tied to the format and not to the kit being loaded.
    blank.fsType = "";
    platform::sim::SimulatedDriveConfig later = tw::test::driveConfig("disk7");
    later.partitions = {blank};
    machine.world().drives().plug(later);
    EXPECT_FALSE(platform::DiskArbitration::isClaimed(disk("disk7s1")));
}

} // namespace
