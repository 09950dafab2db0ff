#pragma once
// A SQLite file opened with retries, whose schema version lives in "PRAGMA user_version": a file of
// another version is upgraded or built anew, and a file that fails its integrity check or is no
// database at all is replaced. The file is owner-only and never reached through a link.

#include <SQLiteCpp/Database.h>

#include <memory>
#include <mutex>
#include <string>

namespace Telemetry {

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /** Connects with up to three attempts; see TryOpenDatabase. */
    bool Open(const std::string& path);
    /** Releases the subclass's statements and drops the connection. */
    void Close();
    /** One attempt: connect (creating an owner-only file), configure, Init(false). */
    bool TryOpenDatabase(const std::string& path);
    /** Builds the schema when `force` or when it cannot be upgraded, prepares the statements and
     *  checks integrity; throws std::runtime_error when the check fails. */
    void Init(bool force);
    bool UpgradeDatabase(long long version);
    /** "PRAGMA user_version"; 0 on any error. */
    long long GetDatabaseVersion();
    long long SetDatabaseVersion(long long version);

protected:
    ~SqliteDatabase() = default;

    virtual void ConfigureDatabaseConnection() {}
    virtual void CreateDatabase();
    virtual void InitializeDatabase() = 0;
    virtual void ShutdownDatabase() = 0;
    /** One schema step from `version`; returns the version reached, which the base records. */
    virtual long long UpgradeDatabaseVersion(long long version) { return version; }
    virtual long long GetLatestDatabaseVersion() = 0;

    std::shared_ptr<SQLite::Database> connection;

private:
    // Why the last attempt failed: only a damaged file is ever deleted, never one that is merely
    // busy.
    enum class Failure { None, Busy, Damaged, Other };

    std::mutex openMutex;
    Failure lastFailure = Failure::None;
};

} // namespace Telemetry
