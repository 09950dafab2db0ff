// The background task list over the real array, disk and adapter lists, fed by a scripted device
// family: how activities become rows, progress, finish from events, pause for low power, fail when
// their array or disk vanishes, and what removing and controlling a row sends to the device.

#include "BridgeFacadeMaker.h"
#include "FakeStorageFamily.h"
#include "MessageCapture.h"

#include <bridgeclient/Bridge.h>
#include <models/AdapterListModel.h>
#include <models/BackgroundTaskListModel.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Models;
using namespace modelstest;
using bridgeclienttest::MessageCapture;
using Status = EnumTypes::BGAStatusType;

namespace {

/** The row notifications of a model, checked for consistency as they come. */
class RowLog {
public:
    // The tester member is constructed before the connections below are made, so its own slots are
    // connected first and check a change before this log writes it down. In Fatal mode an
    // inconsistent notification ends the test program on the spot instead of failing one
    // expectation.
    explicit RowLog(QAbstractItemModel& model) : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("inserted:%1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("removed:%1-%2").arg(first).arg(last);
        });
    }
    // Hands over the entries and empties the log, so a test sees only what was announced since its
    // previous call. Tests call it once after their setup to drop the insertions made there.
    QStringList take()
    {
        QStringList taken = entries;
        entries.clear();
        return taken;
    }

private:
    QAbstractItemModelTester tester;
    QStringList entries;
};

// Arrays and disks number their activities separately: Rebuild and Check go into an array's
// VDBGAType and Patrol into a disk's PDBGAType, so the shared value 1 means different work for
// each.
constexpr int Rebuild = 1, Check = 4, Patrol = 1;
// The other status numbers stand as literals in the tests: 2 is aborted, 4 auto-paused, 1024
// failed and 1025 ready.
constexpr int Running = 1, Paused = 3;

// Tests edit the scripted state, refetch the source lists and read the task rows back as text.
// Nothing reaches the task list until one of the lists is fetched, events are delivered, or the
// task list itself is fetched.
class TaskList : public ::testing::Test {
protected:
    // Shared with the installed family, so edits made after SetUp show up in the next fetch.
    std::shared_ptr<FakeStorageState> state = std::make_shared<FakeStorageState>();
    std::unique_ptr<AdapterListModel> adapters;
    std::unique_ptr<PackageVDListModel> arrays;
    std::unique_ptr<PDListModel> disks;
    std::unique_ptr<BackgroundTaskListModel> tasks;
    std::unique_ptr<RowLog> log;

    // The family goes in before any list exists, and the adapters are fetched before the task list
    // is wired to them. The log comes last, so it holds nothing from the wiring.
    void SetUp() override
    {
        registerStorageTypes();
        installStorageFamily(state);
        adapters = std::make_unique<AdapterListModel>(nullptr, nullptr);
        arrays = std::make_unique<PackageVDListModel>(nullptr, nullptr);
        disks = std::make_unique<PDListModel>(nullptr, nullptr);
        adapters->fetchAll();
        tasks = std::make_unique<BackgroundTaskListModel>();
        ASSERT_TRUE(tasks->initExternalConnections(adapters.get(), arrays.get(), disks.get()));
        log = std::make_unique<RowLog>(*tasks);
    }
    // Goes in the reverse order of SetUp: the log and the task list leave before the lists they
    // watch, and the bridge is destroyed only when no model is left. Installing an empty maker
    // keeps this family from serving the next test. One test also calls this by hand between
    // rounds, so it must leave everything ready for another SetUp.
    void TearDown() override
    {
        log.reset();
        tasks.reset();
        disks.reset();
        arrays.reset();
        adapters.reset();
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }

