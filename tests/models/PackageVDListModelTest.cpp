// The array list over a scripted device family behind the real gateway: what each refresh costs
// in bridge calls and emits, which array stays current, row refreshes, event routing and the
// telemetry batches that array events produce.

#include "BridgeFacadeMaker.h"
#include "FakeStorageFamily.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "StorageListLog.h"

#include <models/PackageVDListModel.h>

#include <bridgeclient/Bridge.h>
#include <devices/core/formatting/DumpFileManager.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using Models::EventItem;
using Models::PackageVDItem;
using Models::PackageVDListModel;
using namespace modelstest;

namespace {

// Handed to StorageListLog to print the current item, so an entry such as "current:2" shows the
// array's id and not its row.
QString idOf(const PackageVDItem& item)
{
    return QString::number(item.id());
}

// Each test scripts the device through state, drives the model and then compares three recorders:
// state->calls for what went over the bridge, log for the list signals and telemetry for the
// emitted batches. A test must empty the recorders after its setup, usually with start(), or the
// first fetch shows up in its expectations.
class ArrayList : public ::testing::Test {
protected:
    std::shared_ptr<FakeStorageState> state = std::make_shared<FakeStorageState>();
    std::unique_ptr<PackageVDListModel> model;
    std::unique_ptr<StorageListLog> log;
    std::vector<QStringList> telemetry;

    void SetUp() override
    {
        registerStorageTypes();
        // The scripted family is in place before the model is built, so the model's requests are
        // answered from state.
        installStorageFamily(state);
        model = std::make_unique<PackageVDListModel>(nullptr, nullptr);
        log = std::make_unique<StorageListLog>(*model, idOf);
        // One list is stored per emission, even when it carries no records, so tests can check
        // both the number of batches and which of them are empty.
        QObject::connect(model.get(), &PackageVDListModel::telemetryRecordFound,
                         [this](const std::vector<Telemetry::ActionData::Ptr>& records) {
                             QStringList batch;
                             for (const auto& record : records) {
                                 batch << describe(*record);
                             }
                             telemetry.push_back(batch);
                         });
    }
    void TearDown() override
    {
        // The log was built on a reference to the model, so it goes first. The upload flag is
        // static and would otherwise carry over into the next test, where fetches would be
        // skipped.
        log.reset();
        model.reset();
        Bridge::setFirmwareUploadInProgress(false);
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }

    // Turns a record into one comparable line, with the status added only for records of the
    // extended type.
    static QString describe(const Telemetry::ActionData& record)
    {
        // The reference cast throws std::bad_cast for a record of another kind, which fails the
        // test instead of describing it wrongly.
        const auto& volume = dynamic_cast<const Telemetry::BaseRAIDVolumeData&>(record);
        QString text = Telemetry::actionTypeName(record.type()) +
                       QStringLiteral(" raid=%1 disks=%2").arg(volume.raidType()).arg(volume.driveQuantity());
        if (const auto* alert = dynamic_cast<const Telemetry::ExtendedRAIDVolumeData*>(&record)) {
            text += QStringLiteral(" status=%1").arg(alert->vdStatus());
        }
        return text;
    }

