// The event store on a file in the test's home: its place and modes, schema and recovery, and the
// queue operations of both tables.
#include "TelemetryTestSupport.h"

#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

using namespace Telemetry;

namespace {

using tw::test::modeOf;

// Checks the event store's file and its two tables: where the path is made and with which
// permissions, how Open creates, rebuilds or replaces a file, and how rows are inserted, read,
// marked and deleted. TelemetryStore points the database directory at a fresh folder, and
// TelemetryQueue adds an opened store. insert and count choose their table by the process-wide
// stream flag, while fetch, update and deleteEvents are told by an argument, so the flag must be
// right before a test inserts. Second connections show what has really been committed to the file.
class TelemetryStore : public ::testing::Test {
protected:
    // getDatabaseFilePath works from this process-wide setting, so it must be set before storePath
    // is used.
    void SetUp() override { setDatabaseDirectoryPath(directory); }

    // More than a lookup: the call also makes the folder and tightens the modes of what it finds
    // there.
    std::string storePath() const { return getDatabaseFilePath("TWL"); }

    // The file as another connection sees it.
    long long userVersion(const std::string& path) const
    {
        // SQLiteCpp opens read-only by default, so this look neither creates nor changes the file
        // and throws when there is none.
        SQLite::Database raw(path);
        return raw.execAndGet("PRAGMA user_version").getInt64();
    }
    int rows(const std::string& path, const std::string& table) const
    {
        SQLite::Database raw(path);
        return raw.execAndGet("SELECT COUNT(*) FROM " + table).getInt();
    }

    tw::test::TelemetryStateScope state;
    std::string directory = tw::test::freshDirectory("Pellum");
};

TEST_F(TelemetryStore, PathIsAPrivateFolderInTheDatabaseDirectory)
{
    // Neither of the two folders exists, so the whole chain has to be made, and just the last
    // folder, Telemetry, is made private.
    const std::string missing = directory + "/not/yet";
    setDatabaseDirectoryPath(missing);
    const std::string path = getDatabaseFilePath("TWL");
    EXPECT_EQ(path, missing + "/Telemetry/TWL.db");
    EXPECT_EQ(modeOf(missing + "/Telemetry"), 0700u);
    EXPECT_NE(modeOf(missing), 0u);              // made with the default mode
    EXPECT_EQ(::access(path.c_str(), F_OK), -1); // the file itself comes with the store

    // A store left open to everyone by an earlier version is closed to others again.
    std::ofstream(path) << "";
    ::chmod(path.c_str(), 0666);
    ::chmod((missing + "/Telemetry").c_str(), 0777);
    // Called again for its effect on the modes; the path is already known.
    getDatabaseFilePath("TWL");
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(missing + "/Telemetry"), 0700u);
}