    // Replaces the whole record of the array in the script. The name is always "A" and the ID,
    // which is where descriptions such as "Rebuilding [A1]" come from. Activity 0 with status 0 is
    // an idle array.
    void setArray(int id, int activity, int status, int percentage = 0)
    {
        state->arrays[id] = "<PackageVD><ID>" + std::to_string(id) + "</ID><Name>A" + std::to_string(id) +
                            "</Name><RAID>5</RAID><VDStatus>15</VDStatus><VDBGAType>" + std::to_string(activity) +
                            "</VDBGAType><BGAStatus>" + std::to_string(status) + "</BGAStatus><BGAPercentage>" +
                            std::to_string(percentage) + "</BGAPercentage><PDCount>0</PDCount></PackageVD>";
        state->distributions[id] = distributionXml(id, 10, 20, 30);
    }
    // The record carries no percentage, so disk rows read 0% until an event completes them.
    void setDisk(int id, int activity, int status)
    {
        state->disks[id] = diskXml(id, "D" + std::to_string(id), 1, -1, 1953125000,
                                   "<PDBGAType>" + std::to_string(activity) + "</PDBGAType><BGAStatus>" +
                                       std::to_string(status) + "</BGAStatus>");
    }
    // The task list is not called here: it follows the two lists through the connections made in
    // SetUp. A test that needs only one list to change fetches that list alone.
    void refetch()
    {
        arrays->fetchAll();
        disks->fetchAll();
    }
    /** The control requests that reached the device (the lists' own rescans left out). */
    std::vector<std::string> controls() const
    {
        std::vector<std::string> found;
        for (const auto& command : state->commands) {
            // The text is part of both PackageVDBGAControl and PDBGAControl, so requests for
            // arrays and disks are both found, in the order sent. The commands pile up over a
            // test, so expected sizes are running totals.
            if (command.find("BGAControl") != std::string::npos) {
                found.push_back(command);
            }
        }
        return found;
    }
    // Calls the model's slot directly, so the whole vector is one batch and its effect can be read
    // on return.
    void deliver(QVector<EventItem::Ptr> events) { tasks->eventDataListReceived(events, false); }
    static EventItem::Ptr event(EnumTypes::EvtClassType evtClass, int code, int deviceID)
    {
        auto item = std::make_shared<EventItem>();
        item->setEvtClass(evtClass);
        item->setCode(code);
        item->setDeviceID(deviceID);
        return item;
    }
    static EventItem::Ptr vd(int code, int id) { return event(EnumTypes::EvtClassType::EvtClass_VD, code, id); }
    static EventItem::Ptr hd(int code, int id) { return event(EnumTypes::EvtClassType::EvtClass_HD, code, id); }

    /** One text per row: kind and device, activity, status, percentage, final and lost marks. */
    QStringList rows() const
    {
        QStringList texts;
        for (const auto& row : tasks->data()) {
            // An array 1 rebuilding at 10% gives "vd1 a1 s1 10%". The kind decides which of the
            // two activity types is read, because their numbers overlap. The last percent sign has
            // no digit after it, so it stays as text.
            QString text =
                QStringLiteral("%1%2 a%3 s%4 %5%")
                    .arg(row->isVDTaskType() ? "vd" : "pd")
                    .arg(row->deviceID())
                    .arg(row->isVDTaskType() ? static_cast<int>(row->vdBGAType()) : static_cast<int>(row->pdBGAType()))
                    .arg(static_cast<int>(row->status()))
                    .arg(row->percentage());
            // Final is written before lost, so a row with both marks ends in " final lost".
            if (row->isMarkedAsFinal()) {
                text += " final";
            }
            if (row->isMarkedAsLost()) {
                text += " lost";
            }
            texts << text;
        }
        return texts;
    }
};