    // Scripts the device only; the model sees the array at its next read. Calling it again with
    // the same id overwrites the array, which is how tests change one. The distribution figures
    // come back multiplied by 1024, so 10 is read as 10240.
    void setArray(int id, int raid = 5, int status = 15, std::vector<int> disks = {1, 2, 3})
    {
        state->arrays[id] = arrayXml(id, raid, status, disks, static_cast<int>(disks.size()));
        state->distributions[id] = distributionXml(id, 10, 20, 30);
    }
    // Loads the scripted arrays and then empties all three recorders, so that what follows is
    // counted from zero. A failed ASSERT here leaves only this helper, not the calling test.
    void start()
    {
        ASSERT_TRUE(model->fetchAll());
        log->take();
        state->calls.clear();
        telemetry.clear();
    }
    QString currentId() const { return model->currentItem() ? idOf(*model->currentItem()) : QStringLiteral("-"); }
    static EventItem::Ptr event(int code, int deviceID)
    {
        auto item = std::make_shared<EventItem>();
        item->setCode(code);
        item->setDeviceID(deviceID);
        return item;
    }
};

TEST_F(ArrayList, FullRefreshCostsOneListAndTwoReadsPerArray)
{
    setArray(0);
    setArray(1);
    setArray(2);
    ASSERT_TRUE(model->fetchAll());
    // One list request plus a record and a distribution for each of three arrays: 1 + 2 * 3 = 7.
    EXPECT_EQ(state->calls.size(), 1u + 2 * 3);
    EXPECT_EQ(state->count("list PackageVD"), 1);
    EXPECT_EQ(state->count("single VDDistribution"), 3);
    // The count is announced before the rows, and the first array becomes current without anyone
    // choosing it.
    EXPECT_EQ(log->take(), (QStringList{"count", "inserted:0-2", "current:0"}));
    EXPECT_EQ(model->count(), 3);
    EXPECT_EQ(model->get(1, QStringLiteral("vdDistributionBackup")).toULongLong(), 20u * 1024);
    EXPECT_EQ(model->arrayNameList(), (QStringList{"Array0", "Array1", "Array2"}));
    EXPECT_FALSE(model->checkUnique(QStringLiteral("Array1")));
    EXPECT_TRUE(model->checkUnique(QStringLiteral("array1"))) << "letter case counts";
}

TEST_F(ArrayList, UnchangedRecordsEmitNothingEvenWhenOnlyTheDistributionChanged)
{
    setArray(0);
    start();
    const PackageVDItem* before = model->currentItem();
    // Only the distribution differs now; the array's own record stays as it was.
    state->distributions[0] = distributionXml(0, 99, 20, 30);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(state->calls,
              (std::vector<std::string>{"list PackageVD", "single PackageVD 0", "single VDDistribution 0"}))
        << "each array's record and distribution are asked every time";
    EXPECT_TRUE(log->take().isEmpty());
    // The same pointer shows that the item object was kept and not replaced by an equal one.
    EXPECT_EQ(model->currentItem(), before);
    // The 99 was read but not taken over: the unchanged record decides that the row stays as it
    // is, so the old 10 * 1024 is still shown.
    EXPECT_EQ(model->currentItem()->vdDistributionAvailable(), 10u * 1024);

    // A refresh of the current array picks the distribution up and announces it.
    EXPECT_TRUE(model->extendCurrentItem());
    EXPECT_EQ(model->currentItem()->vdDistributionAvailable(), 99u * 1024);
    EXPECT_EQ(log->take(), (QStringList{"changed:0-0", "current:0"}));
}

// One refresh scenario: the array ids before and after it, the row made current in between and the
// log entries expected from the refresh alone.
struct CurrentCase {
    const char* name;
    std::vector<int> before;
    // A row within before, not an array id; it must exist, because the test asserts that choosing
    // it succeeds.
    int currentRow;
    std::vector<int> after;
    QStringList emitted;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const CurrentCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArrayListCurrent : public ArrayList, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(ArrayListCurrent, FollowsItsIdElseTheFirstElseNone)
{
    const CurrentCase& c = GetParam();
    for (int id : c.before) {
        setArray(id);
    }
    start();
    ASSERT_TRUE(model->extendItem(c.currentRow));
    // Drops the announcement made by choosing the row, so only the refresh below is compared.
    log->take();
    state->arrays.clear();
    for (int id : c.after) {
        setArray(id);
    }
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(log->take(), c.emitted);
}

// In KeptById three rows become two: surplus row 2 is removed, rows 0 and 1 now hold other arrays
// and are reported changed, and the current array is still id 2, although it moved to row 1. When
// the number of rows changes, the remaining rows are reported as changed even if their array is
// the same, as "changed:0-0" in Added shows.
INSTANTIATE_TEST_SUITE_P(
    Refreshes, ArrayListCurrent,
    ::testing::Values(
        CurrentCase{"KeptById", {0, 1, 2}, 2, {1, 2}, {"count", "removed:2-2", "changed:0-1", "current:2"}},
        CurrentCase{"CurrentDeleted", {0, 1}, 1, {0}, {"count", "removed:1-1", "changed:0-0", "current:0"}},
        CurrentCase{"LastDeleted", {0}, 0, {}, {"count", "removed:0-0", "current:-"}},
        CurrentCase{"Added", {0}, 0, {0, 1}, {"count", "inserted:1-1", "changed:0-0", "current:0"}}),
    [](const ::testing::TestParamInfo<CurrentCase>& info) { return std::string(info.param.name); });

TEST_F(ArrayList, ChoosingARowOutOfRangeIsRefusedAndKeepsTheCurrentArray)
{
    setArray(0);
    setArray(1);
    setArray(2);
    start();
    bridgeclienttest::MessageCapture messages;
    // The refused choice must also send and emit nothing: the log and call checks at the end of
    // this test cover both calls and find traces of the second one only.
    EXPECT_FALSE(model->extendItem(5));
    EXPECT_EQ(messages.criticals, QStringList{"error: Index not in range!"});
    EXPECT_EQ(currentId(), "0");

    EXPECT_TRUE(model->extendItem(1));
    EXPECT_EQ(log->take(), QStringList{"current:1"}) << "an unchanged row is announced once as the new current";
    EXPECT_EQ(state->calls, (std::vector<std::string>{"single PackageVD 1", "single VDDistribution 1"}));
}

TEST_F(ArrayList, ARowThatCannotBeReadAnyMoreFallsBackToAFullRefresh)
{
    setArray(0);
    setArray(1);
    start();
    // The model still has a row for array 1, but the device can no longer answer for it.
    state->arrays.erase(1);
    // Code 26 normally rereads just the named row, without a list request. The list request
    // expected here comes from that read failing.
    model->vdEventListReceived({event(26, 1)}, false);
    EXPECT_EQ(state->count("list PackageVD"), 1);
    EXPECT_EQ(model->count(), 1);

    // The current array itself gone: its refresh says so and announces nothing.
    state->arrays.erase(0);
    EXPECT_FALSE(model->extendCurrentItem());
}

TEST_F(ArrayList, EventsRefreshEachRunOfTheSameRowOnce)
{
    setArray(0);
    setArray(1);
    start();
    // Written directly because setArray passes the number of listed disks as the last argument,
    // while this array lists two disks against a count of 3.
    state->arrays[0] = arrayXml(0, 5, 1, {1, 2}, 3);
    // Only neighbouring repeats are merged: 0, 0, 1, 0 makes three runs, each costing a record and
    // a distribution, so six reads. Array 0 is read again at the end because array 1 came in
    // between.
    model->vdEventListReceived({event(26, 0), event(26, 0), event(26, 1), event(26, 0)}, false);
    EXPECT_EQ(state->calls,
              (std::vector<std::string>{"single PackageVD 0", "single VDDistribution 0", "single PackageVD 1",
                                        "single VDDistribution 1", "single PackageVD 0", "single VDDistribution 0"}));
    // The second read of array 0 finds what the first one already stored, and array 1 never
    // changed, so a single pair of signals remains.
    EXPECT_EQ(log->take(), (QStringList{"changed:0-0", "current:0"})) << "only the changed row is signalled";
    EXPECT_EQ(model->currentItem()->vdConsistentStatusDescription(), "RAID degraded");
}

TEST_F(ArrayList, EventsThatChangeTheListRefreshItOnceAndFirstFetchesRefreshNothing)
{
    setArray(0);
    start();
    setArray(1);
    // Codes 2 and 3 each call for a full refresh, yet one serves both, and it also covers the row
    // refresh that code 26 would have brought.
    model->vdEventListReceived({event(2, 1), event(26, 0), event(3, 0)}, false);
    EXPECT_EQ(state->count("list PackageVD"), 1);
    EXPECT_EQ(state->count("single PackageVD"), 2) << "the full refresh alone";

    state->calls.clear();
    // The second argument marks a first fetch: even code 2, which refreshed the list above, then
    // asks the device for nothing. The unknown code 999 is ignored without that mark too.
    model->vdEventListReceived({event(2, 5)}, true);
    model->vdEventListReceived({event(999, 0)}, false);
    EXPECT_TRUE(state->calls.empty());

    // Spare changes on disks change the arrays' spare lists: the list and every array are read.
    model->hdEventListReceived({event(5, 1)}, false);
    EXPECT_TRUE(state->calls.empty());
    setArray(1, 5, 15, {1, 2, 3, 4});
    // Disk events are selective: code 5 above caused no request, while code 9 here and code 10
    // below each read the whole list, which is how the fourth disk of array 1 arrives.
    model->hdEventListReceived({event(9, 1)}, false);
    EXPECT_EQ(state->calls, (std::vector<std::string>{"list PackageVD", "single PackageVD 0", "single VDDistribution 0",
                                                      "single PackageVD 1", "single VDDistribution 1"}));
    EXPECT_EQ(model->data().at(1)->disks().size(), 4);
    state->calls.clear();
    model->hdEventListReceived({event(10, 4)}, false);
    EXPECT_EQ(state->calls.size(), 1u + 2 * 2) << "read again although nothing changed";
}

TEST_F(ArrayList, ForcedUpdatesRefreshTheirRowsOrEverythingForAnUnknownArray)
{
    setArray(0);
    setArray(1);
    start();
    // Unlike in vdEventListReceived, passing true does not hold back the refresh here. Code 1
    // rereads the row of array 1; code 0 for array 0 leads to no read.
    model->internalForceUpdateEventListReceived({event(1, 1), event(0, 0)}, true);
    EXPECT_EQ(state->calls, (std::vector<std::string>{"single PackageVD 1", "single VDDistribution 1"}));

    state->calls.clear();
    bridgeclienttest::MessageCapture messages;
    // No row has id 7, so there is nothing to refresh singly and the model warns and reads
    // everything.
    model->internalForceUpdateEventListReceived({event(1, 7)}, true);
    EXPECT_EQ(state->count("list PackageVD"), 1);
    ASSERT_EQ(messages.warnings.size(), 1);
    EXPECT_TRUE(messages.warnings.first().endsWith("Actualize all available data"));
}

TEST_F(ArrayList, CreationGivesOneRefreshAndFourTelemetryBatchesInOrder)
{
    setArray(0, 1, 15, {1, 2});
    start();
    // Array 1 exists on the device but not yet in the model, so its create record can show RAID 5
    // with three disks only if the refresh runs before the telemetry is built.
    setArray(1, 5, 0, {3, 4, 5});
    // The batches come in a fixed order of create, delete, modify and alert, whatever the order of
    // events: code 3 is last here, yet its delete record is in the second batch. An array without
    // a row is described with -1 values.
    model->vdEventListReceived({event(2, 1), event(256, 0), event(4, 0), event(3, 9)}, false);
    EXPECT_EQ(state->count("list PackageVD"), 1);
    ASSERT_EQ(telemetry.size(), 4u);
    EXPECT_EQ(telemetry[0], QStringList{"raid_volume_create raid=5 disks=3"}) << "the new array as refreshed";
    EXPECT_EQ(telemetry[1], QStringList{"raid_volume_delete raid=-1 disks=-1"}) << "array 9 was never known";
    EXPECT_EQ(telemetry[2], QStringList{"raid_volume_modify raid=1 disks=2"});
    // A degrade note, then the status the array shows now when it differs.
    EXPECT_EQ(telemetry[3], (QStringList{"raid_alert raid=1 disks=2 status=1", "raid_alert raid=1 disks=2 status=15"}));
}

TEST_F(ArrayList, TelemetryIsStillReportedOnTheFirstFetch)
{
    setArray(0, 0, 0, {1, 2});
    start();
    // The first-fetch mark stops the refresh but not the telemetry. All four batches are emitted,
    // the first three empty, so a receiver can rely on their number and order.
    model->vdEventListReceived({event(0, 0), event(45, 0), event(1, 0)}, true);
    EXPECT_TRUE(state->calls.empty());
    ASSERT_EQ(telemetry.size(), 4u);
    EXPECT_TRUE(telemetry[0].isEmpty());
    EXPECT_TRUE(telemetry[1].isEmpty());
    EXPECT_TRUE(telemetry[2].isEmpty());
    // Offline first (as it was); a RAID 0 "not initialised" reads 15; "online" alone adds nothing.
    EXPECT_EQ(telemetry[3], (QStringList{"raid_alert raid=0 disks=2 status=4", "raid_alert raid=0 disks=2 status=15"}));
}

TEST_F(ArrayList, ADeferredRefreshOfTheCurrentArrayRunsLaterAndDropsTheFormattingBackup)
{
    setArray(0);
    start();
    // The backup file has to exist beforehand, or the final check would pass without anything
    // having been deleted. An empty file is enough, since only its existence is tested.
    const QString backup = DumpFileManager::backupFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(backup).absolutePath()));
    QFile file(backup);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The signal merely queues the refresh; processEvents below stands in for the return to the
    // event loop and runs it.
    emit model->extendCurrentItemSignal();
    EXPECT_TRUE(state->calls.empty()) << "not before control returns to the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(state->calls, (std::vector<std::string>{"single PackageVD 0", "single VDDistribution 0"}));
    EXPECT_EQ(log->take(), (QStringList{"changed:0-0", "current:0"})) << "announced even when unchanged";
    EXPECT_FALSE(QFileInfo::exists(backup));
}

