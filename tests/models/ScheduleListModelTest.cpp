// The schedule list and its sorting proxy over a scripted device family behind the real gateway:
// targets by array name, reloads that replace rows, schedules added and removed on the device,
// the clean-up when the device reports an array deleted, and the reloads that device, array and
// array-list changes bring.

#include "BridgeFacadeMaker.h"
#include "FakeAdapterFamily.h"
#include "MessageCapture.h"

#include <models/AdapterListModel.h>
#include <models/PackageVDListModel.h>
#include <models/ScheduleListModel.h>
#include <models/ScheduleSortingProxyModel.h>

#include <bridgeclient/Bridge.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using Models::AdapterListModel;
using Models::EventItem;
using Models::ScheduleItem;
using Models::ScheduleListModel;
using ProxyModels::ScheduleSortingProxyModel;
using namespace modelstest;

namespace {

// The defaults let a test write {1} for schedule 1 of device "A" on array 2, starting on 1 March
// 2024 at 02:30. Date and time are kept as the digit strings the device sends.
struct Schedule {
    int index;
    std::string serial = "A";
    int array = 2;
    std::string date = "20240301";
    std::string time = "0230";
};

// Builds the device's answer in the order given, which is also the row order the tests expect.
// Adapter id, schedule type and VDBGAType are the same for each entry, so tests can tell entries
// apart only by the fields of Schedule.
std::string schedulesXml(std::initializer_list<Schedule> schedules)
{
    std::string xml = "<Schedules>";
    for (const Schedule& s : schedules) {
        xml += "<Schedule><AdapterID>0</AdapterID><AdapterSN>" + s.serial + "</AdapterSN><Index>" +
               std::to_string(s.index) + "</Index><PackageVDID>" + std::to_string(s.array) +
               "</PackageVDID><ScheduleType>1</ScheduleType><SettingDate>" + s.date + "</SettingDate><SettingTime>" +
               s.time + "</SettingTime><VDBGAType>4</VDBGAType></Schedule>";
    }
    return xml + "</Schedules>";
}

// The schedule model works on two other lists: the adapter list supplies the current device and
// the array list supplies names and the selected array. Tests normally call connectDevice() first,
// then script schedulesXml and fetch; state->commands records what was sent to the device.
class Schedules : public ::testing::Test {
protected:
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();
    std::unique_ptr<AdapterListModel> adapters;
    std::unique_ptr<Models::PackageVDListModel> arrays;
    std::unique_ptr<ScheduleListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
        adapters = std::make_unique<AdapterListModel>(nullptr, nullptr);
        arrays = std::make_unique<Models::PackageVDListModel>(nullptr, nullptr);
        model = std::make_unique<ScheduleListModel>(adapters.get(), arrays.get());
        // Watches the model's signals and structure through each test; in Fatal mode an
        // inconsistency, such as wrong row bounds in a removal, aborts the run at once.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Ids with their names, ordered by id, so array 2 is row 0 and array 3 is row 1. The array
        // list learns of them only when it is fetched.
        state->arrays = {{2, "Media"}, {3, "Backup"}};
    }
    void TearDown() override
    {
        // Tear down in reverse order of construction: the tester watches the model, and the model
        // was given plain pointers to both lists, so neither list may go before it.
        tester.reset();
        model.reset();
        arrays.reset();
        adapters.reset();
        Bridge::setFirmwareUploadInProgress(false);
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }
    // Makes "A" the current device and loads the arrays scripted at that moment. The schedule
    // request counter is not reset, so tests that count reloads must compare against an earlier
    // value.
    void connectDevice()
    {
        state->adapters = {adapter("A", 4)};
        ASSERT_TRUE(adapters->fetchAll());
        ASSERT_TRUE(arrays->fetchAll());
        ASSERT_EQ(arrays->rowCount(), static_cast<int>(state->arrays.size()));
        QCoreApplication::processEvents(); // the reloads these changes queued
        state->commands.clear();           // the device refresh's own requests
    }
    // One "id:target" entry per row, for example "10:Media".
    QStringList rows() const
    {
        QStringList result;
        for (const ScheduleItem::Ptr& item : model->data()) {
            result << QStringLiteral("%1:%2").arg(item->id()).arg(item->target());
        }
        return result;
    }
    // Picks the schedule indexes out of the recorded removal commands, in the order sent, and
    // passes over other commands. The 7 is the length of "<Index>": for "<Index>12</Index>" the
    // text starts at offset 7 and is 9 - 0 - 7 = 2 characters long.
    std::vector<std::string> removals() const
    {
        std::vector<std::string> result;
        for (const std::string& c : state->commands) {
            if (c.find("RemoveSchedule") != std::string::npos) {
                result.push_back(c.substr(c.find("<Index>") + 7, c.find("</Index>") - c.find("<Index>") - 7));
            }
        }
        return result;
    }
    static EventItem::Ptr vdEvent(int code, int array)
    {
        auto event = std::make_shared<EventItem>();
        event->setCode(code);
        event->setDeviceID(array);
        return event;
    }
};