// Follows one row from the first report to its end. The row is updated in place while the activity
// runs, and once an event has finished it, later refreshes leave it alone.
TEST_F(TaskList, ARunningActivityBecomesARowProgressesAndFinishesFromItsEvent)
{
    setArray(0, 0, 0);
    setArray(1, Rebuild, Running, 10);
    setDisk(2, 0, 0);
    refetch();
    EXPECT_EQ(rows(), QStringList{"vd1 a1 s1 10%"}) << "idle arrays and disks make no row";
    EXPECT_EQ(tasks->runningStatusCount(), 1);
    EXPECT_EQ(tasks->data()[0]->description(), "Rebuilding [A1]");

    // The same array and activity again, so the row moves from 10% to 55% and no second row
    // appears.
    setArray(1, Rebuild, Running, 55);
    refetch();
    EXPECT_EQ(rows(), QStringList{"vd1 a1 s1 55%"});

    deliver({vd(76, 1)}); // progress events change no row
    EXPECT_EQ(rows(), QStringList{"vd1 a1 s1 55%"});

    // The event alone sets the status to 1025 and the percentage to 100, although the device last
    // reported 55%.
    deliver({vd(75, 1)}); // rebuild complete
    EXPECT_EQ(rows(), QStringList{"vd1 a1 s1025 100% final"});
    EXPECT_EQ(tasks->readyStatusCount(), 1);
    EXPECT_EQ(tasks->runningStatusCount(), 0);

    setArray(1, 0, 0);
    refetch();
    EXPECT_EQ(rows(), QStringList{"vd1 a1 s1025 100% final"}) << "a finished row stays until removed";

    // The finished row cannot take the new report, so the list now holds two rows for the same
    // array and activity, one final and one running.
    setArray(1, Rebuild, Running, 1);
    refetch();
    EXPECT_EQ(rows(), (QStringList{"vd1 a1 s1025 100% final", "vd1 a1 s1 1%"}))
        << "the same activity reported again is a new row";
}

// A row finished by its event while the device still reports the activity running shares no
// state with what the next refresh makes of the record, whichever list changed: the activity is
// listed anew, as its record says.
TEST_F(TaskList, ARefreshAfterAnEventListsTheRecordAsItIsWhicheverListChanged)
{
    setArray(1, Rebuild, Running, 10);
    setDisk(2, 0, 0);
    refetch();
    // The script still says the rebuild runs at 10%, so row and record disagree from here on.
    deliver({vd(75, 1)});
    ASSERT_EQ(rows(), QStringList{"vd1 a1 s1025 100% final"});

    setDisk(2, Patrol, Running);
    // Fetching only the disks makes the task list go over the array records as well. The record of
    // array 1 still says running at 10% and its old row is final, so a fresh row appears next to
    // the new disk row.
    disks->fetchAll(); // the array list is as it was
    EXPECT_EQ(rows(), (QStringList{"vd1 a1 s1025 100% final", "vd1 a1 s1 10%", "pd2 a1 s1 0%"}));
}

// A row shows what its record holds now: an array renamed under a running activity, a disk whose
// own answer does not read (its list entry is not enough for a row).
TEST_F(TaskList, RowsShowWhatTheRecordsHoldNow)
{
    setArray(1, Rebuild, Running, 10);
    refetch();
    ASSERT_EQ(tasks->data()[0]->description(), "Rebuilding [A1]");
    // The 15 characters are the length of "<Name>A1</Name>", so the whole element is exchanged and
    // the rest of the record stays as it was.
    state->arrays[1].replace(state->arrays[1].find("<Name>A1</Name>"), 15, "<Name>Media</Name>");
    arrays->fetchAll();
    ASSERT_EQ(rows(), QStringList{"vd1 a1 s1 10%"});
    EXPECT_EQ(tasks->data()[0]->description(), "Rebuilding [Media]");

    setDisk(2, Patrol, Running);
    // The answer breaks off before its closing tags, so it cannot be parsed, while the entry in
    // the disk list stays readable.
    state->singleDisks[2] = "<PD><ID>2</ID><PDBGAType>1</PDBGAType><BGAStatus>1";
    // Takes up the messages that the unreadable answer causes; the test makes no claim about them.
    MessageCapture quiet;
    disks->fetchAll();
    ASSERT_EQ(disks->rowCount(), 1) << "the disk is listed from its entry";
    EXPECT_EQ(rows(), QStringList{"vd1 a1 s1 10%"});
}

