// The proxies in front of the event log: one device's events filtered by severity and sorted, the
// last N of them kept current as events arrive, the export of what is shown, and the row window.

#include "EventTexts.h"
#include "FakeAdapterFamily.h"
#include "ActingAsUser.h"
#include "BridgeFacadeMaker.h"
#include "MessageCapture.h"

#include <models/AdapterListModel.h>
#include <models/EventCache.h>
#include <models/EventLastNthProxyModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventListModel.h>
#include <models/EventSortingProxyModel.h>
#include <models/LanguageListModel.h>
#include <models/LimitedProxyModel.h>

#include <bridgeclient/Bridge.h>
#include <sim/World.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>

using Models::AdapterListModel;
using Models::EventListModel;
using ProxyModels::EventLastNthProxyModel;
using ProxyModels::EventSortingProxyModel;
using namespace modelstest;

namespace {

// Puts a real event log and adapter list on top of a fake bridge family with two devices, A and B.
// The log holds a pointer to the aggregator, and the fake reads the shared state when it is asked,
// so a test can change the state after the family is installed.
class EventViews : public ::testing::Test {
protected:
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();
    std::unique_ptr<AdapterListModel> adapters;
    ProxyModels::CurrentItemsAggregator aggregator;
    std::unique_ptr<EventListModel> events;
    QTemporaryDir folder;

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
        // The fake family has to be in place before the adapter list is fetched, because fetchAll
        // is answered from state->adapters.
        adapters = std::make_unique<AdapterListModel>(nullptr, nullptr);
        state->adapters = {adapter("A", 4), adapter("B", 130)};
        ASSERT_TRUE(adapters->fetchAll());
        events = std::make_unique<EventListModel>(&aggregator, folder.filePath("events.dat"));
        aggregator.setCurrentAdapterItemPtr(adapters->currentItemPtr());
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process, so a test that switches it would
        // otherwise change how later tests format dates.
        QLocale::setDefault(QLocale::c());
        // The log goes first, while the aggregator it points to still exists, then the adapter
        // list, and the bridge only after the models that were built over it.
        events.reset();
        adapters.reset();
        Bridge::destroy();
        // The maker installed in SetUp captured this test's state; an empty one takes its place so
        // that the next test starts without it.
        BridgeFacadeMaker::install({});
    }
    // Hands the events to the log as one batch and in the given order. The call is direct, with no
    // queued connection between, so tests look at the rows as soon as it returns.
    void deliver(std::initializer_list<EventSpec> specs)
    {
        QStringList texts;
        for (const EventSpec& e : specs) {
            texts << eventText(e);
        }
        events->processRAWEvents(texts, false);
    }
    // Reads the ids in the order the proxy shows them. The role number is looked up by its name,
    // so the same helper serves the sorted page and the last-N view.
    static QStringList ids(const QAbstractItemModel& proxy)
    {
        QStringList result;
        const int idRole = proxy.roleNames().key("id");
        for (int row = 0; row < proxy.rowCount(); ++row) {
            result << proxy.index(row, 0).data(idRole).toString();
        }
        return result;
    }
    // Creates a file with an exact owner and mode. The mode is set by chmod after writing because
    // the process's umask would narrow the one given at creation. A failed ASSERT here leaves only
    // this helper, not the calling test.
    static void writeFileAs(const QString& path, const QByteArray& content, uint32_t owner, mode_t mode)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }
    // A file that can't be opened reads as "<missing>", which keeps it apart from an empty file in
    // comparisons.
    QString readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }
};