TEST_F(Schedules, TargetsNameTheCurrentDevicesArraysOnly)
{
    connectDevice();
    // Schedule 11 has array number 2 as well, but on device "B", so the number alone must not give
    // it the name "Media". Schedule 12 is on the current device, but no array 7 is known there.
    // Both show "---".
    state->schedulesXml = schedulesXml({{10, "A", 2}, {11, "B", 2}, {12, "A", 7}});
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(rows(), (QStringList{"10:Media", "11:---", "12:---"}));

    const ScheduleItem& first = *model->data().first();
    // The device's "20240301" and "0230" are combined and taken as local time, not UTC.
    EXPECT_EQ(first.startDateTime(), QDateTime(QDate(2024, 3, 1), QTime(2, 30), Qt::LocalTime));
    EXPECT_FALSE(first.frequency().isEmpty());
    EXPECT_FALSE(first.jobName().isEmpty());
    EXPECT_EQ(model->data(model->index(0, 0), model->roleForName("target")).toString(), "Media");
    EXPECT_EQ(model->roleNames().value(271), "target");
    EXPECT_EQ(model->roleNames().value(276), "startDateTime");
}

TEST_F(Schedules, AReloadReplacesRowsAndReportsWhatStayedAsChanged)
{
    connectDevice();
    state->schedulesXml = schedulesXml({{1}, {2}, {3}, {4}, {5}});
    ASSERT_TRUE(model->fetchAll());
    // Kept for comparing addresses only; the object may be gone after the reload and must not be
    // dereferenced.
    const ScheduleItem* before = model->data().first().get();
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    state->schedulesXml = schedulesXml({{7}, {8}, {9}});
    ASSERT_TRUE(model->fetchAll());
    ASSERT_EQ(removed.size(), 1);
    // Five rows shrink to three by removing the surplus at the end, rows 3 to 4, even though all
    // the schedules are different ones. Rows 0 to 2 are then reported as changed in a single
    // signal.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 4);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 2);
    EXPECT_EQ(rows(), (QStringList{"7:Media", "8:Media", "9:Media"}));
    EXPECT_NE(model->data().first().get(), before) << "rows are new objects, never updated in place";
}

TEST_F(Schedules, FetchWithoutADeviceOrDuringAnUploadKeepsTheRows)
{
    // The two ways of not fetching differ in their result: a missing device gives false, while a
    // running upload gives true below and leaves the rows alone.
    EXPECT_FALSE(model->fetchAll()) << "no current device";
    connectDevice();
    state->schedulesXml = schedulesXml({{1}});
    ASSERT_TRUE(model->fetchAll());
    // A second schedule waits on the device, so a row count still at 1 proves that the fetch was
    // skipped.
    state->schedulesXml = schedulesXml({{1}, {2}});
    Bridge::setFirmwareUploadInProgress(true);
    EXPECT_TRUE(model->fetchAll());
    EXPECT_EQ(model->rowCount(), 1);
}