// An array can have several unfinished rows when its activity changes, so an event has to pick its
// row by activity and not just by array.
TEST_F(TaskList, AnEventFinishesTheRowOfItsOwnActivity)
{
    setArray(0, Check, Running, 30);
    refetch();
    // The record now names the rebuild only. The check row is neither dropped nor failed, because
    // array 0 is still there, and the rebuild gets a row of its own.
    setArray(0, Rebuild, Running, 5);
    refetch();
    ASSERT_EQ(rows(), (QStringList{"vd0 a4 s1 30%", "vd0 a1 s1 5%"}));

    // The check row comes first in the list but is passed over, since this event belongs to
    // rebuilds.
    deliver({vd(75, 0)}); // rebuild complete
    EXPECT_EQ(rows(), (QStringList{"vd0 a4 s1 30%", "vd0 a1 s1025 100% final"}));

    deliver({vd(35, 0)}); // check-and-fix complete: no such row, and the check row is not a stand-in
    EXPECT_EQ(rows(), (QStringList{"vd0 a4 s1 30%", "vd0 a1 s1025 100% final"}));

    // An abort ends the row with status 2 and leaves its 30%; only completion moves the percentage
    // to 100.
    deliver({vd(24, 0)}); // check aborted
    EXPECT_EQ(rows(), (QStringList{"vd0 a4 s2 30% final", "vd0 a1 s1025 100% final"}));
}

TEST_F(TaskList, ActivitiesNoEventNamesAndWholeDeviceEventsTakeTheFirstUnfinishedRow)
{
    setArray(0, 512, Running, 20); // a patrol on an array has no event group of its own
    setArray(1, Rebuild, Running, 20);
    refetch();
    // The check error finds no check row, yet it fails the 512 row, because no event names that
    // activity. The deletion concerns the array as a whole, so it fails the rebuild row and marks
    // it lost too.
    deliver({vd(27, 0), vd(3, 1)}); // check error; array 1 deleted
    EXPECT_EQ(rows(), (QStringList{"vd0 a512 s1024 20% final", "vd1 a1 s1024 20% final lost"}));
    // A lost row has no array left on which the activity could be started again.
    EXPECT_FALSE(tasks->data()[1]->supportRetry());
}

TEST_F(TaskList, LowPowerAutoPausesRunningAndPausedRowsAndDropsTheRestOfTheBatch)
{
    setArray(0, Rebuild, Running, 40);
    setDisk(2, Patrol, Paused);
    setDisk(3, Patrol, 2); // aborted: listed, but not held
    refetch();
    ASSERT_EQ(rows().size(), 3);
    // Both events arrive in one batch. Had the rebuild event been applied, row 0 would read s1025
    // 100% final; it reads s4 40%, so the low power event overrides the batch even from second
    // place.
    deliver({vd(75, 0), event(EnumTypes::EvtClassType::EvtClass_OEM, 14, 0)});
    EXPECT_EQ(rows(), (QStringList{"vd0 a1 s4 40%", "pd2 a1 s4 0%", "pd3 a1 s2 0%"}));
    // Counts the running rebuild and the paused patrol; the aborted one keeps status 2.
    EXPECT_EQ(tasks->autoPausedStatusCount(), 2);

    deliver({vd(75, 0)}); // an auto-paused row takes no outcome from events
    EXPECT_EQ(rows()[0], "vd0 a1 s4 40%");

    // The device itself reports its held activities as auto-paused from now on.
    setArray(0, Rebuild, 4, 40);
    setDisk(2, Patrol, 4);
    refetch();

    // A held row would turn to 1024, final and lost here, as the next test shows. Auto-paused rows
    // are exempt, since a disk may drop out of sight while the device saves power.
    state->disks.erase(2);
    refetch();
    EXPECT_EQ(rows()[1], "pd2 a1 s4 0%") << "an auto-paused row of a vanished disk keeps its state";
}

// When a disk disappears, the outcome depends on the row: a finished row keeps its result and
// gains only the lost mark, while an unfinished one becomes failed, final and lost.
TEST_F(TaskList, AVanishedDiskFailsItsHeldRowAndMarksItsFinishedOnes)
{
    setDisk(2, Patrol, Running);
    refetch();
    deliver({hd(22, 2)}); // patrol complete
    // The patrol row is already final, so the paused report opens a second row for the same disk.
    // That gives the test one row of each sort.
    setDisk(2, Patrol, Paused);
    refetch();
    ASSERT_EQ(rows(), (QStringList{"pd2 a1 s1025 100% final", "pd2 a1 s3 0%"}));

    state->disks.erase(2);
    refetch();
    EXPECT_EQ(rows(), (QStringList{"pd2 a1 s1025 100% final lost", "pd2 a1 s1024 0% final lost"}));
}

