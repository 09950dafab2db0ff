// The event log over a scripted device family behind the real gateway: which events become rows,
// what is handed on by class, removal and clearing, the per-device row index, and the cache file
// (owner-only, replaced whole, damaged files recovered, a FIFO under its name refused at once, a
// file that cannot be made the user's own read and left as it was).

#include "ActingAsUser.h"
#include "BridgeFacadeMaker.h"
#include "EventTexts.h"
#include "FakeAdapterFamily.h"
#include "FifoWatch.h"
#include "FileSizeLimit.h"
#include "MessageCapture.h"

#include <models/AdapterListModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventCache.h>
#include <models/EventListModel.h>

#include <mail/MailNotificationSender.h>

#include <bridgeclient/Bridge.h>

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using Models::AdapterListModel;
using Models::EventItem;
using Models::EventListModel;
using namespace modelstest;

namespace {

// The two types have to give different sub-device descriptions, because
// NamesEachEventAfterTheDeviceShownNow tells by the description which device was current when an
// event arrived.
constexpr int Dodvane = 4;
constexpr int Birch = 130;

// Fixture for the log's tests. A test fills the scripted family through open(), feeds events
// through deliver(), and then compares rows() and cacheBytes(), or builds a second log over the
// same cachePath to see what a restart would load. The folder is temporary and belongs to one
// test, so no cache file carries over to the next.
class EventLog : public ::testing::Test {
protected:
    // Shared with the installed family, so changing it here changes what the next fetchAll()
    // finds.
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();
    std::unique_ptr<AdapterListModel> adapters;
    std::unique_ptr<ProxyModels::CurrentItemsAggregator> aggregator;
    std::unique_ptr<EventListModel> model;
    // Checks the model's signals and indexes for consistency while a test changes it. It refers to
    // the model, so it is released before the model is replaced.
    std::unique_ptr<QAbstractItemModelTester> tester;
    QTemporaryDir folder;
    QString cachePath;

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
        adapters = std::make_unique<AdapterListModel>(nullptr, nullptr);
        aggregator = std::make_unique<ProxyModels::CurrentItemsAggregator>();
        // The log takes no device from the list directly. A change of current item travels from
        // the list to the aggregator, and the log hears it from there.
        QObject::connect(adapters.get(), &AdapterListModel::currentItemChanged, aggregator.get(),
                         &ProxyModels::CurrentItemsAggregator::setCurrentAdapterItemPtr);
        cachePath = folder.filePath(QStringLiteral("events.dat"));
    }
    void TearDown() override
    {
        // Taken down from the user to the used: the tester watches the model, the model was given
        // a bare pointer to the aggregator, and the aggregator listens to the list. The bridge
        // goes after them, and the empty maker then takes this test's family out of the way of the
        // next one.
        tester.reset();
        model.reset();
        aggregator.reset();
        adapters.reset();
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }

