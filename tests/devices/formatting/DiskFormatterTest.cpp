// The formatter as the interface uses it: tasks by id, their progress forwarded, the list of
// active tasks, cancelling.

#include "FormattingTestSupport.h"
#include "devices/core/formatting/DiskFormatter.h"
#include "devices/core/formatting/DiskFormatterTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace tw::test;

namespace {

// Drives a DiskFormatter on a simulated machine and judges it by the signals it sends and the task
// ids it lists. A test makes tasks with waitFor, activates, starts or cancels them by id or as the
// last added, and waits until the outcome shows. Progress turns the different signals into one
// list of strings, so their order across signals can be compared. Where an id is not enough,
// DiskFormatterTestAccess hands out the task object behind it. Drives and labels for a task must
// be set before the waitFor that makes it, because that call uses them up.
class DiskFormatterTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the simulated machine still exists while
    // the backup is deleted.
    ~DiskFormatterTest() override { DumpFileManager::deleteConfigFileBackup(); }

    SimulatedMachine machine;
};

// The order in which the formatter told the interface about its tasks.
struct Progress {
    // Signals sent before this point are not recorded, so where a test constructs its record
    // decides which events it can expect. The slots hold this, so the record must stay where it
    // was made.
    explicit Progress(DiskFormatter& formatter)
    {
        // Makes the slot for a signal that carries only an id. The pointer is captured, not the
        // text, so it must be given string literals.
        const auto note = [this](const char* what) {
            return [this, what](const QString& id) { events.append(QString(what) + " " + id); };
        };
        QObject::connect(&formatter, &DiskFormatter::taskActivated, &context, note("activated"));
        QObject::connect(&formatter, &DiskFormatter::taskStarted, &context, note("started"));
        QObject::connect(&formatter, &DiskFormatter::taskComplete, &context, note("complete"));
        // A failure is told while the task is still listed, a cancelled task's after it left.
        QObject::connect(&formatter, &DiskFormatter::taskFailed, &context, [this, &formatter](const QString& id) {
            // The list is read while the slot runs, so the suffix tells whether the task was
            // listed at that moment. QStringList::contains compares whole strings: looking for
            // "failed X" does not find "failed X listed", and the tests rely on that to tell the
            // two apart.
            events.append(QString("failed %1%2").arg(id, formatter.activeTaskList().contains(id) ? " listed" : ""));
        });
        QObject::connect(&formatter, &DiskFormatter::taskFinished, &context, [this](const QString& id, bool ok) {
            events.append(QString("finished %1 %2").arg(id, ok ? "true" : "false"));
        });
        // An emptied list is noted as "list " with the blank at its end, and two tasks as "list
        // A,B".
        QObject::connect(&formatter, &DiskFormatter::activeTaskListChanged, &context,
                         [this, &formatter] { events.append("list " + formatter.activeTaskList().join(',')); });
    }
    QObject context; // the connections end with the record
    QStringList events;
};

// Stopped tasks go by deleteLater, on the event loop: true once each of them has gone.
bool allReleased(const QList<QPointer<DiskFormatterTask>>& tasks)
{
    // A QPointer becomes null when its object is destroyed, so the pointers must be taken while
    // the tasks still exist. An empty list counts as released at once.
    return waitUntil(
        [&] { return std::all_of(tasks.begin(), tasks.end(), [](const auto& task) { return task.isNull(); }); });
}