TEST_F(TaskList, TheAdapterInLowPowerModeAutoPausesAtEveryRefresh)
{
    setArray(0, Rebuild, Running, 40);
    refetch();
    ASSERT_TRUE(adapters->currentItemPtr());
    // The mode is set on the adapter record with no event, so the pause can only come from the
    // refresh looking at the current adapter.
    adapters->currentItemPtr()->setLowPowerMode(true);
    tasks->fetchAll();
    EXPECT_EQ(rows(), QStringList{"vd0 a1 s4 40%"});
}

// Removing an unfinished row first asks the device to abort the activity. The answer does not
// decide the removal: the row goes and the call returns true even if the device refuses.
TEST_F(TaskList, RemovingAHeldRowAbortsItOnceAndRemovesItEvenWhenRefused)
{
    setArray(0, Rebuild, Running, 40);
    // The device itself reports this activity as ready. Its row shows s1025 without the final
    // mark, because here the status comes from the record and not from an event.
    setArray(1, Check, 1025, 100);
    setDisk(2, Patrol, Paused);
    refetch();
    ASSERT_EQ(rows().size(), 3);
    // From here on the device refuses control requests.
    state->commandStatus = 5;
    log->take();

    EXPECT_TRUE(tasks->remove(0));
    ASSERT_EQ(controls().size(), 1u);
    EXPECT_NE(controls()[0].find("PackageVDBGAControl"), std::string::npos) << controls()[0];
    EXPECT_NE(controls()[0].find(">4<"), std::string::npos) << controls()[0];
    EXPECT_EQ(rows(), (QStringList{"vd1 a4 s1025 100%", "pd2 a1 s3 0%"}));

    // The rows move up after each removal, so index 0 is now array 1, and on the next call the
    // paused disk.
    EXPECT_TRUE(tasks->remove(0)); // ready: nothing to abort
    EXPECT_EQ(controls().size(), 1u);
    EXPECT_TRUE(tasks->remove(0));
    ASSERT_EQ(controls().size(), 2u);
    // PackageVDBGAControl does not contain this text, since a V and not a P stands before its
    // DBGA, so a match proves a disk request.
    EXPECT_NE(controls()[1].find("PDBGAControl"), std::string::npos) << controls()[1];
    EXPECT_TRUE(tasks->data().isEmpty());
}

TEST_F(TaskList, RemovalOutsideTheRowsChangesNothing)
{
    setArray(0, Rebuild, Running);
    setArray(1, Rebuild, Running);
    setArray(2, Rebuild, Running);
    refetch();
    log->take();
    struct Case {
        int row;
        int count;
        const char* message;
    };
    // With three rows the valid indexes are 0 to 2. Rows -1 and 3 fail on the index; row 2 with
    // count 2 starts inside but would reach row 3, so it fails on the interval. A count of zero or
    // less is refused without a message.
    for (const Case& c :
         {Case{-1, 1, "error: Index not in range!"}, Case{3, 1, "error: Index not in range!"},
          Case{2, 2, "error: Index interval not in range!"}, Case{1, 0, nullptr}, Case{1, -1, nullptr}}) {
        MessageCapture capture;
        EXPECT_FALSE(tasks->remove(c.row, c.count)) << c.row << "," << c.count;
        EXPECT_EQ(capture.criticals, c.message ? QStringList{c.message} : QStringList()) << c.row << "," << c.count;
    }
    // The streamed front() is evaluated only if the check fails, and then there is at least one
    // request to show.
    EXPECT_TRUE(controls().empty()) << controls().front();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(log->take().isEmpty());
}