    /** Connects devices A (current) and B and opens the log over the cache file. */
    void open(bool withDevices = true)
    {
        // Without devices the list stays empty, so the announcement at the end of open() carries
        // no current device.
        if (withDevices) {
            state->adapters = {adapter("A", Dodvane), adapter("B", Birch)};
            ASSERT_TRUE(adapters->fetchAll());
        }
        // open() may be called again within a test, as the damaged-cache cases do. The old tester
        // has to be gone before the assignment below destroys the model it watches.
        tester.reset();
        model = std::make_unique<EventListModel>(aggregator.get(), cachePath);
        // In fatal mode an inconsistent row signal ends the run at once, so the tests that insert
        // or remove rows also check the model's begin and end calls.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The log follows the aggregator's announcements from its construction on.
        aggregator->setCurrentAdapterItemPtr(adapters->currentItemPtr());
    }
    // Passes the events on as the texts of one fetch. That matters for repeats, which are looked
    // for in the log and not within the fetch. `first` is handed through and comes back as the
    // second argument of the class signals.
    void deliver(std::initializer_list<EventSpec> events, bool first = false)
    {
        QStringList texts;
        for (const EventSpec& e : events) {
            texts << eventText(e);
        }
        model->processRAWEvents(texts, first);
    }
    // One "serial/class/id" string for a row, in log order: class 1 with id 5 from device A reads
    // "A/1/5". The id plays no part in telling events apart, so it shows which of several equal
    // events was kept.
    QStringList rows() const
    {
        QStringList result;
        for (const Models::EventRecord& item : model->data()) {
            result << QStringLiteral("%1/%2/%3").arg(item.adapterSN).arg(static_cast<int>(item.evtClass)).arg(item.id);
        }
        return result;
    }
    // The whole file, or "<missing>" when it cannot be opened, so that an absent file is not
    // mistaken for an empty one.
    QByteArray cacheBytes() const
    {
        QFile file(cachePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(EventLog, KeepsDescribedNewDeviceEventsOnly)
{
    open();
    // A spec reads class, code, severity, device serial, time, id, and optionally the disk and the
    // parameters. Of these five, ids 2, 3 and 4 fall to the filter. Ids 1 and 5 are equal but
    // arrive together, when neither is in the log yet, so both stay.
    deliver({{1, 3, 2, "A", 100, 1},
             {1, 9999, 2, "A", 100, 2}, // no text for the code
             {1, 3, 2, "", 100, 3},     // no device serial
             {1, 3, -1, "A", 100, 4},   // no severity
             {1, 3, 2, "A", 100, 5}});  // same as the first within one fetch: kept too
    EXPECT_EQ(rows(), (QStringList{"A/1/1", "A/1/5"}));

    deliver({{1, 3, 2, "A", 100, 6}});
    EXPECT_EQ(rows().size(), 2) << "an event already in the log is dropped, whatever its index";

    // These differ from the logged event in one respect at a time: id 7 by its parameters, 8 by
    // its time, 9 by its severity, 10 by its device. The two rows already there and these four
    // make six.
    deliver({{1, 3, 2, "A", 100, 7, 2, "<Param>1</Param>"},
             {1, 3, 2, "A", 101, 8},
             {1, 3, 3, "A", 100, 9},
             {1, 3, 2, "B", 100, 10}});
    EXPECT_EQ(rows().size(), 6) << "parameters, time, severity and device each tell events apart";
}

// A spare assigned to two disks within one second: one code, one time, two disks.
TEST_F(EventLog, OneCodeInOneSecondForTwoDisksIsTwoRows)
{
    open();
    deliver({{2, 9, 2, "A", 100, 1, 3}});
    // Disk 4 is not in the log yet and becomes a row. Disk 3 came with the first fetch, so id 3 is
    // dropped although code, time and device also match the new row.
    deliver({{2, 9, 2, "A", 100, 2, 4}, {2, 9, 2, "A", 100, 3, 3}});
    EXPECT_EQ(rows(), (QStringList{"A/2/1", "A/2/2"})) << "the second disk is new, the first a repeat";
}

TEST_F(EventLog, HandsEventsOnByClassAndAddsThemInClassOrder)
{
    open();
    QStringList heard;
    // The class signals share one signature, so a generic lambda serves them. An entry reads name,
    // number of events and "!" for a first fetch: "vd:1!" is one event of the vd class from a
    // first fetch.
    const auto listen = [&](auto signal, const char* name) {
        QObject::connect(model.get(), signal, [&heard, name](const QVector<EventItem::Ptr>& items, bool first) {
            heard << QStringLiteral("%1:%2%3").arg(name).arg(items.size()).arg(first ? "!" : "");
        });
    };
    listen(&EventListModel::adapterEventsReceived, "adapter");
    listen(&EventListModel::vdEventsReceived, "vd");
    listen(&EventListModel::miscEventsReceived, "misc");
    listen(&EventListModel::internalBridgeEventsReceived, "bridge");
    listen(&EventListModel::eventsReceived, "all");
    QObject::connect(model.get(), &EventListModel::newEventFound,
                     [&heard](EventItem* item) { heard << QStringLiteral("new:%1").arg(item->id()); });
    // Connected before the delivery, so that it counts how often rows are announced, not how many
    // there are.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

    // The classes arrive mixed, as 12, 0, 128, 1, and leave sorted: 0 as adapter, 1 as vd, 12 as
    // misc, 128 as bridge. The lists are announced first, then the single events in that same
    // class order, which gives ids 2, 4, 1, 3. Id 3 is of class 128 and makes no row, so three
    // rows remain.
    deliver({{12, 0, 2, "A", 100, 1}, {0, 0, 2, "A", 100, 2}, {128, 0, 2, "A", 100, 3}, {1, 3, 2, "A", 100, 4}}, true);
    EXPECT_EQ(heard, (QStringList{"adapter:1!", "vd:1!", "misc:1!", "bridge:1!", "all:4!", "new:2", "new:4", "new:1",
                                  "new:3"}));
    EXPECT_EQ(rows(), (QStringList{"A/0/2", "A/1/4", "A/12/1"})) << "internal events are never rows";
    ASSERT_EQ(inserted.size(), 1) << "one insertion per fetch";
    EXPECT_EQ(model->data().first().adapterDescription, adapters->currentItem()->subDeviceDescription());
}

TEST_F(EventLog, InternalEventsLeaveTheCacheAlone)
{
    open();
    deliver({{1, 3, 2, "A", 100, 1}});
    const QByteArray before = cacheBytes();
    QSignalSpy bridge(model.get(), &EventListModel::internalBridgeEventsReceived);
    QSignalSpy all(model.get(), &EventListModel::eventsReceived);
    // Class and time both differ from the logged event, so it is not taken for a repeat. It is
    // announced and still changes neither the rows nor the file.
    deliver({{128, 0, 2, "A", 200, 2}});
    EXPECT_EQ(bridge.size(), 1);
    EXPECT_EQ(all.size(), 1);
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(cacheBytes(), before);
}

TEST_F(EventLog, WithoutACurrentDeviceOnlyInternalEventsPass)
{
    open(false);
    QSignalSpy force(model.get(), &EventListModel::internalForceUpdateEventsReceived);
    QSignalSpy vd(model.get(), &EventListModel::vdEventsReceived);
    // Class 129 has a signal of its own, apart from the one for 128. The class 1 event is not even
    // announced while no device is current, which the vd spy shows.
    deliver({{1, 3, 2, "A", 100, 1}, {129, 0, 2, "A", 100, 2}});
    EXPECT_EQ(force.size(), 1);
    EXPECT_EQ(vd.size(), 0);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(cachePath)) << "nothing was kept, so nothing was written";
}

// Serial and current device are crossed on purpose: an event of B arrives while A is current, then
// one of A while B is current. A name taken from the event's serial would come out the other way
// round.
TEST_F(EventLog, NamesEachEventAfterTheDeviceShownNow)
{
    open();
    ASSERT_EQ(adapters->currentItem()->serial(), "A");
    deliver({{0, 0, 2, "B", 100, 1}});
    // Told to the aggregator directly, so the list's own current item does not move. The second
    // event must therefore take its name from the announcement.
    aggregator->setCurrentAdapterItemPtr(adapters->data().at(1));
    ASSERT_EQ(model->rowCount(), 1);
    deliver({{0, 0, 2, "A", 100, 2}});
    ASSERT_EQ(model->rowCount(), 2);
    // Read after the switch to B, so row 0 also shows that a name is fixed when the event arrives
    // and is not looked up again later.
    const auto names = [&](int row) { return model->data().at(row).adapterDescription; };
    const QString dodvane = adapters->data().at(0)->subDeviceDescription();
    const QString birch = adapters->data().at(1)->subDeviceDescription();
    ASSERT_NE(birch, dodvane);
    EXPECT_EQ(names(0), dodvane) << "whichever device the event came from";
    EXPECT_EQ(names(1), birch) << "the current device as the aggregator last announced it";
}

TEST_F(EventLog, RemovalChecksItsRangeFirst)
{
    open();
    deliver(
        {{1, 3, 2, "A", 1, 1}, {1, 3, 2, "A", 2, 2}, {1, 3, 2, "A", 3, 3}, {1, 3, 2, "A", 4, 4}, {1, 3, 2, "A", 5, 5}});
    struct Case {
        int row, count;
    };
    bridgeclienttest::MessageCapture messages;
    // With five rows, {5, 1} starts just past the end and {4, 2} starts inside but would reach row
    // 5. A count of 0 is refused without a message, which is why four refusals leave three
    // critical messages.
    for (const Case& c : {Case{2, 0}, Case{-1, 1}, Case{5, 1}, Case{4, 2}}) {
        EXPECT_FALSE(model->remove(c.row, c.count)) << c.row << "," << c.count;
    }
    EXPECT_EQ(messages.criticals.size(), 3);
    EXPECT_EQ(model->rowCount(), 5);

    // Takes rows 1 and 2, the events with ids 2 and 3.
    EXPECT_TRUE(model->remove(1, 2));
    EXPECT_EQ(rows(), (QStringList{"A/1/1", "A/1/4", "A/1/5"}));
    // A second log over the same file counts what was stored, independently of the rows the first
    // one holds in memory.
    EXPECT_EQ(EventListModel(aggregator.get(), cachePath).rowCount(), 3) << "the cache follows";
}

TEST_F(EventLog, ClearAllOfOneDeviceAnnouncesABlockAtTheTopAndRefreshesTheRest)
{
    open();
    deliver(
        {{1, 3, 2, "A", 1, 1}, {1, 3, 2, "B", 2, 2}, {1, 3, 2, "A", 3, 3}, {1, 3, 2, "B", 4, 4}, {1, 3, 2, "A", 5, 5}});
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // B's events stand at rows 1 and 3, yet the removal is announced as one block, rows 0 to 1.
    // Views then have the right number of rows but may show the wrong contents, so the three
    // remaining rows, 0 to 2, are reported as changed.
    model->clearAll(QStringLiteral("B"));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 2);
    EXPECT_EQ(rows(), (QStringList{"A/1/1", "A/1/3", "A/1/5"}));

    // With nothing to remove there must be no row signal, so the count of removals stays at one.
    model->clearAll(QStringLiteral("B"));
    EXPECT_EQ(removed.size(), 1) << "nothing of B is left";
}

TEST_F(EventLog, RowIndexPerDeviceAgreesWithCountingFromTheTop)
{
    open();
    const char* serials = "ABBAABAB";
    int id = 0;
    // The running id doubles as the time stamp. Events of one device therefore differ and none is
    // dropped as a repeat, which keeps the rows in the order of the letters.
    for (const char* s = serials; *s; ++s, ++id) {
        model->processRAWEvents({eventText({1, 3, 2, std::string(1, *s), static_cast<unsigned long long>(id), id})},
                                false);
    }
    // The plain count that the model's index has to match: the position of the last event of
    // `serial` at or above `row`, among that device's events. For A at row 3, rows 0 and 3 match,
    // giving 2 - 1 = 1. For B at row 0 nothing matches yet, giving -1. A row past the end counts
    // the whole log.
    const auto walked = [&](int row, const QString& serial) {
        int count = 0;
        for (int r = 0; r < model->rowCount() && r <= row; ++r) {
            count += model->data().at(r).adapterSN == serial;
        }
        return model->rowCount() == 0 ? -1 : count - 1;
    };
    for (const QString& serial : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        // Runs from one row before the first to two past the last, so the edges of the index are
        // compared too. C has no events and must give -1 throughout.
        for (int row = -1; row <= model->rowCount() + 1; ++row) {
            EXPECT_EQ(model->rowMappedByAdapter(row, serial), walked(row, serial)) << serial.toStdString() << row;
        }
    }
    EXPECT_EQ(model->eventCountByAdapter("A"), 4);
    // Removes A, B, B and leaves A, A, B, A, B. The index has to be renumbered with the rows: B
    // now stands at rows 2 and 4, so row 4 maps to B's second event, position 1.
    model->remove(0, 3);
    EXPECT_EQ(model->rowMappedByAdapter(0, "A"), 0);
    EXPECT_EQ(model->rowMappedByAdapter(4, "B"), 1);
    EXPECT_EQ(model->eventCountByAdapter("B"), 2);
}

TEST_F(EventLog, CacheIsOwnerOnlyAppendedToAndReplacedWholeAfterARemoval)
{
    open();
    deliver({{1, 3, 2, "A", 100, 1, 2, "<Param>4</Param>"}, {0, 0, 4, "B", 200, 2}});
    struct stat first {};
    ASSERT_EQ(::stat(QFile::encodeName(cachePath).constData(), &first), 0);
    // The mask keeps the special bits along with the permissions, so any bit beyond reading and
    // writing by the owner fails the test.
    EXPECT_EQ(first.st_mode & 07777, 0600u);
    const QByteArray twoEvents = cacheBytes();

    deliver({{2, 0, 2, "A", 300, 3}});
    struct stat appended {};
    ASSERT_EQ(::stat(QFile::encodeName(cachePath).constData(), &appended), 0);
    // The inode number identifies the file itself rather than its name. It stays the same when
    // bytes are added and changes when another file is renamed into place.
    EXPECT_EQ(first.st_ino, appended.st_ino) << "a new event is appended, the history not written again";
    QByteArray third;
    {
        // Serializes the new row alone. The file must equal its old bytes plus exactly these, so
        // an append adds no header or separator and leaves the earlier records untouched.
        QDataStream stream(&third, QIODevice::WriteOnly);
        model->data().at(2).serialize(stream);
    }
    EXPECT_EQ(cacheBytes(), twoEvents + third) << "in the format of the rest of the file";

    EventListModel reloaded(aggregator.get(), cachePath);
    ASSERT_EQ(reloaded.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const Models::EventRecord& a = model->data().at(row);
        const Models::EventRecord& b = reloaded.data().at(row);
        EXPECT_EQ(b.adapterSN, a.adapterSN);
        EXPECT_EQ(b.params, a.params);
        EXPECT_EQ(b.timeStamp, a.timeStamp);
        EXPECT_EQ(b.adapterDescription, a.adapterDescription);
        EXPECT_EQ(b.description(), a.description());
    }

    ASSERT_TRUE(model->remove(0));
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(cachePath).constData(), &replaced), 0);
    // The old file still exists while its replacement is being written, so the two cannot share an
    // inode number.
    EXPECT_NE(first.st_ino, replaced.st_ino) << "a new file renamed over the old one, never rewritten in place";
    EXPECT_EQ(replaced.st_mode & 07777, 0600u);
    // The replacement is written under another name first, and that name has to be gone once the
    // rename is done.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"events.dat"}) << "no temporary file left";
    EXPECT_EQ(EventListModel(aggregator.get(), cachePath).rowCount(), 2);
}

