// The formatting task over the simulated machine: it waits for the new drives of an array,
// refuses their mounts meanwhile, leaves every other drive alone, has the array's drives erased
// by the simulated disk utility, and reports complete only when every drive was formatted.

#include "FormattingTestSupport.h"
#include "devices/core/formatting/DiskFormatterTask.h"
#include "platform/DiskArbitration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>
#include <memory>

using namespace tw::test;
using Access = DiskFormatterTaskTestAccess;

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
        // A task stopped while formatting leaves its executors to the event loop and their
        // disk-utility runs on the thread pool: both end here, so their calls and files are not
        // the next test's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10'000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(previousHandler);
        removeVolumesAndBackup();
    }

    /** Starts the task's thread and waits for it to be activated. */
    void activate(DiskFormatterTask& task)
    {
        QSignalSpy activated(&task, &DiskFormatterTask::taskActivated);
        task.start();
        ASSERT_TRUE(waitUntil([&] { return !activated.isEmpty(); }));
        ASSERT_EQ(Access::state(task), Access::Activated);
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

    /** The array whose drives are the plugged drives `bsdNames`. */
    static Kelvor::ArrayDriveIdentity arrayOf(std::initializer_list<const char*> bsdNames)
    {
        Kelvor::ArrayDriveIdentity identity;
        identity.vendorId = 0x1D7A;
        identity.productId = 0x0300;
        for (const char* name : bsdNames)
            identity.units.push_back(QString::fromStdString(driveConfig(name).serial).toStdWString());
        return identity;
    }

    /** A task that formats the array whose drives are the plugged drives `bsdNames`. */
    static std::unique_ptr<DiskFormatterTask> arrayTask(ushort count, bool autoStart,
                                                        std::initializer_list<const char*> bsdNames)
    {
        auto task = std::make_unique<DiskFormatterTask>(count, true, autoStart, false, "T");
        Access::setArrayDrives(*task, arrayOf(bsdNames));
        return task;
    }

    /** A drive of another maker, as a USB stick is. */
    static platform::sim::SimulatedDriveConfig foreignDrive(const std::string& bsdName,
                                                            const std::vector<std::string>& volumes = {})
    {
        auto config = driveConfig(bsdName, volumes, 0x0781, 0x5581);
        config.vendorName = "Other";
        config.productName = "Stick";
        config.serial = "4C530001";
        if (volumes.empty())
            config.size = 16'000'000'000;
        return config;
    }

    QtMessageHandler previousHandler;
    SimulatedMachine machine;
    platform::sim::ToolState diskutil{"diskutil"};
};

const QString kTooFew = "empty diff. set for HDD states";
const QString kStarting = "flag forceStartFormatting";

