/*
 * Keeps telemetry events in two SQLite tables, one for plain events and one for Kinesis items, and
 * hands them out by status until they are deleted. UpgradeDatabaseVersion has to create the tables
 * before InitializeDatabase can prepare the statements that the inserts, counts and fetches reuse.
 * Rows enter through insert as not processed, leave as Event values through the fetch methods, and
 * are then marked failed by update or removed by deleteEvents. These calls take one statement
 * mutex, because a prepared statement holds a single set of bindings and a single cursor. They log
 * database errors instead of throwing, so a caller sees an empty or partial result.
 */
#include "telemetry/db/TelemetryClientDatabase.h"

#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"

#include <algorithm>
#include <stdexcept>

namespace Telemetry {

namespace {
// Bindings are cleared before and the statement reset after every use.
class StatementUse {
public:
    // Resetting a SQLite statement leaves its bound values in place, so they are cleared here; a
    // parameter that a caller forgets is then NULL and not the previous call's value.
    explicit StatementUse(SQLite::Statement& statement) : statement_(statement) { statement_.clearBindings(); }
    // tryReset reports failure by a return code, where reset would throw; a throw from here while
    // an exception unwinds would end the process. The reset also ends a half-read SELECT, which
    // would otherwise keep its read lock.
    ~StatementUse() { statement_.tryReset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    SQLite::Statement& statement_;
};

// How many ids one update or delete statement binds; larger lists take several statements in
// one transaction.
constexpr size_t kIdsPerStatement = 500;
} // namespace

TelemetryClientDatabase::~TelemetryClientDatabase()
{
    // The statements go before the base drops the connection they were prepared on.
    ShutdownDatabase();
}

// The pointers are null before InitializeDatabase and after ShutdownDatabase. The throw lands in
// the calling method's catch block, so using a closed database ends in a log entry and an empty
// result. Call it with statementMutex held, since the reference is valid only until
// ShutdownDatabase drops the statement.
SQLite::Statement& TelemetryClientDatabase::prepared(const StatementPtr& statement) const
{
    if (!statement)
        throw std::runtime_error("the database is not open");
    return *statement;
}

void TelemetryClientDatabase::ConfigureDatabaseConnection()
{
    // Milliseconds: a statement that meets another connection's lock retries for up to 10 s before
    // it fails as busy.
    connection->exec("PRAGMA busy_timeout=10000");
    // Commits return without waiting for the disk to confirm the write.
    connection->exec("PRAGMA synchronous=OFF");
    // The rollback journal stays in memory, which is enough for the rollbacks insert and
    // changeRows rely on, but no journal file is left to recover from if the process dies inside a
    // transaction.
    connection->exec("PRAGMA journal_mode=MEMORY");
}

// Returns the version the tables have afterwards. A failing exec throws, so kSchemaVersion comes
// back only once all four statements have run.
long long TelemetryClientDatabase::UpgradeDatabaseVersion(long long version)
{
    TelemLogInfo("TelemetryClientDatabase | upgradeDatabaseVersion | version - %lld", version);
    if (version == kSchemaVersion)
        return version;
    // Any other version, a new file's 0 included, is built anew: its queued events are lost.
    connection->exec(Sql::kDropKinesisEvents);
    connection->exec(Sql::kCreateKinesisEvents);
    connection->exec(Sql::kDropEvents);
    connection->exec(Sql::kCreateEvents);
    return kSchemaVersion;
}

// SQLite checks table and column names while preparing, so this fails with an exception if the
// tables do not exist yet. Update and delete statements are missing here because their text
// depends on the number of ids; changeRows builds them.
void TelemetryClientDatabase::InitializeDatabase()
{
    std::lock_guard<std::mutex> lock(statementMutex);
    auto make = [this](const char* text) { return std::make_shared<SQLite::Statement>(*connection, text); };
    insertStatement = make(Sql::kInsertEvent);
    insertKinesisStatement = make(Sql::kInsertKinesisEvent);
    fetchStatement = make(Sql::kFetchEvents);
    fetchKinesisStatement = make(Sql::kFetchKinesisEvents);
    countStatement = make(Sql::kCountEvents);
    countKinesisStatement = make(Sql::kCountKinesisEvents);
    fetchByTypeStatusHeadersStatement = make(Sql::kFetchByRequestTypeStatusHeaders);
    fetchKinesisByTypeStatusStatement = make(Sql::kFetchKinesisByRequestTypeStatus);
    fetchCombosStatement = make(Sql::kFetchRequestTypeHeaderCombos);
    fetchKinesisTypesStatement = make(Sql::kFetchKinesisRequestTypes);
}

// May run more than once, as resetting an empty pointer does nothing. Taking the mutex lets a
// running query finish before its statement disappears.
void TelemetryClientDatabase::ShutdownDatabase()
{
    std::lock_guard<std::mutex> lock(statementMutex);
    // An open transaction rolls back when destroyed and needs the connection for that, so it goes
    // first.
    transaction.reset();
    // A statement member added to the class must be added to this list too, or it would outlive
    // the connection's shutdown.
    for (StatementPtr* statement :
         {&insertStatement, &insertKinesisStatement, &fetchStatement, &fetchKinesisStatement, &countStatement,
          &countKinesisStatement, &fetchByTypeStatusHeadersStatement, &fetchKinesisByTypeStatusStatement,
          &fetchCombosStatement, &fetchKinesisTypesStatement, &updateStatement, &updateKinesisStatement,
          &deleteStatement, &deleteKinesisStatement})
        statement->reset();
}

// Plain mode stores the payload as one row together with its headers. Kinesis mode splits the
// payload into one row per element and does not store optionalHeaders. A failure is only logged;
// the caller is not told.
void TelemetryClientDatabase::insert(const std::string& requestType, const std::string& payload,
                                     const std::string& optionalHeaders)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | insert | request type %s", requestType.c_str());
    try {
        if (!isUsingKinesis()) {
            SQLite::Statement& statement = prepared(insertStatement);
            // Declared after the lock and so destroyed before it: the statement is reset while the
            // mutex is still held.
            StatementUse use(statement);
            statement.bind(1, requestType);
            statement.bind(2, payload);
            statement.bind(3, kStatusNotProcessed);
            statement.bind(4, optionalHeaders);
            statement.exec();
            return;
        }
        SQLite::Statement& statement = prepared(insertKinesisStatement);
        // Parsed before the transaction opens, so an exception here leaves nothing to roll back.
        const Json::Value parsed = parseJsonText(payload);
        transaction = std::make_shared<SQLite::Transaction>(*connection);
        // An array of three items gives three rows. An object gives one row per member value,
        // without the member names. Any other JSON value stores no row, and the empty transaction
        // is still committed.
        if (parsed.isArray() || parsed.isObject()) {
            for (const Json::Value& item : parsed) {
                // Scoped to one pass, so the statement is reset before the next item binds to it.
                StatementUse use(statement);
                statement.bind(1, requestType);
                statement.bind(2, jsonToString(item));
                statement.bind(3, kStatusNotProcessed);
                statement.exec();
            }
        }
        // Until this point none of the payload's rows is permanent: its items are stored together
        // or not at all.
        transaction->commit();
        transaction.reset();
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | insert | Error occured in insertion. Exception: %s", e.what());
        transaction.reset(); // rolls back what the call had stored
    }
}

// Runs one statement per block of ids, its text being the prefix, a placeholder list and a closing
// bracket. The prefix must therefore end inside an open bracket and, when status is given, have
// the status parameter ahead of the ids. Errors are thrown to update and deleteEvents, which hold
// the mutex and log them.
void TelemetryClientDatabase::changeRows(const char* prefix, const std::vector<Event>& events, const char* status,
                                         StatementPtr& kept)
{
    if (events.empty())
        return;
    // No prepared() call guards this path, so the connection is checked here before it is
    // dereferenced.
    if (!connection)
        throw std::runtime_error("the database is not open");
    // A local transaction: if any block throws, its destructor rolls back the earlier blocks as
    // well.
    SQLite::Transaction all(*connection);
    for (size_t start = 0; start < events.size(); start += kIdsPerStatement) {
        // 1200 events take blocks of 500, 500 and 200. With the status that is at most 501
        // parameters, below 999, the smallest default limit SQLite has used.
        const size_t count = std::min(kIdsPerStatement, events.size() - start);
        std::string text = prefix;
        for (size_t i = 0; i < count; ++i)
            text += i == 0 ? "?" : ",?";
        text += ")";
        // Replaces the statement of the previous block or call. The last one stays in the member
        // until the next call or ShutdownDatabase.
        kept = std::make_shared<SQLite::Statement>(*connection, text);
        // SQLite numbers parameters from 1. With a status the ids start at 2, without one at 1.
        int index = 1;
        if (status)
            kept->bind(index++, status);
        for (size_t i = 0; i < count; ++i)
            kept->bind(index++, events[start + i].id);
        kept->exec();
    }
    all.commit();
}

// Sets kStatusFailed on every given event, whatever status its Event holds. Only the ids are used,
// and they belong to one table, so kinesis must match the fetch the events came from.
void TelemetryClientDatabase::update(const std::vector<Event>& events, bool kinesis)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | update | %zu events", events.size());
    try {
        changeRows(kinesis ? Sql::kUpdateKinesisEventsPrefix : Sql::kUpdateEventsPrefix, events, kStatusFailed,
                   kinesis ? updateKinesisStatement : updateStatement);
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | update | Error occured in updating status of events. Excpetion: %s",
                      e.what());
    }
}