TEST_F(EventLog, ALoadedCacheIsNotFilteredButStillDeduplicatesNewEvents)
{
    open();
    deliver({{1, 3, 2, "A", 100, 1}});
    EventListModel reloaded(aggregator.get(), cachePath);
    reloaded.processRAWEvents({eventText({1, 3, 2, "A", 100, 9})}, true);
    EXPECT_EQ(reloaded.rowCount(), 1);
}

// A cache whose end is damaged: the whole records before the damage load, and the next change
// writes the file anew with the log, the damage gone.
TEST_F(EventLog, DamagedCacheKeepsTheWholeRecordsAndIsReplacedAtTheNextChange)
{
    open();
    deliver({{1, 3, 2, "A", 100, 1}, {1, 3, 2, "A", 200, 2}, {1, 3, 2, "A", 300, 3}});
    // The log is released before its file is overwritten with damaged bytes below; open() makes a
    // new one for each case.
    model.reset();
    tester.reset();
    const QByteArray whole = cacheBytes();
    QByteArray twoRecords;
    {
        // The length of two records, written the same way.
        QDataStream stream(&twoRecords, QIODevice::WriteOnly);
        EventListModel reader(aggregator.get(), cachePath);
        reader.data().at(0).serialize(stream);
        reader.data().at(1).serialize(stream);
    }
    // Also shows that the records begin at the first byte of the file, so the length of twoRecords
    // is the offset of the third.
    ASSERT_TRUE(whole.startsWith(twoRecords));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray corruptThird = whole;
    corruptThird[twoRecords.size() + 4] = '\x7f'; // inside the third record's marker
    const std::vector<Case> cases{
        {"cut short inside the last record", whole.left(whole.size() - 3)},
        {"cut short after one byte of it", whole.left(twoRecords.size() + 1)},
        {"third record corrupt", corruptThird},
    };
    for (const Case& c : cases) {
        // The inner block closes the file, so the damaged bytes are written out before open()
        // loads them.
        SCOPED_TRACE(c.name);
        {
            QFile file(cachePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        open();
        EXPECT_EQ(model->rowCount(), 2);
        EXPECT_EQ(cacheBytes(), c.bytes) << "loading leaves the file as it is";
        // The first change after a damaged load. Were it appended behind the damage, the reload
        // below would stop at two records and not reach time stamp 400.
        deliver({{1, 3, 2, "A", 400, 4}});
        ASSERT_EQ(model->rowCount(), 3);
        const QByteArray rewritten = cacheBytes();
        EXPECT_TRUE(rewritten.startsWith(twoRecords)) << "the whole records, then the new event";
        EventListModel reloaded(aggregator.get(), cachePath);
        ASSERT_EQ(reloaded.rowCount(), 3);
        EXPECT_EQ(reloaded.data().last().timeStamp, 400u);
        model.reset();
        tester.reset();
    }
}

/** A record of adapter `serial` with time stamp `stamp`, as the log stores it. */
Models::EventRecord storedEvent(const QString& serial, quint64 stamp)
{
    Models::EventRecord record;
    record.adapterID = 0;
    record.adapterSN = serial;
    record.evtClass = EnumTypes::EvtClassType::EvtClass_VD;
    record.code = 3;
    record.deviceID = 2;
    record.evtSeverity = EnumTypes::EvtSeverityType::EvtSeverity_Info;
    record.timeStamp = stamp;
    record.adapterDescription = QStringLiteral("Dodvane");
    return record;
}

// Loading stops at the damage, so nothing behind it is ever read again: when the cache was not
// written anew at once, the next store must do it rather than append new events behind the damage.
TEST_F(EventLog, AfterDamageTheNextStoreWritesTheCacheAnew)
{
    const QString a = QStringLiteral("A");
    // EventCache is used directly here, so that what store() does is seen without a log that might
    // rewrite the file on its own.
    ASSERT_TRUE(Models::EventCache(cachePath).save({storedEvent(a, 100), storedEvent(a, 200), storedEvent(a, 300)}));
    const QByteArray whole = cacheBytes();
    {
        QFile file(cachePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(whole.left(whole.size() - 3));
    }
    Models::EventCache cache(cachePath);
    QVector<Models::EventRecord> kept;
    // A damaged file is reported as such and still yields its whole records: cutting three bytes
    // off the third leaves two.
    ASSERT_EQ(cache.load(kept), Models::EventCache::LoadResult::Damaged);
    ASSERT_EQ(kept.size(), 2);

    kept.append(storedEvent(a, 400));
    // The 1 stands for the one record appended to `kept`. The same object that met the damage is
    // asked to store, since it has to write the full list of three instead of adding that record
    // at the end.
    ASSERT_TRUE(cache.store(kept, 1));
    QVector<Models::EventRecord> reread;
    // Complete means the remains of the cut record are gone; the three records are the two kept
    // and the new one.
    EXPECT_EQ(Models::EventCache(cachePath).load(reread), Models::EventCache::LoadResult::Complete);
    ASSERT_EQ(reread.size(), 3);
    EXPECT_EQ(reread.last().timeStamp, 400u) << "the new event is read back";
}

// The log has no bound of its own: 200,000 stored events load whole, oldest first, and the file
// stays as it was.
TEST_F(EventLog, ALargeCacheLoadsWhole)
{
    constexpr int Stored = 200000;
    QVector<Models::EventRecord> stored;
    stored.reserve(Stored);
    for (int i = 0; i < Stored; ++i) {
        // One record in four goes to B, which makes 50,000 for B and 150,000 for A. The stamps
        // rise by one from 1000000, so checking the first and last row shows that neither end was
        // cut and the order held.
        stored.append(storedEvent(i % 4 == 0 ? QStringLiteral("B") : QStringLiteral("A"), 1000000u + i));
    }
    ASSERT_TRUE(Models::EventCache(cachePath).save(stored));
    const QByteArray before = cacheBytes();
    open();
    ASSERT_EQ(model->rowCount(), Stored);
    EXPECT_EQ(model->eventCountByAdapter("A"), Stored / 4 * 3);
    EXPECT_EQ(model->eventCountByAdapter("B"), Stored / 4);
    EXPECT_EQ(model->data().first().timeStamp, 1000000u);
    EXPECT_EQ(model->data().last().timeStamp, 1000000u + Stored - 1);
    EXPECT_EQ(cacheBytes(), before);
}

// However many events a device has, a new one drops none of them: it is appended to the log and
// to the file, which loads to the same log.
TEST_F(EventLog, ANewEventDropsNoOlderOne)
{
    constexpr int Stored = 10000;
    QVector<Models::EventRecord> stored;
    for (int i = 0; i < Stored; ++i) {
        stored.append(storedEvent(QStringLiteral("A"), 1000u + i));
    }
    // B's event is older than those around it but stands at row 1. It would be an early victim of
    // trimming by age, and finding it at row 1 after the reload shows that loading does not sort
    // by time.
    stored.insert(1, storedEvent(QStringLiteral("B"), 50));
    ASSERT_TRUE(Models::EventCache(cachePath).save(stored));
    const QByteArray before = cacheBytes();
    open();
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // Stamp 999999 lies beyond the highest stored one, 10999, so the event is no repeat.
    deliver({{1, 3, 2, "A", 999999, 1}});
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(model->eventCountByAdapter("A"), Stored + 1);
    EXPECT_EQ(model->eventCountByAdapter("B"), 1);
    EXPECT_EQ(model->data().first().timeStamp, 1000u);
    EXPECT_EQ(model->data().last().timeStamp, 999999u);
    EXPECT_TRUE(cacheBytes().startsWith(before)) << "appended";

    EventListModel reloaded(aggregator.get(), cachePath);
    ASSERT_EQ(reloaded.rowCount(), model->rowCount()) << "the appended file loads to the same log";
    EXPECT_EQ(reloaded.data().at(1).adapterSN, "B");
    EXPECT_EQ(reloaded.data().last().timeStamp, 999999u);
}

// A removal writes the file anew with the log; new events are appended to that file.
TEST_F(EventLog, ARemovalWritesTheCacheAnewAndNewEventsFollowIt)
{
    open();
    deliver({{1, 3, 2, "A", 100, 1}, {1, 3, 2, "A", 200, 2}, {1, 3, 2, "A", 300, 3}});
    // Leaves the event of time 300 in a newly written file. The next delivery must add to the file
    // that now holds the name, or the reload would miss time 400.
    ASSERT_TRUE(model->remove(0, 2));
    deliver({{1, 3, 2, "A", 400, 4}});
    EventListModel reloaded(aggregator.get(), cachePath);
    ASSERT_EQ(reloaded.rowCount(), 2);
    EXPECT_EQ(reloaded.data().first().timeStamp, 300u);
    EXPECT_EQ(reloaded.data().last().timeStamp, 400u);
}

TEST_F(EventLog, AMissingOrUnreadableCacheGivesAnEmptyLog)
{
    open();
    EXPECT_EQ(model->rowCount(), 0);
    // No event was kept so far, so nothing has been written and the name is free for a folder. A
    // folder can be opened neither for reading nor for writing as a file.
    ASSERT_TRUE(QDir().mkpath(cachePath)); // a folder where the file should be
    bridgeclienttest::MessageCapture messages;
    EventListModel blocked(aggregator.get(), cachePath);
    // `blocked` was made after the last announcement and follows the aggregator from its
    // construction on. Without this call it would have no current device and would drop the event
    // below.
    aggregator->setCurrentAdapterItemPtr(adapters->currentItemPtr());
    EXPECT_EQ(blocked.rowCount(), 0);
    blocked.processRAWEvents({eventText({1, 3, 2, "A", 100, 1})}, false);
    EXPECT_EQ(blocked.rowCount(), 1) << "the log works from memory";
    EXPECT_TRUE(messages.warnings.contains("Couldn't open file for writing."))
        << messages.warnings.join('|').toStdString();
}

// What stands under the log's name and is no file of the log's own gives way to a new log: a FIFO
// (which must not hold the start: with no one writing, a blocking open would wait forever) and a
// link, whose target stays as it was.
TEST_F(EventLog, WhatStandsUnderTheCachesNameThatIsNoFileGivesWayToANewLog)
{
    // Wanted for its devices and the current item. The log it opens receives no events in this
    // test, so it does not write to the name the cases take over.
    open();
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere.dat"));
    struct Case {
        const char* what;
        std::function<bool()> plant;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(cachePath).constData(), 0600) == 0; }},
        {"a link to a file elsewhere",
         [&] {
             // The target is closed before the link is made, so its nine bytes are on file by the
             // time a log opens the name.
             QFile target(elsewhere);
             return target.open(QIODevice::WriteOnly) && target.write("not a log") == 9 &&
                    (target.close(), QFile::link(elsewhere, cachePath));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the round before left under the name; on the first round there is nothing to
        // remove.
        QFile::remove(cachePath);
        ASSERT_TRUE(c.plant());
        // Should the log's opener block on the FIFO, the watch lets it go and the case fails.
        std::unique_ptr<EventListModel> reopened;
        EXPECT_TRUE(tw::test::endsWithoutWaitingOn(QFile::encodeName(cachePath).toStdString(), [&] {
            reopened = std::make_unique<EventListModel>(aggregator.get(), cachePath);
        })) << "the log's opener waited for a writer";
        // The reopened log needs the announcement after its construction, or the event below would
        // not be kept.
        aggregator->setCurrentAdapterItemPtr(adapters->currentItemPtr());
        EXPECT_EQ(reopened->rowCount(), 0);
        reopened->processRAWEvents({eventText({1, 3, 2, "A", 100, 1})}, false);
        struct stat info {};
        // lstat looks at the name itself and does not follow a link. With stat, a link still in
        // place would pass as the regular file it points to.
        ASSERT_EQ(::lstat(QFile::encodeName(cachePath).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(EventListModel(aggregator.get(), cachePath).rowCount(), 1);
    }
    // Had the log written through the link, its record would be in this file instead of the
    // original text.
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("not a log"));
}

// The log's file replaced by a FIFO while the program runs (in a folder others could write): the
// next event's write neither waits for a reader nor is lost from the log.
TEST_F(EventLog, AFifoPutUnderTheCachesNameWhileItRunsHoldsNoWrite)
{
    open();
    deliver({{1, 3, 2, "A", 100, 1}});
    // Makes sure the first event had reached the file before that file is taken away.
    ASSERT_EQ(EventListModel(aggregator.get(), cachePath).rowCount(), 1);
    ASSERT_TRUE(QFile::remove(cachePath));
    ASSERT_EQ(::mkfifo(QFile::encodeName(cachePath).constData(), 0600), 0);

    EXPECT_TRUE(tw::test::endsWithoutWaitingOn(QFile::encodeName(cachePath).toStdString(), [&] {
        deliver({{2, 0, 2, "A", 300, 3}});
    })) << "the event's write waited on the FIFO";
    EXPECT_EQ(model->rowCount(), 2);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(cachePath).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "a new log takes the name";
    // The file with the first event was deleted, so finding both here means the new file was
    // written from the whole log in memory, not just with the latest event.
    EXPECT_EQ(EventListModel(aggregator.get(), cachePath).rowCount(), 2);
}

// A log that cannot be made the user's own this time (an earlier version's, on a full disk; or his
// own that he may not read) stays under its name as it was: what can be read of it is the log of
// this run, new events live in memory, and the next start carries it over whole.
TEST_F(EventLog, ACacheThatCannotBeCopiedIsReadAndNeverReplacedInThatRun)
{
    // Giving files to another user and taking on that identity both need root, so the test is
    // skipped for ordinary users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file and the user's identity need the administrator's rights (CI runs as root)";
    constexpr uid_t user = 4242;
    // The temporary folder is made for its creator alone. The other user has to reach it and, as
    // its owner, be able to create and rename files in it; otherwise a refusal below could come
    // from the folder and not from the log file.
    tw::test::letUsersPassTo(folder.path().toStdString());
    ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), user, user), 0);
    const std::string path = QFile::encodeName(cachePath).toStdString();
    QVector<Models::EventRecord> history(3);
    for (int i = 0; i < history.size(); ++i) {
        history[i].adapterSN = QStringLiteral("A");
        history[i].code = 1;
        history[i].deviceID = i + 1;
        history[i].timeStamp = 1500000000u + static_cast<quint64>(i);
    }
    ASSERT_TRUE(Models::EventCache(cachePath).save(history));
    const QByteArray written = cacheBytes();
    // A copy of the last record moved 100 seconds on, to 1500000102, so it differs from the three
    // in the history.
    Models::EventRecord added = history.last();
    added.timeStamp += 100;
    // The two ways to fail differ in what can still be read. The first file belongs to root but is
    // readable by everyone, so its three events load although the copy fails. The second belongs
    // to the user but has no permission bits, so nothing loads.
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
        rlim_t fileSizeLimit; // 0: none
        int read;
    } cases[] = {
        {"an earlier version's log on a full disk", 0, 0666, 100, 3},
        {"the user's own log that he may not read", user, 0000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile file(cachePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(written), written.size());
        }
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        ASSERT_TRUE(tw::test::asRealUser(user, [&] {
            // One cache object does the loading and the storing, because the refusal to write
            // depends on how its load went.
            Models::EventCache cache(cachePath);
            QVector<Models::EventRecord> loaded;
            if (c.fileSizeLimit != 0) {
                // The limit object lives for the load alone. Its scope has ended when store() and
                // save() are tried, so their refusal comes from what the cache remembers of the
                // load.
                const tw::test::FileSizeLimit full(c.fileSizeLimit);
                ASSERT_TRUE(full.set());
                cache.load(loaded);
            } else {
                cache.load(loaded);
            }
            EXPECT_EQ(loaded.size(), c.read);
            loaded.append(added);
            EXPECT_FALSE(cache.store(loaded, 1));
            EXPECT_FALSE(cache.save(loaded));
        }));
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        // Same inode, owner and mode: the file was neither replaced by a copy nor given other
        // permissions, and the bytes are compared further down.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(cacheBytes(), written);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"events.dat"}) << "no copy left beside it";
    }

    // At the next start the earlier version's log is carried over whole.
    ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_TRUE(tw::test::asRealUser(user, [&] {
        Models::EventCache cache(cachePath);
        QVector<Models::EventRecord> loaded;
        EXPECT_EQ(cache.load(loaded), Models::EventCache::LoadResult::Complete);
        EXPECT_EQ(loaded.size(), 3);
        loaded.append(added);
        EXPECT_TRUE(cache.store(loaded, 1));
    }));
    struct stat carried {};
    ASSERT_EQ(::lstat(path.c_str(), &carried), 0);
    // The file belonged to root before the load. Now it is the user's, so his own copy has taken
    // the name.
    EXPECT_EQ(carried.st_uid, user);
    QVector<Models::EventRecord> all;
    Models::EventCache(cachePath).load(all);
    // The three events of the history and the one stored after them.
    EXPECT_EQ(all.size(), 4);
}