TEST_F(TaskList, ControlsSendTheRequestOfTheRowsKindAndReportTheDevicesAnswer)
{
    setArray(0, Rebuild, Running);
    setDisk(4, Patrol, Running);
    refetch();
    EXPECT_TRUE(tasks->pause(0));
    EXPECT_TRUE(tasks->resume(1));
    // The device now answers with a failure. The restart request is still sent, which makes the
    // third command, but the call returns false.
    state->commandStatus = 1;
    EXPECT_FALSE(tasks->restart(1));
    ASSERT_EQ(controls().size(), 3u);
    EXPECT_NE(controls()[0].find("PackageVDBGAControl"), std::string::npos);
    EXPECT_NE(controls()[1].find("PDBGAControl"), std::string::npos);
    EXPECT_EQ(rows(), (QStringList{"vd0 a1 s1 0%", "pd4 a1 s1 0%"})) << "the answer changes no row by itself";

    MessageCapture capture;
    // With two rows, 2 is the first index past the end. Both bad indexes are refused before a
    // request is made, so the total stays at three.
    EXPECT_FALSE(tasks->abort(2));
    EXPECT_FALSE(tasks->abort(-1));
    EXPECT_EQ(capture.criticals, (QStringList{"error: Index not in range!", "error: Index not in range!"}));
    EXPECT_EQ(controls().size(), 3u);
}

TEST_F(TaskList, AnotherAdapterDropsAllRowsAtOnceAndAbortsNothing)
{
    setArray(0, Rebuild, Running);
    setDisk(1, Patrol, Running);
    refetch();
    log->take();
    state->arrays.clear();
    state->disks.clear();
    arrays->fetchAll();
    // A new device: its lists are not fetched yet, so the rows of the old one must go now.
    emit adapters->newAdapterSelected();
    const QStringList entries = log->take();
    ASSERT_FALSE(entries.isEmpty());
    // Both rows leave in one span, not one by one, and without the abort requests that remove()
    // would send: the activities belong to the old device and go on there.
    EXPECT_EQ(entries.count("removed:0-1"), 1) << entries.join(' ').toStdString();
    EXPECT_TRUE(controls().empty());
}

TEST_F(TaskList, EveryRefreshAnnouncesTheCountsAndAnyBatchRefreshes)
{
    setArray(0, Rebuild, Running);
    refetch();
    // Created after the refetch, so the signals of the setup are not counted.
    QSignalSpy counts(tasks.get(), &BackgroundTaskListModel::jobCountChanged);
    tasks->fetchAll();
    EXPECT_EQ(counts.count(), 1);
    // This event concerns no row, and the batch still causes a refresh with its announcement.
    deliver({event(EnumTypes::EvtClassType::EvtClass_FLASH, 1, 0)});
    EXPECT_EQ(counts.count(), 2);
    deliver({});
    EXPECT_EQ(counts.count(), 2) << "an empty batch is no news";
}