TEST_F(EventViews, OneDeviceNewestFirstThenByTheChosenSort)
{
    // Device events whose sources sort differently from their times.
    deliver({{1, 3, 2, "A", 300, 1}, {2, 0, 2, "A", 100, 2}, {0, 0, 2, "B", 200, 3}, {12, 0, 2, "A", 200, 4}});
    // A's ids 1, 2 and 4 have times 300, 100 and 200, so newest first gives 1, 4, 2 and ascending
    // gives 2, 4, 1. B's id 3, at 200, must not appear in either.
    EventSortingProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(events.get());
    EXPECT_EQ(proxy.rowCount(), 0) << "no device chosen: nothing shown";
    proxy.setAdapterSN("A");
    EXPECT_EQ(proxy.sortRoleName(), "dateTime");
    EXPECT_EQ(ids(proxy), (QStringList{"1", "4", "2"})) << "newest first";

    // The date is already the sort role here, and the call turns newest first into ascending. The
    // later steps build on that order: sorting by source and going back to dateTime both keep it.
    proxy.sortByEventDate();
    EXPECT_EQ(proxy.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(ids(proxy), (QStringList{"2", "4", "1"}));

    proxy.sortByEventSource();
    EXPECT_EQ(proxy.sortRoleName(), "source");
    EXPECT_EQ(proxy.sortOrder(), Qt::AscendingOrder) << "a new sort keeps the order";
    QStringList sources;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        sources << proxy.get(row, "source").toString();
    }
    // Comparing with a sorted copy checks the order without fixing the source texts themselves in
    // the test.
    QStringList sorted = sources;
    sorted.sort();
    EXPECT_EQ(sources, sorted);

    proxy.setSortRoleName("dateTime");
    EXPECT_EQ(ids(proxy), (QStringList{"2", "4", "1"}));
}

TEST_F(EventViews, EqualDatesAreOrderedByIdThenSeverity)
{
    // Date 50 puts id 1 first. The three events at date 100 go by id, 5, 5, 9, and the two with id
    // 5 are told apart by severity, 2 before 3. Arrival order alone would not give this result.
    deliver({{1, 3, 4, "A", 100, 9}, {1, 3, 2, "A", 100, 5}, {1, 3, 3, "A", 100, 5}, {1, 3, 2, "A", 50, 1}});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(events.get());
    proxy.setAdapterSN("A");
    proxy.sortByEventDate(); // ascending
    QStringList order;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        order << QStringLiteral("%1/%2").arg(proxy.get(row, "id").toInt()).arg(proxy.get(row, "evtSeverity").toInt());
    }
    EXPECT_EQ(order, (QStringList{"1/2", "5/2", "5/3", "9/4"}));
}

TEST_F(EventViews, SeverityClassesFilterIndependently)
{
    // Unknown 0, info 2, warning 3, minor 4, fatal 7.
    deliver(
        {{1, 3, 0, "A", 1, 1}, {1, 3, 2, "A", 2, 2}, {1, 3, 3, "A", 3, 3}, {1, 3, 4, "A", 4, 4}, {1, 3, 7, "A", 5, 5}});
    struct Case {
        bool info, warning, critical;
        QStringList shown;
    };
    // Unknown severity goes with info: switching info off hides ids 1 and 2 together. Critical
    // covers both minor and fatal, so switching it off hides 4 and 5, while the warning switch
    // affects id 3 alone.
    const std::vector<Case> cases{
        {true, true, true, {"1", "2", "3", "4", "5"}},
        {true, false, true, {"1", "2", "4", "5"}},
        {false, true, true, {"3", "4", "5"}},
        {true, true, false, {"1", "2", "3"}},
        {false, false, false, {}},
    };
    EventSortingProxyModel proxy;
    proxy.setSourceModel(events.get());
    proxy.setAdapterSN("A");
    proxy.sortByEventDate();
    // One proxy runs through the cases, so each case sets all three switches and nothing is left
    // over from the one before.
    for (const Case& c : cases) {
        proxy.setInfoSeverityFilter(c.info);
        proxy.setWarningSeverityFilter(c.warning);
        proxy.setCriticalSeverityFilter(c.critical);
        EXPECT_EQ(ids(proxy), c.shown) << c.info << c.warning << c.critical;
    }
}