TEST_F(ArrayList, NothingIsFetchedDuringAFirmwareUpload)
{
    setArray(0);
    Bridge::setFirmwareUploadInProgress(true);
    // Skipping the fetch counts as success, so true does not mean that the rows were loaded; the
    // count of 0 shows it.
    EXPECT_TRUE(model->fetchAll());
    EXPECT_TRUE(state->calls.empty());
    EXPECT_EQ(model->count(), 0);
}

TEST_F(ArrayList, DataOutsideTheRowsOrRolesIsInvalidWithAMessage)
{
    setArray(0);
    start();
    bridgeclienttest::MessageCapture messages;
    EXPECT_FALSE(model->data(model->index(0, 0), 5000).isValid());
    // The roles run without a gap from 257, which is Qt::UserRole + 1, to 311: 311 - 257 + 1 = 55.
    // A role inserted in the middle would shift the later numbers checked here.
    EXPECT_EQ(model->roleNames().size(), 55);
    EXPECT_EQ(model->roleNames().value(257), "available");
    EXPECT_EQ(model->roleNames().value(286), "vdStatusDescription");
    EXPECT_EQ(model->roleNames().value(287), "vdConsistentStatusDescription");
    EXPECT_EQ(model->roleNames().value(311), "supportVDCache");
    EXPECT_EQ(messages.criticals, QStringList{"unknown role: 5000"});
}

} // namespace