// A link planted in place of the store's folder is never followed: it moves aside, as it is, and
// the store is made in a folder of the user's own.
TEST_F(TelemetryStore, APlantedLinkInPlaceOfTheFolderMovesAsideUnfollowed)
{
    const std::string elsewhere = tw::test::freshDirectory("elsewhere");
    ASSERT_EQ(::symlink(elsewhere.c_str(), (directory + "/Telemetry").c_str()), 0);
    const std::string path = getDatabaseFilePath("TWL");
    EXPECT_EQ(path, directory + "/Telemetry/TWL.db");
    struct stat info {};
    // lstat looks at the name itself. stat would follow a link to the other folder and report a
    // directory even if the link were still in place.
    ASSERT_EQ(::lstat((directory + "/Telemetry").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(modeOf(directory + "/Telemetry"), 0700u);
    TelemetryClientDatabase store;
    // Opening writes the file, which would land in the other folder if the path still led through
    // the link.
    ASSERT_TRUE(store.Open(path));
    store.Close();
    EXPECT_EQ(modeOf(elsewhere), 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "the store went through the link";
}

// A folder of the user's own under the store's name is no store: it keeps its mode (made 0600, it
// could no longer be entered).
TEST_F(TelemetryStore, AFolderUnderTheStoresNameKeepsItsMode)
{
    const std::string path = getDatabaseFilePath("TWL");
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    getDatabaseFilePath("TWL");
    EXPECT_EQ(modeOf(path), 0700u);
}

TEST_F(TelemetryStore, ANewStoreHasBothTablesAtVersionThreeAndIsOwnerOnly)
{
    const std::string path = storePath();
    TelemetryClientDatabase store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetDatabaseVersion(), 3);
    EXPECT_EQ(modeOf(path), 0600u);
    // Read while the store is still open, so the tables and the version must be committed, not
    // pending.
    SQLite::Database raw(path);
    EXPECT_EQ(raw.execAndGet("PRAGMA integrity_check(1)").getString(), "ok");
    EXPECT_TRUE(raw.tableExists("TelemetryEvent"));
    EXPECT_TRUE(raw.tableExists("KinesisTelemetryEvent"));
}

TEST_F(TelemetryStore, AnotherSchemaVersionIsBuiltAnewWithoutItsRows)
{
    // One version below the current 3 and one above: neither is converted, both are built anew,
    // and the stored row is lost by design.
    for (int version : {2, 4}) {
        const std::string path = directory + "/v" + std::to_string(version) + ".db";
        {
            // The inner block closes this connection before Open works on the same file.
            SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            raw.exec(Sql::kCreateKinesisEvents);
            raw.exec("INSERT INTO KinesisTelemetryEvent(request_type, payload, status) VALUES ('TWL', '{}', "
                     "'not_processed')");
            raw.exec("PRAGMA user_version = " + std::to_string(version));
        }
        TelemetryClientDatabase store;
        ASSERT_TRUE(store.Open(path)) << version;
        EXPECT_EQ(userVersion(path), 3);
        EXPECT_EQ(rows(path, "KinesisTelemetryEvent"), 0) << version;
        EXPECT_TRUE(tw::test::logged("upgradeDatabaseVersion | version - " + std::to_string(version)));
    }
}

TEST_F(TelemetryStore, AFileThatIsNoDatabaseIsReplacedAtTheThirdAttempt)
{
    const std::string path = storePath();
    // 4096 bytes without SQLite's header. The first two attempts fail, with the journal and then
    // the file deleted after them; the third starts from nothing and succeeds.
    std::ofstream(path) << std::string(4096, 'x');
    TelemetryClientDatabase store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_TRUE(tw::test::logged("open of " + path + " failed, deleting journal and retrying"));
    EXPECT_TRUE(tw::test::logged("open of " + path + " failed, deleting and retrying"));
    // This message belongs to a last attempt that fails, so it must be missing here.
    EXPECT_FALSE(tw::test::logged("FATAL"));
    EXPECT_EQ(userVersion(path), 3);
    EXPECT_EQ(modeOf(path), 0600u);
}

TEST_F(TelemetryStore, AStoreThatCannotBeMadeIsNotDeletedAndReportsFailure)
{
    // A folder where the file should be: no attempt can open it, and nothing is removed.
    const std::string path = storePath();
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    TelemetryClientDatabase store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_TRUE(tw::test::logged("FATAL: open of " + path + " failed"));
    // The deleting step would log this before its retry; for a folder it must not be reached.
    EXPECT_FALSE(tw::test::logged("deleting and retrying"));
    EXPECT_EQ(modeOf(path), 0700u);
    // A store that did not open answers every operation with nothing, and logs.
    store.insert("TWL", "[{}]", "");
    // Failure shows as zero or an empty list, not as an exception, so a caller cannot tell it from
    // an empty store without the log.
    EXPECT_EQ(store.count(kStatusNotProcessed), 0);
    EXPECT_TRUE(store.fetch(kStatusNotProcessed, 10, false).empty());
    EXPECT_TRUE(tw::test::logged("insert | Error occured in insertion"));
}

TEST_F(TelemetryStore, AStoreThatFailsItsIntegrityCheckIsReplaced)
{
    const std::string path = storePath();
    {
        // The block closes the store before its file is damaged through another connection.
        TelemetryClientDatabase store;
        ASSERT_TRUE(store.Open(path));
        setUsingKinesis(true);
        store.insert("TWL", "[1,2,3]", "");
    }
    // An index whose entries no longer match its own definition: SQLite opens the file and reads
    // its tables as ever, only the integrity check finds the damage.
    {
        SQLite::Database raw(path, SQLite::OPEN_READWRITE);
        raw.exec("CREATE INDEX damaged ON KinesisTelemetryEvent(status)");
        // SQLite refuses changes to sqlite_master without this. The index was built from the
        // status values, and its definition now claims the payload, so its entries no longer fit.
        raw.exec("PRAGMA writable_schema = ON");
        raw.exec("UPDATE sqlite_master SET sql = 'CREATE INDEX damaged ON KinesisTelemetryEvent(payload)' WHERE "
                 "name = 'damaged'");
    }
    {
        // A new connection is needed, as the one above read the schema before the damage. The
        // three rows still count, so an Open without the integrity check would accept this file.
        SQLite::Database raw(path);
        ASSERT_NE(raw.execAndGet("PRAGMA integrity_check(1)").getString(), "ok");
        ASSERT_EQ(raw.execAndGet("SELECT COUNT(*) FROM KinesisTelemetryEvent").getInt(), 3);
    }

    TelemetryClientDatabase store;
    ASSERT_TRUE(store.Open(path));
    // Twice: at the first attempt, and again after deleting the journal has not helped. The third
    // attempt works on a new file.
    EXPECT_EQ(tw::test::loggedCount("SqliteDatabase | Init | ERROR: database integrity check failed"), 2u);
    EXPECT_TRUE(tw::test::logged("open of " + path + " failed, deleting and retrying"));
    EXPECT_FALSE(tw::test::logged("FATAL"));
    EXPECT_EQ(store.count(kStatusNotProcessed), 0) << "the damaged store was kept";
    SQLite::Database raw(path);
    EXPECT_EQ(raw.execAndGet("PRAGMA integrity_check(1)").getString(), "ok");
    EXPECT_EQ(userVersion(path), 3);
    EXPECT_EQ(modeOf(path), 0600u);
}

class TelemetryQueue : public TelemetryStore {
protected:
    // A fatal assertion here keeps the test body from running on a store that did not open.
    void SetUp() override
    {
        TelemetryStore::SetUp();
        ASSERT_TRUE(store.Open(storePath()));
    }

    // A member of the derived class, so it is destroyed, and its connection closed, before the
    // directory and the state scope of the base.
    TelemetryClientDatabase store;
};

TEST_F(TelemetryQueue, AStreamEventBecomesOneRowPerItem)
{
    setUsingKinesis(true);
    // Stream rows carry no headers, so the third argument must not turn up in the row.
    store.insert("TWL", R"([{"a":1},{"b":"two"}])", "ignored");
    store.insert("TWL", "not json", "");
    store.insert("TWL", R"({"x":{"c":3},"y":{"d":4}})", ""); // an object: its member values
    const std::vector<Event> stored = store.fetch(kStatusNotProcessed, 10, true);
    // Two items from the array, none from the text that does not parse and two member values from
    // the object.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].payload, R"({"a":1})");
    EXPECT_EQ(stored[1].payload, R"({"b":"two"})");
    EXPECT_EQ(stored[2].payload, R"({"c":3})");
    EXPECT_EQ(stored[0].request_type, "TWL");
    EXPECT_EQ(stored[0].status, "not_processed");
    EXPECT_EQ(stored[0].optional_headers, "");
    EXPECT_TRUE(store.fetch(kStatusNotProcessed, 10, false).empty());
}

TEST_F(TelemetryQueue, AStreamEventWhoseInsertFailsPartWayLeavesNoRowOfIt)
{
    setUsingKinesis(true);
    {
        // Another connection makes the store refuse one item: the one in the middle.
        SQLite::Database raw(storePath(), SQLite::OPEN_READWRITE);
        // ABORT undoes the failing statement but leaves the transaction open with the rows
        // inserted before it. Item 1 therefore goes away only if the store rolls back itself.
        raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON KinesisTelemetryEvent WHEN NEW.payload LIKE "
                 "'%refused%' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    store.insert("TWL", R"([{"n":1},{"n":2,"refused":true},{"n":3}])", "");
    EXPECT_TRUE(tw::test::logged("insert | Error occured in insertion"));
    EXPECT_TRUE(store.fetch(kStatusNotProcessed, 10, true).empty()) << "the items before the refused one stayed";
    EXPECT_EQ(rows(storePath(), "KinesisTelemetryEvent"), 0);

    // The failed call left no transaction open: the next event is stored and seen by others.
    store.insert("TWL", R"([{"n":4},{"n":5}])", "");
    EXPECT_EQ(store.fetch(kStatusNotProcessed, 10, true).size(), 2u);
    // Counted by a second connection, so the two rows are committed and not just visible to the
    // store's own.
    EXPECT_EQ(rows(storePath(), "KinesisTelemetryEvent"), 2);
}

TEST_F(TelemetryQueue, ADataCollectionEventIsOneRowWithItsHeaders)
{
    // The stream flag is off, so the array stays whole in one row and the headers are kept as
    // given.
    store.insert("TWL", R"([{"a":1},{"b":2}])", R"({"h":"1"})");
    const std::vector<Event> stored = store.fetch(kStatusNotProcessed, 10, false);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].payload, R"([{"a":1},{"b":2}])");
    EXPECT_EQ(stored[0].optional_headers, R"({"h":"1"})");
    // A limit of 0 means no rows, not an unlimited read.
    EXPECT_TRUE(store.fetch(kStatusNotProcessed, 0, false).empty());
}

TEST_F(TelemetryQueue, ValuesAreStoredAsGivenNeverReadAsStatements)
{
    const std::string hostile = "TWL'); DROP TABLE TelemetryEvent; --";
    store.insert(hostile, "[1]", "x' OR '1'='1");
    const std::vector<Event> stored =
        store.fetchByRequestTypeAndStatusAndOptionalHeaders(hostile, kStatusNotProcessed, "x' OR '1'='1");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].request_type, hostile);
    // Pasted into the statement, the quoted header text would hold for any row. As a bound value
    // it matches its exact text alone, and "x" finds nothing.
    EXPECT_TRUE(store.fetchByRequestTypeAndStatusAndOptionalHeaders(hostile, kStatusNotProcessed, "x").empty());
}

