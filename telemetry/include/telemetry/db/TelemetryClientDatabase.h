#pragma once
// The telemetry event store: the queue of events waiting to be posted, one table per mode
// ("TelemetryEvent" for data collection, "KinesisTelemetryEvent" for the stream). Every value is
// bound as a statement parameter; errors are logged and turned into empty results.

#include "telemetry/db/Event.h"
#include "telemetry/db/SqliteDatabase.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Telemetry {

class TelemetryClientDatabase final : public SqliteDatabase {
public:
    TelemetryClientDatabase() = default;
    /** Closes the connection. */
    ~TelemetryClientDatabase();

    /** Stores an event as "not_processed", in the table of the process-wide stream flag: one row
     *  in the data-collection table, one row per payload item in the stream table (all or none). */
    void insert(const std::string& requestType, const std::string& payload, const std::string& optionalHeaders);
    /** Marks the rows "failed". */
    void update(const std::vector<Event>& events, bool kinesis);
    void deleteEvents(const std::vector<Event>& events, bool kinesis);
    /** Rows with the status in the table of the process-wide stream flag. */
    int count(const std::string& status);
    std::vector<Event> fetch(const std::string& status, int limit, bool kinesis);
    /** The data-collection table's (request type, headers) groups as two parallel lists under
     *  "key_request_type" and "optional_headers". */
    std::map<std::string, std::vector<std::string>> fetchDistinctRequestTypeOptionalHeaderCombo();
    std::vector<Event> fetchByRequestTypeAndStatusAndOptionalHeaders(const std::string& requestType,
                                                                     const std::string& status,
                                                                     const std::string& optionalHeaders);
    std::vector<std::string> fetchDistinctRequestType();
    std::vector<Event> fetchByRequestTypeAndStatus(const std::string& requestType, const std::string& status);

protected:
    void ConfigureDatabaseConnection() override;
    void InitializeDatabase() override;
    void ShutdownDatabase() override;
    long long UpgradeDatabaseVersion(long long version) override;
    long long GetLatestDatabaseVersion() override { return kSchemaVersion; }

private:
    static constexpr long long kSchemaVersion = 3;

    // The clean-up rests only after reading both tables whole.
    friend class DeleteFailedEventTask;

    using StatementPtr = std::shared_ptr<SQLite::Statement>;

    /** Whether the last fetch() met an error (its rows are then those read before it). */
    bool lastFetchFailed() const { return fetchFailed; }

    SQLite::Statement& prepared(const StatementPtr& statement) const;
    void changeRows(const char* prefix, const std::vector<Event>& events, const char* status, StatementPtr& kept);
    /** Appends the rows as they are read, so an error keeps those read before it. */
    static void readRows(SQLite::Statement& statement, bool withHeaders, std::vector<Event>& rows);

    std::mutex statementMutex;
    StatementPtr insertStatement;
    StatementPtr insertKinesisStatement;
    StatementPtr fetchStatement;
    StatementPtr fetchKinesisStatement;
    StatementPtr countStatement;
    StatementPtr countKinesisStatement;
    StatementPtr fetchByTypeStatusHeadersStatement;
    StatementPtr fetchKinesisByTypeStatusStatement;
    StatementPtr fetchCombosStatement;
    StatementPtr fetchKinesisTypesStatement;
    StatementPtr updateStatement;
    StatementPtr updateKinesisStatement;
    StatementPtr deleteStatement;
    StatementPtr deleteKinesisStatement;
    std::shared_ptr<SQLite::Transaction> transaction;
    std::atomic<bool> fetchFailed{false};
};

} // namespace Telemetry
