// The formatting task over the simulated machine: it waits for the new drives of an array,
// refuses mounts meanwhile, has the drives erased by the simulated disk utility, and reports
// complete only when every drive was formatted.

#include "FormattingTestSupport.h"
#include "devices/core/formatting/DiskFormatterTask.h"
#include "platform/DiskArbitration.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace tw::test;

namespace {

// Messages of the Qt log, so a test can wait for the task to have looked at a change.
QStringList& messages()
{
    static QStringList list;
    return list;
}

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages().append(message);
}

bool logged(const QString& part)
{
    for (const QString& message : messages()) {
        if (message.contains(part))
            return true;
    }
    return false;
}

class DiskFormatterTaskTest : public ::testing::Test {
protected:
    DiskFormatterTaskTest() : previousHandler(qInstallMessageHandler(keepMessage)) { messages().clear(); }
    ~DiskFormatterTaskTest() override
    {
        qInstallMessageHandler(previousHandler);
        DumpFileManager::deleteConfigFileBackup();
    }

    /** Starts the task's thread and waits for it to be activated. */
    void activate(DiskFormatterTask& task)
    {
        QSignalSpy activated(&task, &DiskFormatterTask::taskActivated);
        task.start();
        ASSERT_TRUE(waitUntil([&] { return !activated.isEmpty(); }));
        ASSERT_EQ(task.state(), DiskFormatterTask::Activated);
    }

    /** Plugs a drive and waits until the task has looked at the drives again. */
    void plugAndWaitForTheTask(const platform::sim::SimulatedDriveConfig& config, const QString& outcome)
    {
        messages().clear();
        machine.world().drives().plug(config);
        ASSERT_TRUE(waitUntil([&] { return logged(outcome); })) << outcome.toStdString();
    }

    /** Asks the machine to mount a volume; the refusal text, empty when it was mounted. */
    static std::string requestMount(const std::string& bsdName)
    {
        std::string refusal;
        platform::DiskArbitration::mount(std::make_shared<platform::Disk>(bsdName),
                                         [&](const platform::DiskRef&, const platform::DissenterRef& dissenter) {
                                             if (dissenter)
                                                 refusal = dissenter->text;
                                         });
        return refusal;
    }

    QtMessageHandler previousHandler;
    SimulatedMachine machine;
    platform::sim::ToolState diskutil{"diskutil"};
};

const QString kTooFew = "empty diff. set for HDD states";
const QString kStarting = "flag forceStartFormatting";

} // namespace

TEST_F(DiskFormatterTaskTest, WaitsForEveryDriveRefusingMountsThenFormatsThemAll)
{
    // A drive that was there before: its volumes come and go while the task waits.
    auto present = driveConfig("disk3", {"Keep", "EFI"});
    present.partitions[1].fsType = "msdos";
    machine.world().drives().plug(present);
    machine.world().diskArbitration().forceUnmount("disk3", true);
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Keep"), "settings"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(L"/Volumes/Keep"));

    DiskFormatterTask task(2, true, true, false, DiskFormatterTask::makeUniqueId());
    task.setDriveLabels({"Media", "Backup"});
    QSignalSpy started(&task, &DiskFormatterTask::taskStarted);
    QSignalSpy complete(&task, &DiskFormatterTask::taskComplete);
    QSignalSpy failed(&task, &DiskFormatterTask::taskFailed);
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    activate(task);

    // Nothing is mounted while the task waits.
    EXPECT_EQ(requestMount("disk3s1"), "mount disallowed");
    EXPECT_EQ(requestMount("disk3s2"), "mount disallowed");

    // One drive of two: the task keeps waiting.
    plugAndWaitForTheTask(blankDrive("disk5"), kTooFew);
    EXPECT_EQ(task.state(), DiskFormatterTask::Activated);
    EXPECT_TRUE(diskUtilityCalls().empty());

    // The second: both are erased through the disk utility, in the order of the drives.
    plugAndWaitForTheTask(blankDrive("disk6"), kStarting);
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(complete.isEmpty()) << "not complete before every drive was formatted";
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(complete.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(finished.first().at(1).toBool(), true);
    EXPECT_EQ(task.state(), DiskFormatterTask::Finished);

    const auto calls = diskUtilityCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "eraseDisk JHFS+ Media disk5"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "eraseDisk JHFS+ Backup disk6"), calls.end());
    EXPECT_TRUE(isMounted("/dev/disk5s2") && isMounted("/dev/disk6s2"));
    // The dump file kept before went onto the new volumes.
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/Media")), "settings");
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/Backup")), "settings");
    // The refused volume is mounted again; the EFI system volume is not.
    EXPECT_TRUE(isMounted("/dev/disk3s1"));
    EXPECT_FALSE(isMounted("/dev/disk3s2"));
    EXPECT_EQ(requestMount("disk3s2"), "") << "mounts are no longer refused";
}