TEST_F(DiskFormatterTest, DrivesATaskFromWaitingToCompleteAndReportsItsProgress)
{
    DiskFormatter formatter;
    Progress progress(formatter);
    // Both settings are for the next task made: the waitFor below takes them, and the checks after
    // it look for them in the task and find the labels gone from the formatter.
    formatter.setFutureDriveLabels({"Media"});
    formatter.setFutureArrayDrives(0x1D7A, 0x0300, {"SER-disk5", " "});
    const QString id = formatter.waitFor(1);
    // The id is a UUID in capital letters without the braces that QUuid::toString adds by default.
    EXPECT_TRUE(
        QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$").match(id).hasMatch())
        << id.toStdString();
    EXPECT_EQ(formatter.activeTaskList(), QStringList{id});
    EXPECT_TRUE(formatter.futureDriveLabels().isEmpty()) << "the labels went to that task";
    const Kelvor::ArrayDriveIdentity identity =
        DiskFormatterTaskTestAccess::arrayDrives(*DiskFormatterTestAccess::task(formatter, id));
    EXPECT_EQ(identity.vendorId, 0x1D7A);
    EXPECT_EQ(identity.productId, 0x0300);
    EXPECT_EQ(identity.units, std::vector<std::wstring>{L"SER-disk5"}) << "blank units are no units";

    ASSERT_TRUE(formatter.activate(id));
    ASSERT_TRUE(waitUntil([&] { return progress.events.contains("activated " + id); }));
    EXPECT_TRUE(formatter.activate(id)) << "activating again changes nothing";

    // The drive is plugged only after the activation was told, so it arrives while the task is
    // waiting for it.
    machine.world().drives().plug(blankDrive("disk5"));
    ASSERT_TRUE(waitUntil([&] { return formatter.activeTaskList().isEmpty(); }));
    // The whole list is compared, so a signal repeated by the second activate would fail here. The
    // task is still listed when it reports its end; the emptied list comes last.
    EXPECT_EQ(progress.events, (QStringList{"list " + id, "activated " + id, "started " + id, "complete " + id,
                                            "finished " + id + " true", "list "}));
    // Call 0 unmounts the whole disk, so the erase that carries the label is call 1.
    EXPECT_EQ(diskUtilityCalls()[1], "eraseDisk JHFS+ Media disk5");
    // The second task gets neither the labels nor the drives of the first.
    EXPECT_FALSE(
        DiskFormatterTaskTestAccess::arrayDrives(*DiskFormatterTestAccess::task(formatter, formatter.waitFor(1)))
            .isKnown());
    // That task was made only to look at its drives. It has to go, or the wait for an empty list
    // below would not end with the second task.
    formatter.cancelLastAdded();
    formatter.setFutureArrayDrives(0x1D7A, 0x0300, {"SER-disk6"});
    const QString second = formatter.waitFor(1);
    ASSERT_TRUE(formatter.activate(second));
    ASSERT_TRUE(waitUntil([&] { return progress.events.contains("activated " + second); }));
    machine.world().drives().plug(blankDrive("disk6"));
    ASSERT_TRUE(waitUntil([&] { return formatter.activeTaskList().isEmpty(); }));
    const auto calls = diskUtilityCalls();
    // The label was spent on the first task, so the volume is named after the drive. The call is
    // searched for because the record still holds those of the first run.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "eraseDisk JHFS+ Kelvor Sim Drive disk6"), calls.end());
}

TEST_F(DiskFormatterTest, ACancelledTaskLeavesTheListBeforeItReportsAndIsReleased)
{
    DiskFormatter formatter;
    const QString id = formatter.waitFor(2);
    // Made after waitFor, so the entry for the new task is not in the record and the first one is
    // the emptied list.
    Progress progress(formatter);
    EXPECT_FALSE(formatter.cancel(""));
    EXPECT_FALSE(formatter.cancel("unknown"));
    const QPointer<DiskFormatterTask> task = DiskFormatterTestAccess::task(formatter, id);
    ASSERT_TRUE(task);
    ASSERT_TRUE(formatter.cancel(id));
    EXPECT_EQ(progress.events, (QStringList{"list ", "failed " + id, "finished " + id + " false"}))
        << "the task left the list before it failed";
    EXPECT_FALSE(formatter.activate(id));
    // A task that never ran its thread is released all the same.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Sending the DeferredDelete events carries out the pending deleteLater on the spot, so the
    // pointer can be checked without waiting.
    EXPECT_TRUE(task.isNull());
}

// A task that ends without formatting its drives fails while it is still listed, whatever kept it
// from formatting (the window tells the user then); one that the interface cancelled has left the
// list before it fails. Tasks stopped all at once are still listed: what they waited for is not
// formatted either.
TEST_F(DiskFormatterTest, AFailureIsToldWhileTheTaskIsListedACancelAfterItLeft)
{
    struct Case {
        const char* what;
        int productId;
        QStringList units;
    };
    // Both cases use the same vendor id. The first names a unit that is never plugged, the second
    // has product id 0 and no units.
    const Case cases[] = {
        {"the drive never comes", 0x0300, {"SER-disk5"}},
        {"the enclosure's drives are not known", 0, {}},
    };
    DiskFormatter formatter;
    Progress progress(formatter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        formatter.setFutureArrayDrives(0x1D7A, c.productId, c.units);
        const QString id = formatter.waitFor(1);
        // Shortened before the task is activated. Nothing is plugged in this test, so a task
        // waiting for its drive can end only by this limit.
        DiskFormatterTestAccess::task(formatter, id)->setStartupTimeout(50);
        ASSERT_TRUE(formatter.activate(id));
        ASSERT_TRUE(waitUntil([&] { return progress.events.contains("finished " + id + " false"); }));
        EXPECT_TRUE(progress.events.contains("activated " + id)) << "it waited for its drive";
        EXPECT_TRUE(progress.events.contains("failed " + id + " listed")) << progress.events.join(" | ").toStdString();
        EXPECT_FALSE(formatter.activeTaskList().contains(id));
    }
    EXPECT_TRUE(diskUtilityCalls().empty());

    // These drives go to the first task made below. The second gets none and is never activated,
    // so cancelAll also meets a task that was never started.
    formatter.setFutureArrayDrives(0x1D7A, 0x0300, {"SER-disk7"});
    const QString cancelled = formatter.waitFor(1);
    const QString stoppedWithAll = formatter.waitFor(1);
    // Taken before the cancelling, as the formatter no longer finds a task by its id once it has
    // left the list.
    const QList<QPointer<DiskFormatterTask>> stopped{DiskFormatterTestAccess::task(formatter, cancelled),
                                                     DiskFormatterTestAccess::task(formatter, stoppedWithAll)};
    ASSERT_TRUE(formatter.activate(cancelled));
    ASSERT_TRUE(waitUntil([&] { return progress.events.contains("activated " + cancelled); }));
    ASSERT_TRUE(formatter.cancel(cancelled));
    formatter.cancelAll();
    // The missing suffix matters: this task had left the list when it failed, while the one
    // stopped by cancelAll in the next check had not.
    EXPECT_TRUE(progress.events.contains("failed " + cancelled));
    EXPECT_TRUE(progress.events.contains("failed " + stoppedWithAll + " listed"));
    EXPECT_TRUE(progress.events.contains("finished " + cancelled + " false"));
    EXPECT_TRUE(progress.events.contains("finished " + stoppedWithAll + " false"));
    EXPECT_TRUE(allReleased(stopped)) << "the started and the never started task both go";
}

TEST_F(DiskFormatterTest, CancelAllStopsEveryWaitingTask)
{
    DiskFormatter formatter;
    formatter.setFutureArrayDrives(0x1D7A, 0x0300, {"SER-disk5"});
    const QString first = formatter.waitFor(1);
    formatter.setFutureArrayDrives(0x1D7A, 0x0300, {"SER-disk6"});
    const QString second = formatter.waitFor(1);
    const QList<QPointer<DiskFormatterTask>> tasks{DiskFormatterTestAccess::task(formatter, first),
                                                   DiskFormatterTestAccess::task(formatter, second)};
    ASSERT_TRUE(formatter.activate(first));
    ASSERT_TRUE(formatter.activateLastAdded());
    Progress progress(formatter);
    // The two events are the "activated" of both tasks. The record was made after the activate
    // calls, so this also shows that the signals come later and not from within those calls.
    ASSERT_TRUE(waitUntil([&] { return progress.events.size() == 2; }));
    formatter.cancelAll();
    EXPECT_TRUE(formatter.activeTaskList().isEmpty());
    EXPECT_EQ(progress.events.filter("finished").size(), 2);
    EXPECT_TRUE(progress.events.contains("finished " + first + " false"));
    EXPECT_TRUE(progress.events.contains("finished " + second + " false"));
    EXPECT_EQ(progress.events.last(), "list ");
    // The filter matches parts of strings, so "failed X listed" is counted as well. That does no
    // harm, since only the difference made by the second cancelAll is compared, and it has no task
    // left to fail.
    const int changes = progress.events.filter("list").size();
    formatter.cancelAll();
    EXPECT_EQ(progress.events.filter("list").size(), changes + 1) << "told also when the list was empty";
    EXPECT_TRUE(allReleased(tasks));
}

// What the Qt log was told, so a test can read the critical lines.
QStringList& logLines()
{
    // Static because a Qt message handler is a plain function and cannot capture a list that
    // belongs to a test.
    static QStringList lines;
    return lines;
}

// While this handler is installed, messages of other types are dropped and not passed on to the
// previous handler.
void keepLogLine(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        logLines().append(message);
}

// Starting a task that is not there answers false and says why in a critical line of its own.
TEST_F(DiskFormatterTest, AStartOfAMissingTaskSaysWhy)
{
    DiskFormatter formatter;
    // The handler is global to the process and must be put back below. The checks in between are
    // EXPECTs, which carry on after a failure; an ASSERT there would leave the test with this
    // handler still installed.
    const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
    struct Case {
        const char* what;
        std::function<bool()> start;
        QString line;
    };
    // The order counts: "empty list" must run first, because the last case leaves an entry in the
    // formatter. The calls are wrapped in functions so that each runs in the loop, after the log
    // was cleared.
    const Case cases[] = {
        {"empty list", [&] { return formatter.startFormattingLastAdded(); }, "DiskFormatter: Task List is empty!"},
        {"empty id", [&] { return formatter.startFormatting(""); }, "DiskFormatter: Task ID is invalid!"},
        {"unknown id", [&] { return formatter.startFormatting("unknown"); },
         "DiskFormatter: Failed to find specified task by id: unknown"},
        {"last task gone",
         [&] {
             // Deleting the task behind the formatter's back leaves its entry in the list without
             // a task. The last added is then found but invalid, which gives another line than an
             // empty list does.
             delete DiskFormatterTestAccess::task(formatter, formatter.waitFor(1));
             return formatter.startFormattingLastAdded();
         },
         "DiskFormatter: Specified Task is invalid!"},
    };
    for (const Case& c : cases) {
        logLines().clear();
        EXPECT_FALSE(c.start()) << c.what;
        // Comparing with a list of one also refuses a second critical line.
        EXPECT_EQ(logLines(), QStringList{c.line}) << c.what;
    }
    qInstallMessageHandler(previous);
    // The entry of a task that went is passed over by every lookup.
    EXPECT_TRUE(formatter.activeTaskList().isEmpty());
    EXPECT_FALSE(formatter.activateLastAdded());
    EXPECT_FALSE(formatter.cancelLastAdded());
}

TEST_F(DiskFormatterTest, OperationsOnMissingTasksAnswerFalse)
{
    DiskFormatter formatter;
    EXPECT_FALSE(formatter.startFormattingLastAdded());
    EXPECT_FALSE(formatter.activateLastAdded());
    EXPECT_FALSE(formatter.cancelLastAdded());
    EXPECT_FALSE(formatter.startFormatting(""));
    EXPECT_FALSE(formatter.startFormatting("unknown"));
    const QString id = formatter.waitFor(1, true, false);
    // The same call failed above on the empty list. After the cancel the id is as unknown as one
    // that never existed.
    EXPECT_TRUE(formatter.startFormattingLastAdded());
    EXPECT_TRUE(formatter.cancelLastAdded());
    EXPECT_FALSE(formatter.startFormatting(id));
}

} // namespace