TEST_F(TelemetryQueue, UpdateAndDeleteChangeOnlyTheListedRowsOfTheirTable)
{
    setUsingKinesis(true);
    store.insert("TWL", "[1,2,3]", "");
    setUsingKinesis(false);
    store.insert("TWL", "[9]", "");
    std::vector<Event> stream = store.fetch(kStatusNotProcessed, 10, true);
    ASSERT_EQ(stream.size(), 3u);

    // An empty list must change nothing; it may neither fail as a statement nor be read as all
    // rows.
    store.update({}, true);
    store.deleteEvents({}, true);
    EXPECT_EQ(store.fetch(kStatusNotProcessed, 10, true).size(), 3u);

    // update marks its rows as failed. Of the three stream rows one is now failed, one deleted and
    // one still waiting.
    store.update({stream[0]}, true);
    store.deleteEvents({stream[1]}, true);
    EXPECT_EQ(store.fetch(kStatusFailed, 10, true).size(), 1u);
    EXPECT_EQ(store.fetch(kStatusNotProcessed, 10, true).size(), 1u);
    EXPECT_EQ(store.fetch(kStatusNotProcessed, 10, false).size(), 1u); // the other table untouched
    EXPECT_FALSE(tw::test::logged("Exception"));
}

TEST_F(TelemetryQueue, LongListsAreChangedWhole)
{
    setUsingKinesis(true);
    Json::Value items(Json::arrayValue);
    // More than a thousand rows, and no multiple of a hundred, so a change made in pieces would
    // also have to cover a short last piece.
    for (int i = 0; i < 1203; ++i)
        items.append(i);
    store.insert("TWL", jsonToString(items), "");
    // The limit lies well above 1203, so the list is not cut short before the changes are tried.
    std::vector<Event> all = store.fetch(kStatusNotProcessed, 5000, true);
    ASSERT_EQ(all.size(), 1203u);
    store.update(all, true);
    EXPECT_EQ(store.count(kStatusFailed), 1203);
    store.deleteEvents(all, true);
    EXPECT_EQ(store.count(kStatusFailed), 0);
}