// The status bar reads the row count and the status counts when they announce themselves: every
// way a row leaves the list announces both, and a reader called by the signal already finds the
// row gone.
TEST_F(TaskList, EveryWayARowLeavesAnnouncesTheCountsWithoutTheRow)
{
    // The value -1 can never be a real count, so a snapshot that no signal filled cannot pass for
    // a right answer.
    struct Counts {
        int rows = -1, running = -1, paused = -1, ready = -1;
        bool operator==(const Counts& o) const
        {
            return rows == o.rows && running == o.running && paused == o.paused && ready == o.ready;
        }
    };
    struct Way {
        const char* name;
        // The actions reach the model through the fixture when they run, so they act on the one
        // built for their own round.
        std::function<void()> leave;
        Counts after;
    };
    // Each round starts with a running, a ready and a paused row, in that order. Removing row 0
    // therefore leaves {2, 0, 1, 1}: two rows, none running, one paused, one ready. Removing rows
    // 1 and 2 leaves only the running one.
    const std::vector<Way> ways = {
        {"remove(row)", [this] { EXPECT_TRUE(tasks->remove(0)); }, {2, 0, 1, 1}},
        {"remove(row, count)", [this] { EXPECT_TRUE(tasks->remove(1, 2)); }, {1, 1, 0, 0}},
        {"removeRows", [this] { EXPECT_TRUE(tasks->removeRows(2, 1)); }, {2, 1, 0, 1}},
        {"another device",
         [this] {
             state->arrays.clear();
             state->disks.clear();
             refetch();
             emit adapters->newAdapterSelected();
         },
         {0, 0, 0, 0}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way needs an untouched list, so the fixture is rebuilt by hand. The new state must
        // be in place before SetUp, which installs the family over it. The framework's own
        // TearDown then clears up the last round.
        TearDown();
        state = std::make_shared<FakeStorageState>();
        SetUp();
        setArray(0, Rebuild, Running, 40);
        setArray(1, Check, 1025, 100);
        setDisk(2, Patrol, Paused);
        refetch();
        ASSERT_EQ(rows().size(), 3);
        const auto read = [this] {
            return Counts{tasks->count(), tasks->runningStatusCount(), tasks->pausedStatusCount(),
                          tasks->readyStatusCount()};
        };
        Counts atRowCount, atJobCount;
        int rowSignals = 0, jobSignals = 0;
        // Each signal overwrites the snapshot, so what is compared at the end is what a reader saw
        // at the last announcement.
        QObject::connect(tasks.get(), &AbstractListModel::countChanged, [&] {
            ++rowSignals;
            atRowCount = read();
        });
        QObject::connect(tasks.get(), &BackgroundTaskListModel::jobCountChanged, [&] {
            ++jobSignals;
            atJobCount = read();
        });

        way.leave();
        EXPECT_TRUE(read() == way.after) << read().rows << " rows, " << read().running << " running";
        EXPECT_GE(rowSignals, 1) << "the row count is announced";
        // Only the row count is checked for this signal; the status counts are judged by what
        // jobCountChanged shows.
        EXPECT_EQ(atRowCount.rows, way.after.rows);
        EXPECT_GE(jobSignals, 1) << "the status counts are announced";
        EXPECT_TRUE(atJobCount == way.after)
            << "the last announcement saw " << atJobCount.rows << " rows, " << atJobCount.running << " running, "
            << atJobCount.paused << " paused, " << atJobCount.ready << " ready";
    }
}

TEST_F(TaskList, DataRolesAndUnknownRoles)
{
    setArray(0, Rebuild, Running);
    refetch();
    const auto roles = tasks->roleNames();
    EXPECT_EQ(roles.value(257), "vdBGAType");
    EXPECT_EQ(roles.value(261), "description");
    EXPECT_EQ(roles.value(274), "running");
    // The roles run from 257 to 274 without a gap, which makes 18. The two numbers just outside,
    // 256 and 275, are tried below.
    EXPECT_EQ(roles.size(), 18);
    EXPECT_EQ(tasks->data(tasks->index(0), 261).toString(), "Rebuilding [A0]");
    EXPECT_EQ(tasks->data(tasks->index(0), 274).toBool(), true);

    MessageCapture capture;
    EXPECT_FALSE(tasks->data(tasks->index(0), 256).isValid());
    EXPECT_FALSE(tasks->data(tasks->index(0), 275).isValid());
    // The list has one row, so index(1) is invalid. It gives an empty value without a message,
    // unlike an unknown role.
    EXPECT_FALSE(tasks->data(tasks->index(1), 261).isValid());
    EXPECT_EQ(capture.criticals, (QStringList{"unknown role: 256", "unknown role: 275"}));
}

// Each call leaves out one source, and the messages come in the order of the calls.
TEST_F(TaskList, WiringRefusesEachMissingSourceWithItsMessage)
{
    BackgroundTaskListModel unwired;
    MessageCapture capture;
    EXPECT_FALSE(unwired.initExternalConnections(nullptr, arrays.get(), disks.get()));
    EXPECT_FALSE(unwired.initExternalConnections(adapters.get(), nullptr, disks.get()));
    EXPECT_FALSE(unwired.initExternalConnections(adapters.get(), arrays.get(), nullptr));
    EXPECT_EQ(capture.criticals, (QStringList{"Can't init BackgroundTaskListModel with empty adapter list model!",
                                              "Can't init BackgroundTaskListModel with empty package vd list model!",
                                              "Can't init BackgroundTaskListModel with empty pd list model!"}));
    // The third refused call had a valid adapter list and array list. The count staying at 0 shows
    // that a refusal leaves no connection to the sources that were given.
    setArray(0, Rebuild, Running);
    refetch();
    EXPECT_EQ(unwired.rowCount(), 0) << "an unwired list never fills";
}

} // namespace