TEST_F(DiskFormatterTaskTest, WaitsForTheArraysDrivesLeavingEveryOtherDriveAloneThenFormatsThem)
{
    // A drive that was there before: no volume of it mounts while the task waits.
    auto present = driveConfig("disk3", {"Keep"});
    machine.world().drives().plug(present);
    machine.world().diskArbitration().forceUnmount("disk3", true);
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Keep"), "settings"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(L"/Volumes/Keep"));

    auto task = arrayTask(2, true, {"disk5", "disk6"});
    task->setDriveLabels({"Media", "Backup"});
    QSignalSpy started(task.get(), &DiskFormatterTask::taskStarted);
    QSignalSpy complete(task.get(), &DiskFormatterTask::taskComplete);
    QSignalSpy failed(task.get(), &DiskFormatterTask::taskFailed);
    QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
    activate(*task);
    EXPECT_TRUE(logged("DiskFormatterTask::activate ID: T, Waiting disk count: 2, Partition validation: true"))
        << messages().join('\n').toStdString();
    EXPECT_EQ(requestMount("disk3s1"), "mount disallowed") << "no volume mounts while the task waits";

    // One drive of two: the task keeps waiting.
    plugAndWaitForTheTask(blankDrive("disk5"), kTooFew);
    EXPECT_EQ(Access::state(*task), Access::Activated);

    // A blank stick and a stick with a volume plugged meanwhile: neither counts, and the volume
    // does not mount yet.
    plugAndWaitForTheTask(foreignDrive("disk8"), kTooFew);
    const std::string blankStick = machine.world().drives().listing("disk8");
    plugAndWaitForTheTask(foreignDrive("disk9", {"Photos"}), kTooFew);
    EXPECT_FALSE(isMounted("/dev/disk9s1"));
    EXPECT_TRUE(diskUtilityCalls().empty());

    // The array's second drive: both are erased, in the order of the drives, and nothing else.
    plugAndWaitForTheTask(blankDrive("disk6"), kStarting);
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(complete.isEmpty()) << "not complete before every drive was formatted";
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(complete.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(finished.first().at(1).toBool(), true);
    EXPECT_EQ(Access::state(*task), Access::Finished);

    const auto calls = diskUtilityCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "eraseDisk JHFS+ Media disk5"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "eraseDisk JHFS+ Backup disk6"), calls.end());
    for (const std::string& call : calls) {
        EXPECT_EQ(call.find("disk8"), std::string::npos) << call;
        EXPECT_EQ(call.find("disk9"), std::string::npos) << call;
        EXPECT_EQ(call.find("Kelvor Drive"), std::string::npos) << call;
    }
    EXPECT_TRUE(isMounted("/dev/disk5s2") && isMounted("/dev/disk6s2"));
    // The volumes refused while the task waited are mounted again.
    EXPECT_TRUE(isMounted("/dev/disk3s1") && isMounted("/dev/disk9s1"));
    EXPECT_EQ(machine.world().drives().listing("disk8"), blankStick) << "the blank stick is still blank";
    // The dump file kept before went onto the new volumes.
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/Media")), "settings");
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/Backup")), "settings");
}