void TelemetryClientDatabase::deleteEvents(const std::vector<Event>& events, bool kinesis)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | deleteEvents | %zu events", events.size());
    try {
        // The null status makes changeRows bind ids only.
        changeRows(kinesis ? Sql::kDeleteKinesisEventsPrefix : Sql::kDeleteEventsPrefix, events, nullptr,
                   kinesis ? deleteKinesisStatement : deleteStatement);
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | deleteEvents | error occured in deleting events. Exception: %s",
                      e.what());
    }
}

// The table follows isUsingKinesis(), whereas fetch, update and deleteEvents take it as an
// argument. A result of 0 can also mean that the query failed.
int TelemetryClientDatabase::count(const std::string& status)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | count | status %s", status.c_str());
    try {
        SQLite::Statement& statement = prepared(isUsingKinesis() ? countKinesisStatement : countStatement);
        StatementUse use(statement);
        statement.bind(1, status);
        return statement.executeStep() ? statement.getColumn(0).getInt() : 0;
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | count | Error occured in counting events with status = '%s'. "
                      "Exception: %s",
                      status.c_str(), e.what());
        return 0;
    }
}

// Relies on the column order id, request type, payload, status and, for plain events, headers; the
// SELECT texts must keep it. Rows are appended as they are read, so those read before an exception
// stay with the caller.
void TelemetryClientDatabase::readRows(SQLite::Statement& statement, bool withHeaders, std::vector<Event>& rows)
{
    while (statement.executeStep()) {
        Event row;
        row.id = statement.getColumn(0).getInt();
        row.request_type = statement.getColumn(1).getString();
        row.payload = statement.getColumn(2).getString();
        row.status = statement.getColumn(3).getString();
        if (withHeaders)
            row.optional_headers = statement.getColumn(4).getString();
        rows.push_back(std::move(row));
    }
}

