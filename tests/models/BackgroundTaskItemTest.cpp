// The background task item: what it reads from an array or disk record, which records it refuses,
// the order of its signals, and the abort and retry rules for every kind, activity and status.

#include <models/BackgroundTaskItem.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using Models::BackgroundTaskItem;
using Status = EnumTypes::BGAStatusType;
using VD = EnumTypes::VDBGAType;
using PD = EnumTypes::PDBGAType;

namespace {

// Builds an array record with a fixed ID 2, name "Media" and progress of 40, so the expectations
// below on those values depend on this text. Activity and status go in as raw numbers, which lets
// a test write any combination, including several activity bits at once. Further elements passed
// in extra land just before the closing tag.
QString arrayRecord(int activity, int status, const QString& extra = QString())
{
    // The markers are filled from the lowest number up, one per call. Extra is filled last, so a
    // percent marker inside it would not be taken for one of the numbers.
    return QStringLiteral("<PackageVD><ID>2</ID><Name>Media</Name><VDBGAType>%1</VDBGAType><BGAStatus>%2</BGAStatus>"
                          "<BGAPercentage>40</BGAPercentage>%3</PackageVD>")
        .arg(activity)
        .arg(status)
        .arg(extra);
}

// Runs the action and returns the names of the signals the item emitted meanwhile, in order of
// emission. It works because item and listener live in the same thread: the connections are
// direct, and each lambda appends while the action is still running.
QStringList signalsOf(BackgroundTaskItem& item, const std::function<void()>& action)
{
    QStringList order;
    QObject listener; // ends the connections with this call
    // One name can stand for several fields: a status change arrives as "feature" too, so the list
    // tells how often that signal fired but not for which field.
    QObject::connect(&item, &BackgroundTaskItem::featureChanged, &listener, [&] { order << "feature"; });
    QObject::connect(&item, &BackgroundTaskItem::percentageChanged, &listener, [&] { order << "percentage"; });
    QObject::connect(&item, &BackgroundTaskItem::deviceIDChanged, &listener, [&] { order << "id"; });
    QObject::connect(&item, &BackgroundTaskItem::supportBGAControlChanged, &listener, [&] { order << "control"; });
    QObject::connect(&item, &BackgroundTaskItem::supportBGAPercentageChanged, &listener, [&] { order << "progress"; });
    action();
    return order;
}

// Activity 1 with status 1 must read as a running rebuild. Both support flags come in through the
// extra text, since the basic record leaves them out.
TEST(BackgroundTaskItem, ReadsAnArrayActivityAndDescribesIt)
{
    BackgroundTaskItem item;
    ASSERT_TRUE(item.parseXMLContent(
        arrayRecord(1, 1, "<SupportBGAControl>1</SupportBGAControl><SupportBGAPercentage>1</SupportBGAPercentage>")));
    EXPECT_TRUE(item.isVDTaskType());
    EXPECT_FALSE(item.isPDTaskType());
    EXPECT_EQ(item.vdBGAType(), VD::VDBGA_Rebuild);
    EXPECT_EQ(item.status(), Status::BGAStatus_Running);
    EXPECT_EQ(item.deviceID(), 2);
    EXPECT_EQ(item.percentage(), 40);
    EXPECT_TRUE(item.supportBGAControl());
    EXPECT_TRUE(item.supportBGAPercentage());
    EXPECT_TRUE(item.isRunning());
    EXPECT_EQ(item.description(), "Rebuilding [Media]");
}

// Disk records carry their activity in an element of their own, and that decides the kind of the
// item. Status 3 is paused.
TEST(BackgroundTaskItem, ReadsADiskPatrolAndNamesTheDisk)
{
    BackgroundTaskItem item;
    ASSERT_TRUE(item.parseXMLContent("<PD><ID>3</ID><PDBGAType>1</PDBGAType><BGAStatus>3</BGAStatus></PD>"));
    EXPECT_TRUE(item.isPDTaskType());
    EXPECT_FALSE(item.isVDTaskType());
    EXPECT_EQ(item.pdBGAType(), PD::PDBGA_MediaPatrol);
    EXPECT_EQ(item.percentage(), 0) << "a record without progress reads as 0 %, not unknown";
    // The record has no name, so the label is made from the ID: 3 gives "HDD 3".
    EXPECT_EQ(item.description(), "Disk check [HDD 3]");

    // The same item re-read from an array record switches kind.
    ASSERT_TRUE(item.parseXMLContent(arrayRecord(4, 1)));
    // The kind follows the last record parsed. The earlier disk kind must be dropped, or the item
    // would claim both.
    EXPECT_TRUE(item.isVDTaskType());
    EXPECT_FALSE(item.isPDTaskType());
}

// A refused text must leave a new item at its defaults: no kind, ID -1, empty description and no
// signal. The root name is matched with its case, so "packagevd" and "Pd" fail like a foreign
// root, a cut-off record or an empty text.
TEST(BackgroundTaskItem, RefusesOtherRootsAndMalformedTextUnchanged)
{
    for (const QString& text :
         {QStringLiteral("<packagevd><ID>1</ID></packagevd>"), QStringLiteral("<Pd><ID>1</ID></Pd>"),
          QStringLiteral("<Adapter/>"), QStringLiteral("<PD><ID>1"), QString()}) {
        BackgroundTaskItem item;
        const QStringList emitted =
            signalsOf(item, [&] { EXPECT_FALSE(item.parseXMLContent(text)) << text.toStdString(); });
        EXPECT_TRUE(emitted.isEmpty()) << text.toStdString();
        EXPECT_FALSE(item.isVDTaskType() || item.isPDTaskType());
        EXPECT_EQ(item.deviceID(), -1);
        EXPECT_EQ(item.description(), "");
    }
}

// A missing activity element still gives a valid array item; the description then shows
// "Undefined" in front of the name. ID 0 is accepted as an ordinary ID.
TEST(BackgroundTaskItem, AnArrayRecordWithoutActivityIsUndefinedInItsText)
{
    BackgroundTaskItem item;
    ASSERT_TRUE(item.parseXMLContent("<PackageVD><ID>0</ID><Name>A</Name></PackageVD>"));
    EXPECT_EQ(item.vdBGAType(), VD::VDBGA_Undefined);
    EXPECT_EQ(item.description(), "Undefined [A]");
}

// The order is part of the contract for listeners. Percentage is signalled although the record has
// none, because it moves from its initial value to 0.
TEST(BackgroundTaskItem, ParsingSignalsEachChangedFieldInOrderAndTheFlagsAlways)
{
    BackgroundTaskItem item;
    const QStringList emitted = signalsOf(
        item, [&] { item.parseXMLContent("<PD><ID>3</ID><PDBGAType>1</PDBGAType><BGAStatus>1</BGAStatus></PD>"); });
    EXPECT_EQ(emitted, (QStringList{"feature", "feature", "feature", "id", "percentage", "control", "progress"}));
    const QStringList again = signalsOf(
        item, [&] { item.parseXMLContent("<PD><ID>3</ID><PDBGAType>1</PDBGAType><BGAStatus>1</BGAStatus></PD>"); });
    // The same record again changes no field, so only the two support flags signal; they are not
    // compared with their old values.
    EXPECT_EQ(again, (QStringList{"control", "progress"}));
}

// The record starts at 40 %. Setting the status to ready first raises the percentage to 100 and
// then signals the status, so a listener reacting to the status already reads a full bar.
TEST(BackgroundTaskItem, ReadyShowsAFullBarBeforeTheStatusSignal)
{
    BackgroundTaskItem item;
    item.parseXMLContent(arrayRecord(4, 1));
    EXPECT_EQ(signalsOf(item, [&] { item.setStatus(Status::BGAStatus_Ready); }),
              (QStringList{"percentage", "feature"}));
    EXPECT_EQ(item.percentage(), 100);
    // A repeated status is no change and stays silent.
    EXPECT_TRUE(signalsOf(item, [&] { item.setStatus(Status::BGAStatus_Ready); }).isEmpty());
    EXPECT_EQ(signalsOf(item, [&] { item.setSupportBGAControl(false); }), QStringList{"control"});
}

// The two marks are set on the item and are not in the record, so a copy made by parsing the XML
// again would lose them.
TEST(BackgroundTaskItem, CloneCopiesFieldsAndMarks)
{
    auto item = std::make_shared<BackgroundTaskItem>();
    item->parseXMLContent(arrayRecord(32, 3));
    item->setMarkedAsFinal(true);
    item->setMarkedAsLost(true);
    const auto copy = BackgroundTaskItem::clone(item);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), item.get());
    EXPECT_EQ(copy->description(), item->description());
    EXPECT_EQ(copy->status(), Status::BGAStatus_Paused);
    EXPECT_TRUE(copy->isMarkedAsFinal() && copy->isMarkedAsLost());
    EXPECT_EQ(copy->xmlContent(), item->xmlContent());
    // Cloning an empty pointer gives an empty pointer back.
    EXPECT_FALSE(BackgroundTaskItem::clone(BackgroundTaskItem::Ptr()));
}