TEST_F(TelemetryQueue, CountFollowsTheStreamFlag)
{
    store.insert("TWL", "[1]", "");
    setUsingKinesis(true);
    store.insert("TWL", "[1,2]", "");
    // The flag is switched without reopening the store: the same query gives 2 for the stream
    // table and 1 for the other.
    EXPECT_EQ(store.count(kStatusNotProcessed), 2);
    setUsingKinesis(false);
    EXPECT_EQ(store.count(kStatusNotProcessed), 1);
}

TEST_F(TelemetryQueue, GroupsAndTypesOfBothTables)
{
    auto groups = store.fetchDistinctRequestTypeOptionalHeaderCombo();
    EXPECT_TRUE(groups["key_request_type"].empty());
    EXPECT_TRUE(groups["optional_headers"].empty());
    store.insert("TWL", "[1]", R"({"h":"a"})");
    store.insert("TWL", "[2]", R"({"h":"b"})");
    store.insert("TWL", "[3]", R"({"h":"a"})");
    // The two lists run in parallel: the same index in both makes one group. Three rows with two
    // different headers give two groups, so the type appears twice.
    groups = store.fetchDistinctRequestTypeOptionalHeaderCombo();
    EXPECT_EQ(groups["key_request_type"], (std::vector<std::string>{"TWL", "TWL"}));
    EXPECT_EQ(groups["optional_headers"], (std::vector<std::string>{R"({"h":"a"})", R"({"h":"b"})"}));

    setUsingKinesis(true);
    store.insert("TWL", "[1]", "");
    store.insert("ABC", "[1,2]", "");
    // Types come back in the order they were first stored; sorted by name, ABC would be first.
    EXPECT_EQ(store.fetchDistinctRequestType(), (std::vector<std::string>{"TWL", "ABC"}));
    // This query takes no table argument and finds the stream rows, two here because the event had
    // two items.
    EXPECT_EQ(store.fetchByRequestTypeAndStatus("ABC", kStatusNotProcessed).size(), 2u);
    EXPECT_TRUE(store.fetchByRequestTypeAndStatus("ABC", kStatusFailed).empty());
}

} // namespace