std::vector<Event> TelemetryClientDatabase::fetch(const std::string& status, int limit, bool kinesis)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | fetch | status %s", status.c_str());
    std::vector<Event> rows;
    // Cleared at the start of each fetch and set on an error, which lets an empty table be told
    // from a failed query. The other query methods leave it alone.
    fetchFailed = false;
    try {
        SQLite::Statement& statement = prepared(kinesis ? fetchKinesisStatement : fetchStatement);
        StatementUse use(statement);
        statement.bind(1, status);
        statement.bind(2, limit);
        // Kinesis rows carry no headers column, so optional_headers stays empty for them.
        readRows(statement, !kinesis, rows);
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | fetch | Error occured in fetching events with status - '%s'. "
                      "Exception: %s",
                      status.c_str(), e.what());
        fetchFailed = true;
    }
    return rows;
}

// Returns two parallel lists: entry i of one belongs to entry i of the other. The pairs (A, h1)
// and (A, h2) give key_request_type [A, A] and optional_headers [h1, h2].
std::map<std::string, std::vector<std::string>> TelemetryClientDatabase::fetchDistinctRequestTypeOptionalHeaderCombo()
{
    std::lock_guard<std::mutex> lock(statementMutex);
    // Both keys exist from the start, so a caller finds two empty lists when there are no rows or
    // the query fails.
    std::map<std::string, std::vector<std::string>> groups{{"key_request_type", {}}, {"optional_headers", {}}};
    try {
        SQLite::Statement& statement = prepared(fetchCombosStatement);
        StatementUse use(statement);
        while (statement.executeStep()) {
            groups["key_request_type"].push_back(statement.getColumn(0).getString());
            groups["optional_headers"].push_back(statement.getColumn(1).getString());
        }
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | fetchDistinctRequestTypeOptionalHeaderCombo | Error occured while "
                      "fetching records. Exception: %s",
                      e.what());
    }
    return groups;
}