// One row of the rule table: which record to build, whether to mark the item lost, and the
// expected abort and retry answers. The name becomes the test's suffix, so it must be unique and
// made of characters GoogleTest accepts.
struct RuleCase {
    const char* name;
    bool array;
    // A plain number rather than the enum, because a row may combine bits, such as 1 | 4 = 5.
    int activity;
    Status status;
    bool lost;
    bool abort;
    bool retry;
};

class TaskRules : public ::testing::TestWithParam<RuleCase> {};

// The record sets kind, activity and status; the lost mark is set afterwards, as the record has no
// element for it here.
TEST_P(TaskRules, AbortAndRetry)
{
    const RuleCase& c = GetParam();
    BackgroundTaskItem item;
    const QString record = c.array
                               ? arrayRecord(c.activity, static_cast<int>(c.status))
                               : QStringLiteral("<PD><ID>1</ID><PDBGAType>%1</PDBGAType><BGAStatus>%2</BGAStatus></PD>")
                                     .arg(c.activity)
                                     .arg(static_cast<int>(c.status));
    ASSERT_TRUE(item.parseXMLContent(record));
    item.setMarkedAsLost(c.lost);
    EXPECT_EQ(item.supportAbort(), c.abort);
    EXPECT_EQ(item.supportRetry(), c.retry);
}