TEST_F(EventViews, LastNKeepsTheNewestAsEventsArrive)
{
    // 25 events of A with B's in between; times run backwards so arrival, not time, decides.
    for (int i = 0; i < 25; ++i) {
        // A's ids run from 100 to 124 while their times fall from 1000 to 976. A view that chose
        // by time would keep 100 to 109 instead of the ten that arrived last. B's events lie
        // between them and must not use up places in A's window.
        deliver({{1, 3, 2, "A", static_cast<unsigned long long>(1000 - i), 100 + i}, {1, 3, 2, "B", 5000, 500 + i}});
    }
    EventLastNthProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(events.get());
    proxy.setAdapterSN("A");
    // No count has been set yet, so this also fixes the default window of ten: ids 115 to 124.
    QStringList expected;
    for (int i = 15; i < 25; ++i) {
        expected << QString::number(100 + i);
    }
    QStringList shown = ids(proxy);
    // The view shows its rows by date, so the ids are sorted before comparing. Sorting them as
    // text works because they all have three digits.
    shown.sort();
    EXPECT_EQ(shown, expected);

    // Time 1 makes this the oldest event by date but the latest by arrival, so it has to enter the
    // window and push out 115.
    deliver({{1, 3, 2, "A", 1, 200}});
    shown = ids(proxy);
    EXPECT_EQ(shown.size(), 10);
    EXPECT_TRUE(shown.contains("200"));
    EXPECT_FALSE(shown.contains("115")) << "the oldest of the ten dropped out";

    QSignalSpy count(&proxy, &EventLastNthProxyModel::lastNthCountChanged);
    proxy.setLastNthCount(3);
    EXPECT_EQ(count.size(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 3);
    EXPECT_EQ(proxy.rowCount(), 3);
    // With a count of three the window holds 200, 124 and 123. Taking 200 out of the log brings
    // 122 back in, so the view has to fetch a row it had let go and not just shrink to two.
    events->remove(events->rowCount() - 1); // the newest
    EXPECT_EQ(proxy.rowCount(), 3) << "the window moved back by one";
    EXPECT_TRUE(ids(proxy).contains("122"));

    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    proxy.updateElapsedTime();
    ASSERT_EQ(changed.size(), 1);
    // The third signal argument lists the changed roles. Only the elapsed time may be named, so
    // that views need not read the other texts again on each tick.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{proxy.roleForName("dateTimeElapsedString")});
}

// What a view tells its own views while it follows the log: each change checked as it comes.
struct WatchedView {
    // The tester and the spies attach here, so whatever the view signalled while it was being set
    // up is not recorded. Build this only after the source, the device and the count are set.
    explicit WatchedView(EventSortingProxyModel& view)
        : view(view), tester(&view, QAbstractItemModelTester::FailureReportingMode::Fatal),
          inserted(&view, &QAbstractItemModel::rowsInserted), removed(&view, &QAbstractItemModel::rowsRemoved),
          reset(&view, &QAbstractItemModel::modelReset), layout(&view, &QAbstractItemModel::layoutChanged)
    {
    }
    // Forgets what was recorded so that the next step counts its own signals only. The tester
    // stays attached and goes on checking.
    void clear()
    {
        inserted.clear();
        removed.clear();
        reset.clear();
        layout.clear();
    }
    // Held by reference: the view must outlive this object.
    EventSortingProxyModel& view;
    QAbstractItemModelTester tester;
    QSignalSpy inserted, removed, reset, layout;
};

// A new event is filed where it belongs and the rows that leave or enter the last N go one by one:
// the views say so row by row, never by redoing their whole layout, and show what views made
// afresh from the log show.
TEST_F(EventViews, ViewsFollowEachChangeOfTheLogRowByRow)
{
    // Arrival order 1, 2, 3, 4 for A with times that sort otherwise; one event of B.
    deliver({{1, 3, 2, "A", 100, 1},
             {1, 3, 2, "A", 300, 2},
             {1, 3, 2, "A", 50, 3},
             {1, 3, 2, "A", 400, 4},
             {1, 3, 2, "B", 250, 5}});
    EventSortingProxyModel page;
    page.setSourceModel(events.get());
    page.setAdapterSN("A");
    EventLastNthProxyModel bell;
    bell.setSourceModel(events.get());
    bell.setLastNthCount(3);
    bell.setAdapterSN("A");
    WatchedView watchedPage(page);
    WatchedView watchedBell(bell);
    ASSERT_EQ(ids(page), (QStringList{"4", "2", "1", "3"}));
    // The bell picks by arrival and shows by date. A's last three arrivals are 2, 3 and 4, with
    // times 300, 50 and 400, which gives 4, 2, 3. Id 1 is left out although it is newer by date
    // than 3.
    ASSERT_EQ(ids(bell), (QStringList{"4", "2", "3"}));

    // Looks the row up by id at the moment of the call, since earlier steps shift the rows. It
    // removes through the page, which passes the removal on to the log that both views follow.
    const auto removeShown = [&](const QString& id) { ASSERT_TRUE(page.remove(ids(page).indexOf(id))); };
    struct Step {
        const char* what;
        std::function<void()> change;
        QStringList page, bell;
        int pageInsertedAt; // -1: nothing inserted
        // These count signals, not rows. A row that leaves the bell while another enters shows up
        // as one removal and one insertion.
        int pageRemoved, bellInserted, bellRemoved;
    };
    // The steps build on one another, so their order can't be changed freely. Removing 4 leaves 1,
    // 2, 3, 6, 8 in arrival order, so 3 returns to the bell. Removing 1 afterwards touches the
    // page alone, as the bell already holds 6, 3 and 8.
    const std::vector<Step> steps = {
        {"an event of A that sorts into the middle",
         [&] {
             // Time 200 falls between 300 and 100, hence row 2 of the page. By arrival the last
             // three are now 3, 4 and 6, so 2 leaves the bell.
             deliver({{1, 3, 2, "A", 200, 6}});
         },
         {"4", "2", "6", "1", "3"},
         {"4", "6", "3"},
         2,
         0,
         1,
         1},
        {"an event of another device",
         [&] {
             // Both views are bound to A, so B's event must pass without a single row signal, even
             // though it is the newest in the log.
             deliver({{1, 3, 2, "B", 500, 7}});
         },
         {"4", "2", "6", "1", "3"},
         {"4", "6", "3"},
         -1,
         0,
         0,
         0},
        {"an event of A older than every other",
         [&] {
             // Time 10 puts it at the end of the page, row 5, yet it is the latest arrival, so it
             // enters the bell and 3 drops out.
             deliver({{1, 3, 2, "A", 10, 8}});
         },
         {"4", "2", "6", "1", "3", "8"},
         {"4", "6", "8"},
         5,
         0,
         1,
         1},
        {"the newest event removed: an earlier one is among the last three again",
         [&] { removeShown("4"); },
         {"2", "6", "1", "3", "8"},
         {"6", "3", "8"},
         -1,
         1,
         1,
         1},
        {"an event outside the last three removed",
         [&] { removeShown("1"); },
         {"2", "6", "3", "8"},
         {"6", "3", "8"},
         -1,
         1,
         0,
         0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        watchedPage.clear();
        watchedBell.clear();
        step.change();
        EXPECT_EQ(ids(page), step.page);
        EXPECT_EQ(ids(bell), step.bell);
        // Checked with ASSERT because the next lines read the first recorded signal, which must
        // exist. Its second argument is the first inserted row.
        ASSERT_EQ(watchedPage.inserted.count(), step.pageInsertedAt < 0 ? 0 : 1);
        if (step.pageInsertedAt >= 0) {
            EXPECT_EQ(watchedPage.inserted.at(0).at(1).toInt(), step.pageInsertedAt);
        }
        EXPECT_EQ(watchedPage.removed.count(), step.pageRemoved);
        EXPECT_EQ(watchedBell.inserted.count(), step.bellInserted);
        EXPECT_EQ(watchedBell.removed.count(), step.bellRemoved);
        for (const WatchedView* watched : {&watchedPage, &watchedBell}) {
            EXPECT_EQ(watched->layout.count(), 0) << "no view redone";
            EXPECT_EQ(watched->reset.count(), 0);
        }
        // Views made now know nothing of the earlier steps. If the followed views had drifted from
        // the log through a wrongly handled change, they would differ from these.
        EventSortingProxyModel freshPage;
        freshPage.setSourceModel(events.get());
        freshPage.setAdapterSN("A");
        EventLastNthProxyModel freshBell;
        freshBell.setSourceModel(events.get());
        freshBell.setLastNthCount(3);
        freshBell.setAdapterSN("A");
        EXPECT_EQ(ids(page), ids(freshPage));
        EXPECT_EQ(ids(bell), ids(freshBell));
    }
}

// Over a long log a new event of the device is one row more on the page, on top, and the bell's
// ten newest take it in and let their oldest go; neither view is redone.
TEST_F(EventViews, ViewsFollowALongLog)
{
    QVector<Models::EventRecord> stored;
    // Many of A, a few of B among them.
    for (int i = 0; i < 10020; ++i) {
        Models::EventRecord record;
        record.adapterID = 0;
        // B gets i = 500, 1500 and so on up to 9500, ten records in all, which leaves 10010 of the
        // 10020 for A.
        record.adapterSN = QString::fromLatin1(i % 1000 == 500 ? "B" : "A");
        record.evtClass = EnumTypes::EvtClassType::EvtClass_VD;
        record.code = 3;
        record.deviceID = 2;
        record.evtSeverity = EnumTypes::EvtSeverityType::EvtSeverity_Info;
        // One second apart and rising, so here arrival and date agree on which events are newest.
        record.timeStamp = 1700000000u + static_cast<quint32>(i);
        record.id = i;
        stored.append(record);
    }
    ASSERT_TRUE(Models::EventCache(folder.filePath("full.dat")).save(stored));
    // The log takes its rows from the cache file, so the file has to be saved before the log is
    // built.
    EventListModel log(&aggregator, folder.filePath("full.dat"));
    aggregator.setCurrentAdapterItemPtr(adapters->currentItemPtr());
    const int kept = log.eventCountByAdapter("A");
    ASSERT_EQ(kept, 10010);
    EventSortingProxyModel page;
    page.setSourceModel(&log);
    page.setAdapterSN("A");
    EventLastNthProxyModel bell;
    bell.setSourceModel(&log);
    bell.setAdapterSN("A");
    // Remembered so that the check below can tell that the new event did not push the oldest row
    // out of the page.
    const QString oldest = ids(page).last();
    WatchedView watchedPage(page);
    WatchedView watchedBell(bell);

    // The stored times end at 1700010019, so 1800000000 is later than them all and the event
    // belongs in row 0 of both views.
    log.processRAWEvents({eventText({1, 3, 2, "A", 1800000000, 777777})}, false);
    ASSERT_EQ(log.eventCountByAdapter("A"), kept + 1);
    EXPECT_EQ(page.rowCount(), kept + 1);
    EXPECT_EQ(page.get(0, "id").toString(), "777777");
    EXPECT_EQ(ids(page).last(), oldest);
    EXPECT_EQ(watchedPage.inserted.count(), 1);
    EXPECT_EQ(watchedPage.removed.count(), 0);
    EXPECT_EQ(ids(bell).size(), 10);
    EXPECT_EQ(ids(bell).first(), "777777");
    EXPECT_EQ(watchedBell.inserted.count(), 1);
    EXPECT_EQ(watchedBell.removed.count(), 1);
    for (const WatchedView* watched : {&watchedPage, &watchedBell}) {
        EXPECT_EQ(watched->layout.count() + watched->reset.count(), 0) << "no view redone";
    }
    EventLastNthProxyModel freshBell;
    freshBell.setSourceModel(&log);
    freshBell.setAdapterSN("A");
    EXPECT_EQ(ids(bell), ids(freshBell));
}

TEST_F(EventViews, RemovalAndClearingGoThroughTheLog)
{
    deliver({{1, 3, 2, "A", 1, 1}, {1, 3, 2, "B", 2, 2}, {1, 3, 2, "A", 3, 3}});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(events.get());
    proxy.setAdapterSN("A");
    EXPECT_EQ(ids(proxy), (QStringList{"3", "1"}));
    // Row 0 is a row of the view, showing id 3, which is the third event in the log. The view has
    // to translate it before removing, and the log then still holds id 1 and B's id 2.
    EXPECT_TRUE(proxy.remove(0)); // the newest shown
    EXPECT_EQ(ids(proxy), QStringList{"1"});
    EXPECT_EQ(events->rowCount(), 2);
    proxy.clearAll();
    EXPECT_EQ(events->rowCount(), 1) << "B's event stays";
}

TEST_F(EventViews, ExportWritesTheShownRowsInTheInterfaceLanguagesFormat)
{
    // The first two times are noon UTC on 15 and 16 January 2026. Noon keeps both in January
    // whatever the local time zone, which the check for "Januar 2026" relies on.
    deliver({{1, 3, 2, "A", 1768478400, 1}, {1, 3, 2, "A", 1768564800, 2}, {1, 3, 2, "B", 1768564800, 3}});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(events.get());
    proxy.setAdapterSN("A");
    const auto line = [&](int row, const QString& format) {
        // Constructed inside the lambda so that it picks up the default locale in force at the
        // call; one made outside would keep the earlier language.
        const QLocale locale;
        return locale.toString(proxy.get(row, "dateTime").toDateTime(), format) + ",\t" +
               proxy.get(row, "description").toString();
    };

    QLocale::setDefault(QLocale("de_DE"));
    const QString path = folder.filePath("log.txt");
    ASSERT_TRUE(proxy.downloadLog(path));
    EXPECT_EQ(readFile(path), line(0, "d MMMM yyyy HH:mm") + "\n" + line(1, "d MMMM yyyy HH:mm"));
    EXPECT_TRUE(readFile(path).contains("Januar 2026"));

    QLocale::setDefault(QLocale("ja_JP"));
    // The same path is used again, so this also checks that an export replaces the earlier one
    // instead of adding to it, and that a file URL works like a plain path.
    ASSERT_TRUE(proxy.downloadLog(QUrl::fromLocalFile(path)));
    EXPECT_EQ(readFile(path), line(0, QString::fromUtf8("yyyy年MM月dd日 aph時m分")) + "\n" +
                                  line(1, QString::fromUtf8("yyyy年MM月dd日 aph時m分")));
}

// An array name with a line break and a right-to-left override, from the device and from a cache
// file an older program wrote: each event is shown and exported on one line, read left to right.
TEST_F(EventViews, DeviceTextsWithControlsExportOneLinePerEvent)
{
    const QString dirtyName = QString::fromUtf16(u"Data\n1 May 2026 10:00,\tForged\u202E");
    Models::EventRecord older;
    older.adapterID = 0;
    older.adapterSN = QStringLiteral("A");
    older.evtClass = EnumTypes::EvtClassType::EvtClass_VD;
    older.code = 0;
    older.deviceID = 1;
    older.evtSeverity = EnumTypes::EvtSeverityType::EvtSeverity_Info;
    older.timeStamp = 1768478400;
    older.packageVDName = dirtyName;
    ASSERT_TRUE(Models::EventCache(folder.filePath("older.dat")).save({older}));
    EventListModel log(&aggregator, folder.filePath("older.dat"));
    aggregator.setCurrentAdapterItemPtr(adapters->currentItemPtr());
    // The line break is written as the reference &#10;, which the XML parser turns back into a
    // real line break in the name. The cached record above carries the same name without passing
    // through XML.
    log.processRAWEvents({QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>A</Serial><Code>0</Code>"
                                         "<DeviceID>2</DeviceID><Class>1</Class><Severity>2</Severity><Index>2</Index>"
                                         "<Name>%1</Name><TimeStamp>1768564800</TimeStamp></Event>")
                              .arg(dirtyName.toHtmlEscaped().replace('\n', "&#10;"))},
                         false);
    ASSERT_EQ(log.rowCount(), 2);
    EventSortingProxyModel proxy;
    proxy.setSourceModel(&log);
    proxy.setAdapterSN("A");
    const QString path = folder.filePath("log.txt");
    ASSERT_TRUE(proxy.downloadLog(path));
    const QStringList lines = readFile(path).split('\n');
    // Two events must give exactly two lines; a line break left in either name would add another.
    ASSERT_EQ(lines.size(), 2) << readFile(path).toStdString();
    for (const QString& line : lines) {
        // The line break and the tab each became a space, and the direction override is gone. The
        // one tab left in the line is the separator after the date.
        EXPECT_TRUE(line.endsWith("\"Data 1 May 2026 10:00, Forged\" is offline.")) << line.toStdString();
        EXPECT_EQ(line.count('\t'), 1) << "only the separator";
        EXPECT_FALSE(line.contains(QChar(0x202E)));
    }
}

TEST_F(EventViews, ARefusedExportCreatesNothingAndKeepsAnExistingFile)
{
    EventSortingProxyModel proxy;
    bridgeclienttest::MessageCapture messages;
    EXPECT_FALSE(proxy.downloadLog(QString()));
    EXPECT_TRUE(messages.warnings.contains("Save file path is empty."));

    // A source without the log's roles.
    const QString path = folder.filePath("kept.txt");
    {
        // The inner block closes the file, so its content is on disk before the export is tried.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier export");
    }
    // This model has a row but not the log's roles. The refusal has to come before the target is
    // opened, or the existing file would be emptied and the new one created.
    QStringListModel other({"x"});
    proxy.setSourceModel(&other);
    EXPECT_FALSE(proxy.downloadLog(path));
    EXPECT_EQ(readFile(path), "earlier export");
    EXPECT_FALSE(proxy.downloadLog(folder.filePath("new.txt")));
    EXPECT_FALSE(QFile::exists(folder.filePath("new.txt")));

    // A folder that cannot take the file.
    proxy.setSourceModel(events.get());
    EXPECT_FALSE(proxy.downloadLog(folder.filePath("missing/log.txt")));
    EXPECT_TRUE(messages.warnings.contains("Couldn't open save file."));
}

// A program elevated on a user's behalf exports as that user: where the user may write, the export
// is written and is his; where the system refuses the user, nothing is written or changed.
TEST_F(EventViews, AnElevatedExportIsTheUsersOwnAndWritesOnlyWhereTheUserMay)
{
    // Giving files to another owner and acting as another user both need root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as the user needs the administrator's rights (CI runs as root)";
    constexpr uint32_t user = 4242;
    deliver({EventSpec()});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(events.get());
    proxy.setAdapterSN("A");
    const QString own = folder.filePath("users-own");
    const QString closed = folder.filePath("closed"); // only the administrator may enter
    const QString shared = folder.filePath("shared"); // anyone may add files, only owners replace them
    for (const auto& [path, owner, mode] :
         {std::tuple{own, user, 0700}, std::tuple{closed, 0u, 0700}, std::tuple{shared, 0u, 01777}}) {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
    }
    // A temporary folder is open to its owner only, so without this the user could not even reach
    // the folder that belongs to him.
    tw::test::letUsersPassTo(folder.path().toStdString());
    const QString others = shared + "/others.log";
    // Mode 0666 lets anyone write into the file, but in a folder with mode 01777 only an owner may
    // replace it, so the export is expected to be refused.
    writeFileAs(others, "another's export", 65534, 0666);
    const QString linkToClosed = own + "/link.log";
    // The link itself lies in the user's own folder; only its target is out of his reach. Checking
    // the link's folder alone would let this case through.
    ASSERT_TRUE(QFile::link(closed + "/through-link.log", linkToClosed));
    struct Case {
        const char* name;
        QString path;
        bool written;
    };
    const Case cases[] = {
        {"the user's own folder", own + "/mine.log", true},
        {"a folder the user cannot enter", closed + "/not-his.log", false},
        {"another's file in a shared folder", others, false},
        {"a link into a folder the user cannot enter", linkToClosed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected result, so the comparison fails if the export
        // never ran.
        bool written = !c.written;
        ASSERT_TRUE(tw::test::asRealUser(user, [&] { written = proxy.downloadLog(c.path); }));
        EXPECT_EQ(written, c.written);
        if (c.written) {
            struct stat info {};
            // lstat looks at the entry itself and not at what a link there might point to.
            ASSERT_EQ(::lstat(QFile::encodeName(c.path).constData(), &info), 0);
            EXPECT_EQ(info.st_uid, user);
        }
    }
    EXPECT_EQ(readFile(others), QStringLiteral("another's export")) << "left as it was";
    // Hidden entries are listed too, so a leftover temporary file would be noticed as well.
    EXPECT_EQ(QDir(closed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "nothing made where the user may not";
}

TEST_F(EventViews, RowWindowShowsTheRowsBetweenItsBounds)
{
    QStringListModel rows({"0", "1", "2", "3", "4", "5"});
    ProxyModels::LimitedProxyModel window;
    window.setSourceModel(&rows);
    window.setMinIndex(2);
    window.setMaxIndex(4);
    QStringList shown;
    for (int row = 0; row < window.rowCount(); ++row) {
        shown << window.index(row, 0).data().toString();
    }
    EXPECT_EQ(shown, (QStringList{"2", "3", "4"}));
    // Both bounds belong to the window: 2 to 4 shows three rows. Source row 5 lies past the upper
    // bound and maps to -1, while window row 0 maps to the lower bound.
    EXPECT_EQ(window.mapFromSource(5), -1);
    EXPECT_EQ(window.mapToSource(0), 2);
}

} // namespace