// Takes no limit, unlike fetch, so every row the query matches is loaded into memory. The three
// values are one combination as fetchDistinctRequestTypeOptionalHeaderCombo lists them, plus a
// status.
std::vector<Event> TelemetryClientDatabase::fetchByRequestTypeAndStatusAndOptionalHeaders(
    const std::string& requestType, const std::string& status, const std::string& optionalHeaders)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | fetchByRequestTypeAndStatusAndOptionalHeaders | %s", requestType.c_str());
    std::vector<Event> rows;
    try {
        SQLite::Statement& statement = prepared(fetchByTypeStatusHeadersStatement);
        StatementUse use(statement);
        statement.bind(1, requestType);
        statement.bind(2, status);
        statement.bind(3, optionalHeaders);
        readRows(statement, true, rows);
    } catch (const std::exception&) {
        TelemLogError("TelemetryClientDatabase | fetchByRequestTypeAndStatusAndOptionalHeaders | error occured in "
                      "fetching events with request_type = '%s' and status = '%s'",
                      requestType.c_str(), status.c_str());
    }
    return rows;
}

// Supplies the request types that fetchByRequestTypeAndStatus can then be called with, one at a
// time. On an error the types read so far are returned.
std::vector<std::string> TelemetryClientDatabase::fetchDistinctRequestType()
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | fetchDistinctRequestType (Kinesis)");
    std::vector<std::string> types;
    try {
        SQLite::Statement& statement = prepared(fetchKinesisTypesStatement);
        StatementUse use(statement);
        while (statement.executeStep())
            types.push_back(statement.getColumn(0).getString());
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | fetchDistinctRequestType (Kinesis) | Error occured in fetching "
                      "distinct request types from KinesisTelmetryEvents. Exception - %s",
                      e.what());
    }
    return types;
}

// The Kinesis counterpart of the lookup by type, status and headers; it works on the Kinesis table
// whatever isUsingKinesis() says.
std::vector<Event> TelemetryClientDatabase::fetchByRequestTypeAndStatus(const std::string& requestType,
                                                                        const std::string& status)
{
    std::lock_guard<std::mutex> lock(statementMutex);
    TelemLogDebug("TelemetryClientDatabase | fetchByRequestTypeAndStatus (Kinesis) | %s", requestType.c_str());
    std::vector<Event> rows;
    try {
        SQLite::Statement& statement = prepared(fetchKinesisByTypeStatusStatement);
        StatementUse use(statement);
        statement.bind(1, requestType);
        statement.bind(2, status);
        readRows(statement, false, rows);
    } catch (const std::exception& e) {
        TelemLogError("TelemetryClientDatabase | fetchByRequestTypeAndStatus (Kinesis) | Error occured in fetching "
                      "events with requestType - %s and status - %s. Exception - %s",
                      requestType.c_str(), status.c_str(), e.what());
    }
    return rows;
}

} // namespace Telemetry