TEST_F(EventLog, DataAnswersRolesByNameAndTheFilterRoles)
{
    open();
    deliver({{1, 3, 5, "A", 100, 7}});
    const QModelIndex first = model->index(0, 0);
    // The role numbers are fixed here along with their names. They start one above Qt::UserRole,
    // which is 256, so a role inserted in the middle would shift the later ones and show up in
    // these checks.
    EXPECT_EQ(model->roleNames().value(257), "adapterID");
    EXPECT_EQ(model->roleNames().value(270), "timeStamp");
    EXPECT_EQ(model->roleNames().value(271), "adapterDescription");
    EXPECT_EQ(model->roleNames().value(275), "dateTimeElapsedString");
    EXPECT_EQ(model->data(first, model->roleForName("id")).toInt(), 7);
    // Severity 5 in the event's text has to come out as EvtSeverity_Major, as a typed value and
    // not a bare number.
    EXPECT_EQ(model->data(first, EventListModel::Role_AdapterSN).toString(), "A");
    EXPECT_EQ(model->data(first, EventListModel::Role_EvtSeverity).value<EnumTypes::EvtSeverityType>(),
              EnumTypes::EvtSeverityType::EvtSeverity_Major);
    EXPECT_EQ(model->data(first, EventListModel::Role_DateTime).toDateTime(), model->data().at(0).dateTime());
    bridgeclienttest::MessageCapture messages;
    // Row 1 does not exist in a log of one event, and 999 is no role of the model. Both give an
    // invalid QVariant and one critical message apiece.
    EXPECT_FALSE(model->data(model->index(1, 0), 257).isValid());
    EXPECT_FALSE(model->data(first, 999).isValid());
    EXPECT_EQ(messages.criticals.size(), 2);
}

TEST_F(EventLog, OwnsOneNotificationSenderThatGoesWithTheLog)
{
    // Stored before open(), because the sender takes the flag when it is made.
    QSettings().setValue(QStringLiteral("email/enabled"), true);
    open(false);
    // A QPointer turns null when its object is destroyed, so it can witness the sender's end
    // without keeping it alive.
    QPointer<MailNotificationSender> sender = model->notificationSender();
    ASSERT_FALSE(sender.isNull());
    EXPECT_EQ(model->notificationSender(), sender.data()) << "one sender, handed out every time";
    // A QObject parent would delete its child as well, and the sender would then have two owners.
    EXPECT_EQ(sender->parent(), nullptr) << "the log's shared pointer alone owns it";
    EXPECT_TRUE(sender->isEnabled()) << "made with the stored flag";

    tester.reset();
    model.reset();
    EXPECT_TRUE(sender.isNull());
    // Removes the whole group, so that later tests do not start with mail switched on.
    QSettings().remove(QStringLiteral("email"));
}

} // namespace
