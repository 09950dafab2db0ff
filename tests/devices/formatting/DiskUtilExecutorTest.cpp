// The disk utility executor over drives of the simulated machine: the commands it runs, in
// order, what decides its outcome, and the dump file it puts back.

#include "FormattingTestSupport.h"
#include "devices/core/formatting/DiskUtilExecutor.h"
#include "platform/Tools.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

using namespace tw::test;
using Kelvor::DiskUtilExecutor;

namespace Kelvor {
// Runs the disk utility executor on simulated drives and checks the command lines it issued, its
// signals and the files left on the volumes. The fixture's run method takes one drive through a
// fresh executor, waits for the outcome and checks that the signals agree with each other. Tests
// prepare the drive, the dump file backup and the tool's answers before calling it, since the run
// starts at once. The volume name is also checked apart from any run, through an access class in
// the executor's own namespace.
class DiskUtilExecutorAccess {
public:
    static QString volumeNameFor(const AbstractDriveEntryPoint& drive)
    {
        return DiskUtilExecutor::volumeNameFor(drive);
    }
};
} // namespace Kelvor

namespace {

// Only the names matter for the volume name.
class NamedDrive : public Kelvor::AbstractDriveEntryPoint {
public:
    NamedDrive(std::wstring vendor, std::wstring product) : m_vendor(std::move(vendor)), m_product(std::move(product))
    {
    }
    bool validateEntryPoint() const override { return true; }
    bool getMounted() const override { return false; }
    std::wstring getSerialNumber() const override { return L""; }
    uint16_t getVendorID() const override { return 0; }
    uint16_t getProductID() const override { return 0; }
    std::wstring getVendorName() const override { return m_vendor; }
    std::wstring getProductName() const override { return m_product; }
    // The empty BSD name is what makes a run on this drive fail before any command.
    std::wstring getBSDName() const override { return L""; }
    bool getRemovableMedia() const override { return false; }
    uint32_t getPhysicalInterface() const override { return 0; }
    std::vector<std::wstring> getMountedVolumes() const override { return {}; }
    uint64_t getCapacity() const override { return 0; }
    uint64_t getSectorCount() const override { return 0; }
    uint64_t getSectorSize() const override { return 0; }
    std::wstring getFirmwareRevision() const override { return L""; }
    uint32_t getPartitionCount() const override { return 0; }
    bool isMediaAccessible() const override { return true; }
    bool unMountDisk() const override { return false; }

private:
    std::wstring m_vendor, m_product;
};

class DiskUtilExecutorTest : public ::testing::Test {
protected:
    // Volumes and backup are removed after each test, so a dump file from one cannot be found by
    // the next. The machine still exists while this body runs.
    ~DiskUtilExecutorTest() override { removeVolumesAndBackup(); }

    /** Runs the executor on the drive to its end; its outcome. `atFinish` runs as it reports. */
    bool run(const std::shared_ptr<Kelvor::AbstractDriveEntryPoint>& drive,
             const std::function<void()>& atFinish = nullptr)
    {
        DiskUtilExecutor executor;
        // Connected before the spies, and Qt calls slots in the order of connection, so the
        // callback runs before the outcome is recorded. The connection ends with the executor,
        // which is local to this call.
        if (atFinish)
            QObject::connect(&executor, &DiskUtilExecutor::finished, atFinish);
        QSignalSpy complete(&executor, &DiskUtilExecutor::complete);
        QSignalSpy failed(&executor, &DiskUtilExecutor::failed);
        QSignalSpy finished(&executor, &DiskUtilExecutor::finished);
        executor.executeScript(drive);
        EXPECT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
        waitUntil([] { return true; });
        EXPECT_EQ(finished.size(), 1) << "one outcome per run";
        // A wait that ran out does not leave the method, so the list may still be empty here;
        // first() must not be called on it then. Such a run counts as failed.
        const bool ok = !finished.isEmpty() && finished.first().first().toBool();
        EXPECT_EQ(complete.size(), ok ? 1 : 0);
        EXPECT_EQ(failed.size(), ok ? 0 : 1);
        return ok;
    }