TEST_F(Schedules, AddingNeedsASelectedArrayAndReloadsWhateverTheAnswer)
{
    const std::map<int, std::string> later = state->arrays;
    // Connecting while no arrays are scripted gives a current device without a selected array,
    // which is the case refused below.
    state->arrays.clear();
    connectDevice();
    EXPECT_FALSE(
        model->addSchedule(EnumTypes::VDBGAType(4), EnumTypes::ScheduleType(1), QTime(2, 30), QDate(2024, 3, 1)));
    EXPECT_TRUE(state->commands.empty()) << "nothing is sent without a selected array";

    state->arrays = later;
    ASSERT_TRUE(arrays->fetchAll());
    // Row 1 holds array 3, so the request must carry the selected array's id and not its row.
    ASSERT_TRUE(arrays->extendItem(1));
    ASSERT_EQ(arrays->currentItemPtr()->id(), 3);
    // Any answer other than 0 used in these tests counts as a refusal; addSchedule then returns
    // false.
    state->commandAnswer = 4;
    // Scripted before the call so that row "5:Backup" can only come from a reload made by
    // addSchedule itself.
    state->schedulesXml = schedulesXml({{5, "A", 3}});
    EXPECT_FALSE(
        model->addSchedule(EnumTypes::VDBGAType(4), EnumTypes::ScheduleType(3), QTime(2, 30), QDate(2024, 3, 1), 28));
    // Fetching and selecting arrays, and the reload after adding, leave no entry in commands, so
    // the one entry is the add request.
    ASSERT_EQ(state->commands.size(), 1u);
    const std::string& request = state->commands.front();
    // Time and date are sent as zero-padded digits: 2:30 becomes "0230" and 1 March 2024 becomes
    // "20240301". The optional last argument, 28, goes out as the supplement.
    for (const char* field :
         {"<PackageVDID>3</PackageVDID>", "<SettingTime>0230</SettingTime>", "<SettingDate>20240301</SettingDate>",
          "<SettingDateSupplement>28</SettingDateSupplement>"}) {
        EXPECT_NE(request.find(field), std::string::npos) << field << " in " << request;
    }
    EXPECT_EQ(rows(), QStringList{"5:Backup"}) << "reloaded although the device refused";
    state->commandAnswer = 0;
    EXPECT_TRUE(
        model->addSchedule(EnumTypes::VDBGAType(4), EnumTypes::ScheduleType(1), QTime(1, 0), QDate(2024, 3, 2)));
}