// A task that cannot know the enclosure's drives takes none of them: it waits, and fails when its
// time is up. A blank drive that comes meanwhile is not erased.
TEST_F(DiskFormatterTaskTest, ATaskThatCannotKnowItsDrivesFormatsNothing)
{
    struct Case {
        const char* what;
        uint16_t vendorId;
        uint16_t productId;
    };
    const Case cases[] = {
        {"no vendor", 0, 0x0300},
        {"no product", 0x1D7A, 0},
    };
    int unit = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskFormatterTask task(1, true, true, false, "T");
        Kelvor::ArrayDriveIdentity identity;
        identity.vendorId = c.vendorId;
        identity.productId = c.productId;
        Access::setArrayDrives(task, identity);
        QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
        activate(task);

        const std::string name = "disk" + std::to_string(unit++);
        plugAndWaitForTheTask(blankDrive(name), kTooFew);
        const std::string blank = machine.world().drives().listing(name);
        EXPECT_TRUE(finished.isEmpty()) << "it waits";
        emit task.forceStop();
        ASSERT_EQ(finished.size(), 1);
        EXPECT_FALSE(finished.first().at(1).toBool());
        EXPECT_TRUE(diskUtilityCalls().empty());
        EXPECT_EQ(machine.world().drives().listing(name), blank) << "the drive is still blank";
        EXPECT_TRUE(task.wait(10'000)) << "the thread ends with the task";
    }
}

// A task given no drive to wait for is not activated and does nothing: it neither waits nor ends
// by itself (what the user hears is its maker's business), and a forceStop() makes it fail.
TEST_F(DiskFormatterTaskTest, ATaskGivenNoDriveToWaitForDoesNothingUntilStopped)
{
    DiskFormatterTask task(0, true, true, false, "T");
    Access::setArrayDrives(task, arrayOf({"disk5"}));
    QSignalSpy activated(&task, &DiskFormatterTask::taskActivated);
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    EXPECT_FALSE(task.activate());
    EXPECT_EQ(Access::state(task), Access::Created);

    // Started as the formatter starts it: the thread runs, the activation does nothing.
    messages().clear();
    QSignalSpy threadStarted(&task, &QThread::started);
    task.start();
    // The activation was posted to this thread before the spy heard the start.
    ASSERT_TRUE(waitUntil([&] { return !threadStarted.isEmpty(); }));
    QCoreApplication::processEvents();
    machine.world().drives().plug(blankDrive("disk5"));
    const std::string blank = machine.world().drives().listing("disk5");
    QCoreApplication::processEvents();
    EXPECT_EQ(Access::state(task), Access::Created);
    EXPECT_TRUE(activated.isEmpty());
    EXPECT_TRUE(finished.isEmpty());

    emit task.forceStop();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().at(1).toBool());
    EXPECT_EQ(Access::state(task), Access::Finished);
    EXPECT_TRUE(diskUtilityCalls().empty());
    EXPECT_EQ(machine.world().drives().listing("disk5"), blank);
    EXPECT_TRUE(task.wait(10'000)) << "the thread ends with the task";
}

// Where the enclosure reports no unit serial, its new drives are known by its model: drives of the
// model that were there before and other makers' drives do not count, blank drives of the model
// are formatted, and one holding data is not, even where the caller did not ask for that check.
TEST_F(DiskFormatterTaskTest, WithoutAUnitSerialTheBlankDrivesOfTheModelAreFormatted)
{
    struct Case {
        const char* what;
        std::vector<platform::sim::SimulatedDriveConfig> drives;
        bool formatted; // otherwise refused, none of them touched
    };
    auto holdingData = driveConfig("disk6", {"Someone's data"});
    const Case cases[] = {
        {"one blank drive", {blankDrive("disk5")}, true},
        {"two blank drives, as in JBOD", {blankDrive("disk5"), blankDrive("disk6")}, true},
        {"a drive holding data", {holdingData}, false},
    };
    // The enclosure's drive of the old layout, there before the task.
    machine.world().drives().plug(driveConfig("disk3", {"Old array"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        diskutil.clear();
        DiskFormatterTask task(static_cast<ushort>(c.drives.size()), false, true, false, "T");
        Access::setArrayDrives(task, arrayOf({}));
        QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
        activate(task);
        plugAndWaitForTheTask(foreignDrive("disk8"), kTooFew);
        for (size_t i = 0; i + 1 < c.drives.size(); ++i)
            plugAndWaitForTheTask(c.drives[i], kTooFew);
        machine.world().drives().plug(c.drives.back());
        ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
        const bool formatted = c.formatted;
        EXPECT_EQ(finished.first().at(1).toBool(), formatted);
        EXPECT_EQ(logged("Found existing partitions"), !formatted);
        const auto calls = diskUtilityCalls();
        for (const auto& drive : c.drives) {
            const bool erased = std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
                return call.rfind("eraseDisk", 0) == 0 && call.find(drive.bsdName) != std::string::npos;
            });
            EXPECT_EQ(erased, formatted) << drive.bsdName;
        }
        for (const std::string& call : calls) {
            EXPECT_EQ(call.find("disk3"), std::string::npos) << call;
            EXPECT_EQ(call.find("disk8"), std::string::npos) << call;
        }
        for (const auto& drive : c.drives)
            machine.world().drives().unplug(drive.bsdName);
        machine.world().drives().unplug("disk8");
    }
}

// Known by model alone, the new drives cannot be told from a second enclosure's of the same model:
// when more drives of the model come before formatting starts than the task waits for, it formats
// none of them.
TEST_F(DiskFormatterTaskTest, WithoutAUnitSerialMoreDrivesOfTheModelThanAwaitedAreNotFormatted)
{
    enum When { WhileTheChosenDriveWaitsForItsStart, TogetherWithTheArraysDrive, JustBeforeTheStart };
    struct Case {
        const char* what;
        When when;
    };
    const Case cases[] = {
        {"while the chosen drive waits for its start", WhileTheChosenDriveWaitsForItsStart},
        {"together with the array's drive", TogetherWithTheArraysDrive},
        {"unseen yet when the start comes", JustBeforeTheStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        DiskFormatterTask task(1, true, c.when == TogetherWithTheArraysDrive, false, "T");
        Access::setArrayDrives(task, arrayOf({}));
        QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
        activate(task);
        switch (c.when) {
        case WhileTheChosenDriveWaitsForItsStart:
            plugAndWaitForTheTask(blankDrive("disk5"), kStarting);
            machine.world().drives().plug(blankDrive("disk6"));
            break;
        case TogetherWithTheArraysDrive:
            // Both come before the task looks at the drives again.
            machine.world().drives().plug(blankDrive("disk5"));
            machine.world().drives().plug(blankDrive("disk6"));
            break;
        case JustBeforeTheStart:
            plugAndWaitForTheTask(blankDrive("disk5"), kStarting);
            // The start is asked for before the task hears of the second drive.
            machine.world().drives().plug(blankDrive("disk6"));
            emit task.forceFormat();
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_FALSE(finished.first().at(1).toBool());
        EXPECT_TRUE(logged("DiskFormatterTask: Invalid HDD configuration!")) << messages().join('\n').toStdString();
        EXPECT_TRUE(diskUtilityCalls().empty()) << "neither drive is erased";
        machine.world().drives().unplug("disk5");
        machine.world().drives().unplug("disk6");
    }
}

TEST_F(DiskFormatterTaskTest, AnArrayDriveHoldingDataRejectsTheWholeTask)
{
    struct Case {
        const char* name;
        platform::sim::SimulatedDriveConfig drive;
        const char* remounted; // refused while the task waited, mounted again after; nullptr: none
        const char* leftAlone; // refused and not mounted again (EFI, whole media); nullptr: none
    };
    auto partitioned = driveConfig("disk6", {"Someone's data", "EFI"});
    partitioned.partitions[1].fsType = "msdos";
    // The least a drive can hold and still not be blank.
    auto onePartition = driveConfig("disk6", {"Someone's data"});
    auto wholeDisk = driveConfig("disk6");
    wholeDisk.wholeDiskFileSystem = "msdos"; // no partition table, one file system on the whole disk
    wholeDisk.wholeDiskVolumeName = "CAMERA";
    const Case cases[] = {
        {"partitioned", partitioned, "/dev/disk6s1", "/dev/disk6s2"},
        {"one partition", onePartition, "/dev/disk6s1", nullptr},
        {"whole-disk file system", wholeDisk, nullptr, "/dev/disk6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = arrayTask(2, true, {"disk5", "disk6"});
        QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
        QSignalSpy started(task.get(), &DiskFormatterTask::taskStarted);
        activate(*task);
        plugAndWaitForTheTask(blankDrive("disk5"), kTooFew);
        plugAndWaitForTheTask(c.drive, kStarting);
        ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_FALSE(finished.first().at(1).toBool());
        EXPECT_TRUE(logged("Found existing partitions; skip to avoid formatting of existing user data!"));
        EXPECT_TRUE(started.isEmpty());
        EXPECT_TRUE(diskUtilityCalls().empty()) << "not even the blank drive is touched";
        if (c.remounted) {
            EXPECT_TRUE(isMounted(c.remounted));
        }
        if (c.leftAlone) {
            EXPECT_FALSE(isMounted(c.leftAlone));
        }
        machine.world().drives().unplug("disk5");
        machine.world().drives().unplug("disk6");
    }
}

TEST_F(DiskFormatterTaskTest, StoppingWhileDrivesAreFormattedFails)
{
    auto task = arrayTask(2, true, {"disk5", "disk6"});
    QSignalSpy complete(task.get(), &DiskFormatterTask::taskComplete);
    QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
    // Stopped as soon as formatting began, before any executor reported.
    QObject::connect(task.get(), &DiskFormatterTask::taskStarted, task.get(), &DiskFormatterTask::forceStop,
                     Qt::QueuedConnection);
    activate(*task);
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
    auto task = arrayTask(3, true, {"disk5", "disk6", "disk7"});
    QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
    QSignalSpy failed(task.get(), &DiskFormatterTask::taskFailed);
    activate(*task);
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
    auto task = arrayTask(1, false, {"disk5"});
    QSignalSpy timeoutChanged(task.get(), &DiskFormatterTask::startupTimeoutChanged);
    QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
    activate(*task);
    emit task->forceFormat();
    EXPECT_EQ(task->startupTimeout(), DiskFormatterTask::kForcedStartupTimeout);
    EXPECT_TRUE(timeoutChanged.isEmpty());
    EXPECT_EQ(Access::state(*task), Access::Activated);
    machine.world().drives().plug(blankDrive("disk5"));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().at(1).toBool());
}

TEST_F(DiskFormatterTaskTest, WithoutAutoStartTheChosenDrivesWaitForAStart)
{
    auto task = arrayTask(1, false, {"disk5"});
    QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
    activate(*task);
    plugAndWaitForTheTask(blankDrive("disk5"), kStarting);
    EXPECT_EQ(Access::state(*task), Access::Activated);
    EXPECT_TRUE(diskUtilityCalls().empty());
    emit task->forceFormat();
    EXPECT_EQ(Access::state(*task), Access::Started);
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().at(1).toBool());
}

// Found while the change has not ended, the drives wait for its end, which the two-bay family
// holds until the enclosure names its new layout: two minutes at most, which with the time the
// enclosure took to build outlasted the task's own two minutes from its activation, and the
// volume that had come was reported as one that never did. The wait for the start gets the time a
// start asked for early gets, from the drives' arrival.
TEST_F(DiskFormatterTaskTest, DrivesFoundBeforeTheChangesEndWaitForItTheForcedTime)
{
    auto task = arrayTask(1, false, {"disk5"});
    QSignalSpy timeoutChanged(task.get(), &DiskFormatterTask::startupTimeoutChanged);
    QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
    activate(*task);
    EXPECT_EQ(task->startupTimeout(), DiskFormatterTask::kDefaultStartupTimeout);
    plugAndWaitForTheTask(blankDrive("disk5"), kStarting);
    EXPECT_EQ(Access::state(*task), Access::Activated);
    EXPECT_EQ(task->startupTimeout(), DiskFormatterTask::kForcedStartupTimeout);
    EXPECT_TRUE(timeoutChanged.isEmpty());
    emit task->forceFormat();
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().at(1).toBool());
}

TEST_F(DiskFormatterTaskTest, NoDrivesInTimeFails)
{
    auto task = arrayTask(1, true, {"disk5"});
    task->setStartupTimeout(0);
    QSignalSpy failed(task.get(), &DiskFormatterTask::taskFailed);
    activate(*task);
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(Access::state(*task), Access::Finished);
    EXPECT_TRUE(logged("Diskpart executors not started!"));
}

TEST_F(DiskFormatterTaskTest, NothingToWaitForCannotBeActivatedAndFailsWhenStopped)
{
    DiskFormatterTask task("T");
    QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
    EXPECT_FALSE(task.activate());
    EXPECT_EQ(Access::state(task), Access::Created);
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
    Access::setArrayDrives(task, arrayOf({"disk5"}));
    activate(task);
    Access::setArrayDrives(task, {});
    EXPECT_TRUE(Access::arrayDrives(task).isKnown());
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

TEST_F(DiskFormatterTaskTest, AStartAskedForBeforeActivationIsKeptWithTheForcedTimeOut)
{
    struct Case {
        const char* name;
        bool autoStart;
        bool forceBeforeActivation;
        int timeoutAfterActivation;
        bool formats; // the drive that comes later is formatted; otherwise the 0 ms timer ends the task
    };
    const Case cases[] = {
        {"forced, auto-start off", false, true, DiskFormatterTask::kForcedStartupTimeout, true},
        {"forced, auto-start on", true, true, DiskFormatterTask::kForcedStartupTimeout, true},
        {"not forced", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = arrayTask(1, c.autoStart, {"disk5"});
        task->setStartupTimeout(0); // a timer of its own would end the task at the next turn
        QSignalSpy timeoutChanged(task.get(), &DiskFormatterTask::startupTimeoutChanged);
        QSignalSpy finished(task.get(), &DiskFormatterTask::taskFinished);
        messages().clear();
        if (c.forceBeforeActivation)
            emit task->forceFormat();
        EXPECT_EQ(Access::state(*task), Access::Created);
        // Too early to start: said so, and remembered.
        EXPECT_EQ(logged("DiskFormatterTask: Task is not in state: Activated"), c.forceBeforeActivation);
        activate(*task);
        EXPECT_EQ(task->startupTimeout(), c.timeoutAfterActivation);
        EXPECT_TRUE(timeoutChanged.isEmpty());
        if (!c.formats) {
            ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
            EXPECT_FALSE(finished.first().at(1).toBool());
            continue;
        }
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        ASSERT_EQ(Access::state(*task), Access::Activated) << "still waiting under the forced time-out";
        machine.world().drives().plug(blankDrive("disk5"));
        ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_TRUE(finished.first().at(1).toBool()) << "formatted though auto-start may be off";
        machine.world().drives().unplug("disk5");
    }
}

// A task asked to start before any drive came to it waits the forced time for its drives. Drives
// that were there before it began to wait are not new to it, whatever they are: the array's own
// (the change ended before the task looked), a blank drive of the model, a drive of the model that
// holds data. They are left as they are; a new drive of the array that comes is formatted, and so
// is the array's drive that went while the enclosure built and comes back.
TEST_F(DiskFormatterTaskTest, AStartBeforeAnyDriveCameWaitsForANewDriveAndLeavesThoseThereAlone)
{
    enum Start { BeforeActivation, WhileWaiting };
    struct Case {
        const char* what;
        bool byModelAlone;
        platform::sim::SimulatedDriveConfig there; // present before the task began to wait
        Start start;
        bool goesWhileWaiting; // the drive there goes before the start
        const char* fresh;     // a drive of the array that comes later; nullptr: none can
    };
    const Case cases[] = {
        {"the unit's drive, the start asked before the task waited", false, blankDrive("disk5"), BeforeActivation,
         false, nullptr},
        {"the unit's drive, the start asked while it waits", false, blankDrive("disk5"), WhileWaiting, false, nullptr},
        {"a blank drive of the model", true, blankDrive("disk5"), BeforeActivation, false, "disk6"},
        {"only a drive of the model holding data", true, driveConfig("disk5", {"Other enclosure"}), BeforeActivation,
         false, "disk6"},
        {"the old layout's drive, gone while the enclosure builds", false, driveConfig("disk5", {"Old array"}),
         WhileWaiting, true, "disk5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        diskutil.clear();
        messages().clear();
        machine.world().drives().plug(c.there);
        const std::string before = machine.world().drives().listing(c.there.bsdName);
        DiskFormatterTask task(1, true, false, false, "T");
        Access::setArrayDrives(task, c.byModelAlone ? arrayOf({}) : arrayOf({"disk5"}));
        QSignalSpy activated(&task, &DiskFormatterTask::taskActivated);
        QSignalSpy finished(&task, &DiskFormatterTask::taskFinished);
        if (c.start == BeforeActivation)
            emit task.forceFormat();
        task.start();
        ASSERT_TRUE(waitUntil([&] { return !activated.isEmpty(); }));
        if (c.goesWhileWaiting) {
            machine.world().drives().unplug(c.there.bsdName);
            ASSERT_TRUE(waitUntil([&] { return logged("update previous Drive state"); }));
        }
        if (c.start == WhileWaiting)
            emit task.forceFormat();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();

        ASSERT_TRUE(finished.isEmpty()) << "still waiting for a new drive";
        EXPECT_EQ(Access::state(task), Access::Activated);
        EXPECT_EQ(task.startupTimeout(), DiskFormatterTask::kForcedStartupTimeout);
        if (c.fresh) {
            machine.world().drives().plug(blankDrive(c.fresh));
            ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
            EXPECT_TRUE(finished.first().at(1).toBool()) << "the new drive is formatted";
            const auto calls = diskUtilityCalls();
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
                return call.rfind("eraseDisk", 0) == 0 && call.find(c.fresh) != std::string::npos;
            }));
        } else {
            emit task.forceStop();
            ASSERT_EQ(finished.size(), 1);
            EXPECT_FALSE(finished.first().at(1).toBool());
            EXPECT_TRUE(diskUtilityCalls().empty());
        }
        if (!c.goesWhileWaiting) {
            EXPECT_EQ(machine.world().drives().listing(c.there.bsdName), before) << "the drive there is untouched";
            machine.world().drives().unplug(c.there.bsdName);
        }
        if (c.fresh)
            machine.world().drives().unplug(c.fresh);
        EXPECT_TRUE(task.wait(10'000)) << "the thread ends with the task";
    }
}

} // namespace