    SimulatedMachine machine;
    // Declared after the machine, so it is made once the machine exists and is destroyed before
    // it. Tests use it to set the answer to a single subcommand, such as "list".
    platform::sim::ToolState diskutil{"diskutil"};
};

TEST_F(DiskUtilExecutorTest, UnmountsEachVolumeThenErasesListsAndRestoresTheDumpFile)
{
    auto config = blankDrive("disk4");
    // The two partitions become disk4s1 and disk4s2, mounted as Data and Photos, which gives the
    // two single unmounts expected below.
    config.partitions = {platform::sim::SimulatedPartition{"Data"}, platform::sim::SimulatedPartition{"Photos"}};
    machine.world().drives().plug(config);
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Data"), "dump"));
    // The backup has to be made before the run, because the erase takes the volume and its file
    // away.
    ASSERT_TRUE(DumpFileManager::backupConfigFile(L"/Volumes/Data"));
    auto drive = driveEntry("disk4");
    drive->setDriveLabel(L"Media");

    // The outcome is told before the dump file goes back.
    bool restoredWhenTold = true;
    EXPECT_TRUE(run(
        drive, [&] { restoredWhenTold = QFileInfo::exists(QString::fromStdString(dumpFileOn("/Volumes/Media"))); }));
    EXPECT_FALSE(restoredWhenTold);
    // Each mounted volume is unmounted by its device, then the whole disk by force, and only then
    // is it erased. The listing comes last, to look for the new partition.
    EXPECT_EQ(diskUtilityCalls(),
              (std::vector<std::string>{"unmount /dev/disk4s1", "unmount /dev/disk4s2", "unmountDisk force disk4",
                                        "eraseDisk JHFS+ Media disk4", "list disk4"}));
    // The drive now holds the new volume, with the dump file on it, read-only.
    EXPECT_TRUE(isMounted("/dev/disk4s2"));
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/Media")), "dump");
    // Readable by owner, group and others, writable by none.
    EXPECT_EQ(modeOf(dumpFileOn("/Volumes/Media")), 0444u);
}

TEST_F(DiskUtilExecutorTest, ADriveWithNothingMountedStartsWithTheWholeDisk)
{
    machine.world().drives().plug(blankDrive("disk4"));
    EXPECT_TRUE(run(driveEntry("disk4")));
    ASSERT_FALSE(diskUtilityCalls().empty());
    EXPECT_EQ(diskUtilityCalls().front(), "unmountDisk force disk4");
    // Without a label the drive's names make the volume's.
    EXPECT_EQ(diskUtilityCalls()[1], "eraseDisk JHFS+ Kelvor Sim Drive disk4");
}

TEST_F(DiskUtilExecutorTest, AListingWithoutAPartitionFailsButTheDumpFileStillGoesBack)
{
    // The dump file comes from a volume of another name than the new one, so finding it there
    // shows that it was restored from the backup.
    machine.world().drives().plug(blankDrive("disk4"));
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Old"), "dump"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(L"/Volumes/Old"));
    // The listing is read up to its first NUL: the partition after it does not count.
    std::string listing = "/dev/disk4 (external, physical):\n   0: GUID_partition_scheme disk4\n";
    // Appended by itself because a NUL inside the literal would end the string there. What is read
    // then holds only the line for index 0, the partition scheme, and not disk4s2.
    listing.push_back('\0');
    listing += "   2: Apple_HFS disk4s2\n";
    // The command itself succeeds with 0, so the failure comes from the text of the listing alone.
    diskutil.setAnswer("list", {0, listing});
    EXPECT_FALSE(run(driveEntry("disk4")));
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/Kelvor Sim Drive")), "dump");
}

TEST_F(DiskUtilExecutorTest, AFailedCommandEndsTheRunAtOnce)
{
    machine.world().drives().plug(blankDrive("disk4"));
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Old"), "dump"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(L"/Volumes/Old"));
    // A result other than 0 ends the run: the calls below stop at the erase and no listing
    // follows.
    diskutil.setAnswer("eraseDisk", {1, "Error: -69877: Couldn't open device\n"});
    EXPECT_FALSE(run(driveEntry("disk4")));
    EXPECT_EQ(diskUtilityCalls(), (std::vector<std::string>{"unmountDisk force disk4", "eraseDisk JHFS+ Kelvor Sim "
                                                                                       "Drive disk4"}));
    EXPECT_FALSE(isMounted("/dev/disk4s2"));

    // A disk utility that cannot be started fails the run the same way.
    machine.world().tools().setProgram(platform::Tools::kDiskUtility, "/nonexistent/diskutil");
    EXPECT_FALSE(run(driveEntry("disk4")));
}

TEST_F(DiskUtilExecutorTest, ARunStoppedWhileItsCommandRunsKillsTheCommand)
{
    machine.world().drives().plug(blankDrive("disk4"));
    // The test programs' helpers are built beside them.
    machine.world().tools().setProgram(platform::Tools::kDiskUtility,
                                       QCoreApplication::applicationDirPath().toStdString() +
                                           "/platform_blocking_tool");
    // Without the reset, the end of the inner block destroys the executor and so stops the run.
    // With it, resetCachedData stops the run while the executor still exists, and no outcome is
    // reported.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "cached data reset" : "executor gone");
        {
            DiskUtilExecutor executor;
            QSignalSpy finished(&executor, &DiskUtilExecutor::finished);
            executor.executeScript(driveEntry("disk4"));
            if (reset)
                executor.resetCachedData();
            EXPECT_TRUE(finished.isEmpty());
        }
        // The command never ends by itself: only its kill frees the thread that waits for it.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    }
}

TEST_F(DiskUtilExecutorTest, NoDriveOrNoBSDNameFailsBeforeAnyCommand)
{
    EXPECT_FALSE(run(nullptr));
    EXPECT_FALSE(run(std::make_shared<NamedDrive>(L"Kelvor", L"Box")));
    EXPECT_TRUE(diskUtilityCalls().empty());
}

TEST(DiskUtilExecutorVolumeName, ComesFromTheLabelOrTheDrivesNames)
{
    // A label wins over the names. Without one, vendor and product are trimmed and joined by one
    // blank: "kelvor " and " Box" give "kelvor Box". A product that already begins with the vendor
    // is used alone, so "Kelvor" is not doubled, and the generic pair falls back to "Kelvor
    // Drive".
    struct Case {
        std::wstring label, vendor, product;
        QString expected;
    } cases[] = {
        {L"Media", L"Kelvor", L"Kelvor Drive 4TB", "Media"},
        {L"", L"Generic", L"Disk", "Kelvor Drive"},
        {L"", L"kelvor ", L" Box", "kelvor Box"},
        {L"", L"Kelvor", L"Kelvor Drive 4TB", "Kelvor Drive 4TB"},
    };
    for (const Case& c : cases) {
        NamedDrive drive(c.vendor, c.product);
        drive.setDriveLabel(c.label);
        EXPECT_EQ(Kelvor::DiskUtilExecutorAccess::volumeNameFor(drive), c.expected) << c.expected.toStdString();
    }
}

} // namespace