constexpr Status Run = Status::BGAStatus_Running, Pause = Status::BGAStatus_Paused, Auto = Status::BGAStatus_AutoPaused,
                 Fail = Status::BGAStatus_Failed, Ready = Status::BGAStatus_Ready;

// The last three values of a row are lost, abort and retry. Auto-paused rows all refuse retry, but
// a disk patrol in that state can be aborted while the arrays listed cannot. A failed rebuild can
// be retried, a failed disk patrol cannot. The combined activity 1 | 4 can be aborted while
// running although a rebuild, 1, cannot: the refusal applies to the whole value, not to one bit in
// it.
INSTANTIATE_TEST_SUITE_P(Table, TaskRules,
                         ::testing::Values(
                             // activities that must not stop half-way: refused while running or held
                             RuleCase{"MigrateRunning", true, 32, Run, false, false, true},
                             RuleCase{"MigratePaused", true, 32, Pause, false, false, true},
                             RuleCase{"MigrateAutoPaused", true, 32, Auto, false, false, false},
                             RuleCase{"RebuildRunning", true, 1, Run, false, false, true},
                             RuleCase{"RebuildPaused", true, 1, Pause, false, false, true},
                             RuleCase{"RebuildAutoPaused", true, 1, Auto, false, false, false},
                             RuleCase{"ForegroundInitRunning", true, 64, Run, false, false, true},
                             RuleCase{"ForegroundInitPaused", true, 64, Pause, false, false, true},
                             RuleCase{"ForegroundInitAutoPaused", true, 64, Auto, false, false, false},
                             RuleCase{"RebuildFailed", true, 1, Fail, false, true, true},
                             // activities that may stop while running but not while held
                             RuleCase{"CheckFixRunning", true, 2, Run, false, true, true},
                             RuleCase{"CheckFixPaused", true, 2, Pause, false, false, true},
                             RuleCase{"CheckFixAutoPaused", true, 2, Auto, false, false, false},
                             RuleCase{"CheckRunning", true, 4, Run, false, true, true},
                             RuleCase{"CheckPaused", true, 4, Pause, false, false, true},
                             RuleCase{"CheckAutoPaused", true, 4, Auto, false, false, false},
                             RuleCase{"BackgroundInitPaused", true, 16, Pause, false, false, true},
                             RuleCase{"BackgroundInitAutoPaused", true, 16, Auto, false, false, false},
                             // always abortable
                             RuleCase{"QuickInitRunning", true, 8, Run, false, true, true},
                             RuleCase{"ArrayPatrolPaused", true, 512, Pause, false, true, true},
                             RuleCase{"SeveralActivityBits", true, 1 | 4, Run, false, true, true},
                             // a lost array beats everything for retry
                             RuleCase{"LostArrayFailed", true, 1, Fail, true, true, false},
                             RuleCase{"LostArrayReady", true, 4, Ready, true, true, false},
                             // disks
                             RuleCase{"DiskPatrolRunning", false, 1, Run, false, true, true},
                             RuleCase{"DiskPatrolPaused", false, 1, Pause, false, false, true},
                             RuleCase{"DiskPatrolAutoPaused", false, 1, Auto, false, true, false},
                             RuleCase{"DiskPatrolFailed", false, 1, Fail, false, true, false},
                             RuleCase{"DiskPatrolLost", false, 1, Run, true, true, false}),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// Before any record is parsed, the item has no kind, and both rules and every status predicate
// listed must answer false, so a new item is not mistaken for a ready or failed one.
TEST(BackgroundTaskItem, AnItemOfNeitherKindOffersNothing)
{
    BackgroundTaskItem item;
    EXPECT_FALSE(item.supportAbort());
    EXPECT_FALSE(item.supportRetry());
    EXPECT_EQ(item.description(), "");
    for (bool predicate :
         {item.isRunning(), item.isPaused(), item.isAborted(), item.isAutoPaused(), item.isFailed(), item.isReady()}) {
        EXPECT_FALSE(predicate);
    }
}

} // namespace