TEST_F(Schedules, RemovalDeletesOnTheDeviceAndDropsTheRowsAnyway)
{
    connectDevice();
    state->schedulesXml = schedulesXml({{1}, {2}, {3}, {4}, {5}});
    ASSERT_TRUE(model->fetchAll());
    bridgeclienttest::MessageCapture messages;
    EXPECT_FALSE(model->remove(5));
    // The arguments are a first row and a count: three rows from row 3 would reach row 5, but the
    // last one is 4. The whole call is refused, with no partial removal and no command sent.
    EXPECT_FALSE(model->remove(3, 3));
    EXPECT_EQ(messages.criticals, (QStringList{"error:  Index not in range!", "error:  Index interval not in range!"}));
    EXPECT_TRUE(state->commands.empty());

    state->commandAnswer = 1;
    // Rows 1 and 2 hold schedules 2 and 3, and the commands carry those indexes. The refusal of
    // the first does not stop the second, and the rows go in spite of the false result.
    EXPECT_FALSE(model->remove(1, 2)) << "the device refused";
    EXPECT_EQ(removals(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(rows(), (QStringList{"1:Media", "4:Media", "5:Media"}));

    state->commandAnswer = 0;
    state->commands.clear();
    // Clearing is not just local: it sends a removal for each remaining schedule before the list
    // is empty.
    model->clear();
    EXPECT_EQ(removals(), (std::vector<std::string>{"1", "4", "5"}));
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(Schedules, ADeletedArrayTakesItsSchedulesOnTheCurrentDeviceWithIt)
{
    connectDevice();
    state->schedulesXml = schedulesXml({{1, "A", 2}, {2, "B", 2}, {3, "A", 3}, {4, "A", 2}});
    ASSERT_TRUE(model->fetchAll());

    model->vdEventListReceived({vdEvent(4, 2)}, false); // another array event
    EXPECT_TRUE(state->commands.empty());

    // Scripts what the device would list once the removals are done, so that the reload after the
    // event has that to read.
    state->schedulesXml = schedulesXml({{2, "B", 2}, {3, "A", 3}});
    // Code 3 reports array 2 deleted. Schedules 1 and 4 match both the device and the array;
    // schedule 2 has the same array number on device "B", and schedule 3 belongs to another array,
    // so both stay.
    model->vdEventListReceived({vdEvent(3, 2)}, false);
    EXPECT_EQ(removals(), (std::vector<std::string>{"1", "4"})) << "never another device's schedule";
    EXPECT_EQ(rows(), (QStringList{"2:---", "3:Backup"})) << "reloaded after the removals";
}

TEST_F(Schedules, ReloadsOnceControlReturnsForEachDeviceArrayOrArrayListChange)
{
    connectDevice();
    state->schedulesXml = schedulesXml({{1, "A", 3}});
    // Counts the schedule requests caused by one change. Requests made before control returns are
    // counted separately and must be 0, since a reload inside the sender's signal could read a
    // list that is still changing; processEvents then runs the queued ones.
    const auto reloadsAfter = [&](const std::function<void()>& change) {
        const int before = state->scheduleRequests;
        change();
        const int synchronous = state->scheduleRequests - before;
        QCoreApplication::processEvents();
        EXPECT_EQ(synchronous, 0) << "queued: never inside the sender";
        return state->scheduleRequests - before;
    };

    EXPECT_EQ(reloadsAfter([&] { emit adapters->newAdapterSelected(); }), 1) << "another device";
    // Selects array 3, the one the scripted schedule belongs to.
    EXPECT_EQ(reloadsAfter([&] { arrays->extendItem(1); }), 1) << "another array";
    EXPECT_EQ(rows(), QStringList{"1:Backup"});

    // A new array and a deleted one each bring the row signal and the current array's signal.
    state->arrays[4] = "Scratch";
    EXPECT_EQ(reloadsAfter([&] { arrays->fetchAll(); }), 2) << "an array appeared";
    state->arrays.erase(3);
    state->arrays.erase(4);
    state->schedulesXml = schedulesXml({{1, "A", 2}});
    // Two arrays vanish, the current one among them, yet there are still two reloads: the cost
    // follows the number of signals, not the number of arrays.
    EXPECT_EQ(reloadsAfter([&] { arrays->fetchAll(); }), 2) << "arrays disappeared";
    EXPECT_EQ(rows(), QStringList{"1:Media"});
}

TEST_F(Schedules, ProxyShowsOneArrayEarliestFirstAndRemovesThroughItsSource)
{
    connectDevice();
    // Filtering on device "A" and array 2 leaves out schedule 2 (array 3) and schedule 4 (device
    // "B"). By start time the rest is 5 (1 March, 01:00), 3 (1 March, 23:00) and 1 (10 March), an
    // order that follows neither the ids nor the source rows.
    state->schedulesXml = schedulesXml({{1, "A", 2, "20240310", "0100"},
                                        {2, "A", 3, "20240301", "0000"},
                                        {3, "A", 2, "20240301", "2300"},
                                        {4, "B", 2, "20240101", "0000"},
                                        {5, "A", 2, "20240301", "0100"}});
    ASSERT_TRUE(model->fetchAll());
    ScheduleSortingProxyModel proxy(model.get(), nullptr);
    proxy.setAdapterSN("A");
    proxy.setPackageVDID(2);
    // Reads the ids through the proxy's own rows, so the result reflects both filter and sort
    // order.
    const auto ids = [&] {
        QStringList result;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            result << proxy.index(row, 0).data(model->roleForName("id")).toString();
        }
        return result;
    };
    EXPECT_EQ(proxy.sortRoleName(), "startDateTime");
    EXPECT_EQ(ids(), (QStringList{"5", "3", "1"}));
    // Start time is already the sort role, so asking for it again reverses the order.
    proxy.sortByStartDateTime();
    EXPECT_EQ(proxy.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(ids(), (QStringList{"1", "3", "5"}));
    proxy.sortByTarget();
    EXPECT_EQ(proxy.sortOrder(), Qt::DescendingOrder) << "a new sort role keeps the order";

    // The first call only switches back from target and keeps the descending order; the second
    // repeats the role and so turns it to ascending.
    proxy.sortByStartDateTime();
    proxy.sortByStartDateTime();
    ASSERT_EQ(ids(), (QStringList{"5", "3", "1"}));
    // Proxy row 1 is schedule 3, which sits at row 2 of the source. The row has to be mapped
    // before it is removed; passed on as it is, it would delete schedule 2, which the proxy does
    // not even show.
    EXPECT_TRUE(proxy.remove(1));
    EXPECT_EQ(removals(), std::vector<std::string>{"3"});
    EXPECT_EQ(ids(), (QStringList{"5", "1"}));
}

} // namespace