TEST_F(DiskFormatterTaskTest, APartitionedDriveRejectsTheWholeTask)
{
    DiskFormatterTask task(2, true, true, false, "T");
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    QSignalSpy started(&task, &DiskFormatterTask::taskStarted);
    activate(task);
    plugAndWaitForTheTask(blankDrive("disk5"), kTooFew);
    machine.world().drives().plug(driveConfig("disk6", {"Someone's data"}));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.first().at(1).toBool());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(diskUtilityCalls().empty()) << "not even the blank drive is touched";
    // Its volume, refused while the task waited, is mounted now.
    EXPECT_TRUE(isMounted("/dev/disk6s1"));
}

TEST_F(DiskFormatterTaskTest, StoppingWhileDrivesAreFormattedFails)
{
    DiskFormatterTask task(2, true, true, false, "T");
    QSignalSpy complete(&task, &DiskFormatterTask::taskComplete);
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    // Stopped as soon as formatting began, before any executor reported.
    QObject::connect(&task, &DiskFormatterTask::taskStarted, &task, &DiskFormatterTask::forceStop,
                     Qt::QueuedConnection);
    activate(task);
    plugAndWaitForTheTask(blankDrive("disk5"), kTooFew);
    machine.world().drives().plug(blankDrive("disk6"));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(complete.isEmpty());
    EXPECT_FALSE(finished.first().at(1).toBool());
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(DiskFormatterTaskTest, OneFailedDriveFailsTheTask)
{
    diskutil.setTargetAnswer("eraseDisk", "disk7", {1, "Error: -69877\n"});
    DiskFormatterTask task(3, true, true, false, "T");
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    QSignalSpy failed(&task, &DiskFormatterTask::taskFailed);
    activate(task);
    for (const char* name : {"disk5", "disk6"})
        plugAndWaitForTheTask(blankDrive(name), kTooFew);
    machine.world().drives().plug(blankDrive("disk7"));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(finished.first().at(1).toBool());
    EXPECT_TRUE(isMounted("/dev/disk5s2") && isMounted("/dev/disk6s2"));
}

TEST_F(DiskFormatterTaskTest, AStartAskedForEarlyWaitsLongerAndOverridesAutoStart)
{
    DiskFormatterTask task(1, true, false, false, "T");
    QSignalSpy timeoutChanged(&task, &DiskFormatterTask::startupTimeoutChanged);
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    activate(task);
    emit task.forceFormat();
    EXPECT_EQ(task.startupTimeout(), DiskFormatterTask::kForcedStartupTimeout);
    EXPECT_TRUE(timeoutChanged.isEmpty());
    EXPECT_EQ(task.state(), DiskFormatterTask::Activated);
    machine.world().drives().plug(blankDrive("disk5"));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().at(1).toBool());
}

TEST_F(DiskFormatterTaskTest, WithoutAutoStartTheChosenDrivesWaitForAStart)
{
    DiskFormatterTask task(1, true, false, false, "T");
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    activate(task);
    plugAndWaitForTheTask(blankDrive("disk5"), kStarting);
    EXPECT_EQ(task.state(), DiskFormatterTask::Activated);
    EXPECT_TRUE(diskUtilityCalls().empty());
    emit task.forceFormat();
    EXPECT_EQ(task.state(), DiskFormatterTask::Started);
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().at(1).toBool());
}

TEST_F(DiskFormatterTaskTest, NoDrivesInTimeFails)
{
    DiskFormatterTask task(1, true, true, false, "T");
    task.setStartupTimeout(0);
    QSignalSpy failed(&task, &DiskFormatterTask::taskFailed);
    activate(task);
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(task.state(), DiskFormatterTask::Finished);
    EXPECT_TRUE(logged("Diskpart executors not started!"));
}

TEST_F(DiskFormatterTaskTest, NothingToWaitForCannotBeActivatedAndFailsWhenStopped)
{
    DiskFormatterTask task("T");
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    EXPECT_FALSE(task.activate());
    EXPECT_EQ(task.state(), DiskFormatterTask::Created);
    emit task.forceStop();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().at(1).toBool());
    emit task.forceStop();
    EXPECT_EQ(finished.size(), 1) << "a task finishes once";
}

TEST_F(DiskFormatterTaskTest, SettingsAreFixedOnceActivated)
{
    DiskFormatterTask task("T");
    QSignalSpy countChanged(&task, &DiskFormatterTask::diskCountChanged);
    task.setDiskCount(1);
    task.setDiskCount(1);
    EXPECT_EQ(countChanged.size(), 1);
    activate(task);
    task.setDiskCount(3);
    task.setValidateNonEmptyPartitionList(false);
    task.setAutoStartFormatting(false);
    task.setStartupTimeout(5);
    EXPECT_EQ(task.diskCount(), 1);
    EXPECT_TRUE(task.validateNonEmptyPartitionList());
    EXPECT_TRUE(task.autoStartFormatting());
    EXPECT_EQ(task.startupTimeout(), DiskFormatterTask::kDefaultStartupTimeout);
    EXPECT_EQ(countChanged.size(), 1);
    emit task.forceStop();
}
