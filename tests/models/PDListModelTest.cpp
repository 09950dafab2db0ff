// The disk list over a scripted device family behind the real gateway: refresh costs, the current
// disk kept by serial, event routing, and the spare-size arithmetic.

#include "BridgeFacadeMaker.h"
#include "FakeStorageFamily.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "StorageListLog.h"

#include <models/PDListModel.h>

#include <bridgeclient/Bridge.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Models::EventItem;
using Models::PDItem;
using Models::PDListModel;
using namespace modelstest;

namespace {

constexpr unsigned long long GB4001 = 3907226562; // KiB
constexpr unsigned long long GB2000 = 1953125000;
constexpr unsigned long long GB1000 = 976562500;

QString serialOf(const PDItem& item)
{
    return item.serial();
}

class DiskList : public ::testing::Test {
protected:
    std::shared_ptr<FakeStorageState> state = std::make_shared<FakeStorageState>();
    std::unique_ptr<PDListModel> model;
    std::unique_ptr<StorageListLog> log;

    void SetUp() override
    {
        registerStorageTypes();
        installStorageFamily(state);
        model = std::make_unique<PDListModel>(nullptr, nullptr);
        log = std::make_unique<StorageListLog>(*model, serialOf);
    }
    void TearDown() override
    {
        log.reset();
        model.reset();
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }
    void setDisk(int id, const std::string& serial, int status = 1, unsigned long long sizeKiB = GB2000)
    {
        state->disks[id] = diskXml(id, serial, status, -1, sizeKiB);
    }
    void start()
    {
        ASSERT_TRUE(model->fetchAll());
        log->take();
        state->calls.clear();
    }
    static EventItem::Ptr event(int code, int deviceID)
    {
        auto item = std::make_shared<EventItem>();
        item->setCode(code);
        item->setDeviceID(deviceID);
        return item;
    }
    static QList<int> ids(const QVector<PDItem::Ptr>& items)
    {
        QList<int> result;
        for (const PDItem::Ptr& item : items) {
            result << item->id();
        }
        return result;
    }
};

TEST_F(DiskList, FullRefreshReadsEveryDiskAndKeepsTheCurrentDiskBySerial)
{
    setDisk(1, "A");
    setDisk(2, "B");
    setDisk(3, "C");
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(state->calls.size(), 1u + 3);
    ASSERT_TRUE(model->extendItem(2));
    EXPECT_EQ(model->currentItem()->serial(), "C");
    log->take();

    // Every refresh asks the device for each disk's own record; unchanged records emit nothing.
    state->calls.clear();
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(state->calls, (std::vector<std::string>{"list PD", "single PD 1", "single PD 2", "single PD 3"}));
    EXPECT_TRUE(log->take().isEmpty());
    setDisk(2, "B", 5);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(log->take(), (QStringList{"changed:0-2", "current:C"}));
    EXPECT_TRUE(model->data().at(1)->isGlobalSpare());

    // Disk C moves to the first bay: it stays current although its row changed.
    state->disks.clear();
    setDisk(1, "C");
    setDisk(2, "A");
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(log->take(), (QStringList{"count", "removed:2-2", "changed:0-1", "current:C"}));
    EXPECT_EQ(model->currentItem()->id(), 1);
    EXPECT_EQ(model->roleNames().size(), 50);
    EXPECT_EQ(model->roleNames().value(287), "featureString");
    EXPECT_EQ(model->roleNames().value(305), "supportSpare");
    EXPECT_EQ(model->roleNames().value(306), "smartThresholdsExceeded") << "added last, the others keep theirs";
}

// A disk's own record carries what its list entry does not (its SMART table): a full refresh
// shows what the device says now, also when the disk's list entry reads as before.
TEST_F(DiskList, AFullRefreshShowsWhatEachDisksOwnRecordSaysNow)
{
    setDisk(1, "A");
    setDisk(2, "B");
    const auto smart = [](int current) {
        return diskXml(2, "B", 1, -1, GB2000,
                       "<PDSMART>1</PDSMART><SMARTAttributeName><AttributeName>Temperature</AttributeName>"
                       "</SMARTAttributeName><SMARTCurrentValue><CurrentValue>" +
                           std::to_string(current) + "</CurrentValue></SMARTCurrentValue>");
    };
    state->singleDisks[2] = smart(40);
    start();
    ASSERT_EQ(model->data().at(1)->smartCurrentValues(), QList<int>{40});

    state->singleDisks[2] = smart(55);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(state->count("single PD 2"), 1);
    EXPECT_EQ(model->data().at(1)->smartCurrentValues(), QList<int>{55});
    EXPECT_EQ(log->take(), (QStringList{"changed:0-1", "current:A"}));

    // The same after an event's row refresh read the disk: the next refresh reads it again.
    state->singleDisks[2] = smart(60);
    model->hdEventListReceived({event(5, 2)}, false);
    state->singleDisks[2] = smart(61);
    ASSERT_TRUE(model->fetchAll());
    EXPECT_EQ(model->data().at(1)->smartCurrentValues(), QList<int>{61});
}

TEST_F(DiskList, DiskEventsRefreshRowsOrTheWholeList)
{
    setDisk(1, "A");
    setDisk(2, "B");
    setDisk(3, "C");
    start();

    model->hdEventListReceived({event(5, 2), event(4, 2), event(60, 3)}, false);
    EXPECT_EQ(state->calls, (std::vector<std::string>{"single PD 2", "single PD 3"}));

    // A change of a disk's presence or role reads the list and every disk again.
    for (int code : {0, 1, 2, 3, 7, 8, 9, 10, 55, 56, 57}) {
        SCOPED_TRACE(code);
        state->calls.clear();
        model->hdEventListReceived({event(code, 3)}, false);
        EXPECT_EQ(state->count("list PD"), 1);
        EXPECT_EQ(state->count("single PD"), 3);
    }

    // The first event that changes the list ends the batch: the row of disk 2 is not read apart.
    state->disks.erase(3);
    state->calls.clear();
    model->hdEventListReceived({event(5, 2), event(8, 3), event(5, 1)}, false);
    EXPECT_EQ(state->calls, (std::vector<std::string>{"list PD", "single PD 1", "single PD 2"}));
    EXPECT_EQ(ids(model->data()), (QList<int>{1, 2}));

    // Progress of a disk check on an unknown disk: the list is out of date.
    state->calls.clear();
    model->hdEventListReceived({event(23, 9)}, false);
    EXPECT_EQ(state->count("list PD"), 1);

    state->calls.clear();
    model->hdEventListReceived({event(8, 3)}, true);
    model->hdEventListReceived({event(100, 1)}, false);
    model->vdEventListReceived({event(26, 0)}, false);
    EXPECT_TRUE(state->calls.empty());
    model->vdEventListReceived({event(3, 0)}, false);
    EXPECT_EQ(state->count("list PD"), 1);

    state->calls.clear();
    model->internalForceUpdateEventListReceived({event(2, 1), event(2, 1), event(1, 2)}, true);
    EXPECT_EQ(state->calls, std::vector<std::string>{"single PD 1"});
}

// Making a disk current reads its record, also right after an event's row refresh read it.
TEST_F(DiskList, ChoosingADiskAlwaysReadsItsRecord)
{
    setDisk(1, "A");
    setDisk(2, "B");
    start();
    ASSERT_TRUE(model->extendItem(0));
    setDisk(2, "B", 5);
    model->hdEventListReceived({event(11, 2)}, false);
    log->take();
    state->calls.clear();
    ASSERT_TRUE(model->extendItem(1));
    EXPECT_EQ(state->calls, std::vector<std::string>{"single PD 2"});
    EXPECT_TRUE(model->currentItem()->isGlobalSpare());
    EXPECT_EQ(log->take(), QStringList{"current:B"}) << "unchanged since the event: announced as the new current";
}

TEST_F(DiskList, SpareCandidatesAreFreeDisksAsLargeAsTheSmallestListedDisk)
{
    setDisk(1, "A", 2, GB4001);
    setDisk(2, "B", 2, GB2000);
    setDisk(3, "C", 1, GB2000);
    setDisk(4, "D", 1, GB1000);
    setDisk(5, "E", 5, GB4001);
    start();
    EXPECT_EQ(ids(model->availableSparePD({1, 2})), QList<int>{3});
    EXPECT_TRUE(model->availableSparePD({}).isEmpty());
    EXPECT_TRUE(model->availableSparePD({42}).isEmpty());

    EXPECT_FALSE(model->isCurrentPDAvailableAsSpare({})) << "no listed disk: nothing is large enough";
    ASSERT_TRUE(model->extendItem(3)); // D, 1000 GB
    EXPECT_FALSE(model->isCurrentPDAvailableAsSpare({1, 2}));
    ASSERT_TRUE(model->extendItem(4)); // E, 4001 GB; its own status is not asked
    EXPECT_TRUE(model->isCurrentPDAvailableAsSpare({1, 2}));
}

TEST(DiskSizes, GigabytesRoundHalfUpFromWholeMegabytes)
{
    EXPECT_EQ(PDListModel::getGibibytes(1499ull * 1000000 + 999999), 1u);
    EXPECT_EQ(PDListModel::getGibibytes(1500ull * 1000000), 2u);
    EXPECT_EQ(PDListModel::getGibibytes(999999), 0u);
    EXPECT_EQ(PDListModel::getGibibytes(std::numeric_limits<quint64>::max()), 18446744074u);
}

} // namespace
