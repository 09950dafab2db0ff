#include "telemetry/db/SqliteDatabase.h"

#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"

#include "platform/Paths.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sqlite3.h>
#include <unistd.h>

namespace Telemetry {

namespace {
class IntegrityError : public std::runtime_error {
public:
    IntegrityError() : std::runtime_error("database integrity check failed") {}
};

void removeFile(const std::string& path)
{
    ::unlink(path.c_str()); // a missing file is no error
}
} // namespace

bool SqliteDatabase::Open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(openMutex);
    // A store an earlier version left as another's file is carried over into one of our own. One
    // that cannot be, this time, is neither opened nor touched: not even its journal is removed
    // (the carry-over logs why).
    const platform::Paths::StoreFound found = platform::Paths::adoptStore(path, kMaxCarriedOverStoreBytes);
    if (found == platform::Paths::StoreFound::Kept) {
        TelemLogError("SqliteDatabase | Open | FATAL: open of %s failed", path.c_str());
        return false;
    }
    const std::string journal = path + "-journal";
    // SQLite opens its journals by name, waiting on a FIFO in their place: what stands there is
    // taken over like the store before SQLite looks.
    for (const std::string& companion : {journal, path + "-wal"})
        platform::Paths::adoptStore(companion, kMaxCarriedOverStoreBytes);
    if (TryOpenDatabase(path))
        return true;
    // A file that is merely busy (another connection holds its lock) is left as it is; only a
    // damaged one is given up.
    if (lastFailure == Failure::Busy) {
        TelemLogError("SqliteDatabase | Open | ERROR: open of %s failed, database busy, retrying", path.c_str());
    } else {
        TelemLogError("SqliteDatabase | Open | ERROR: open of %s failed, deleting journal and retrying", path.c_str());
        removeFile(journal);
    }
    if (TryOpenDatabase(path))
        return true;
    if (lastFailure == Failure::Damaged) {
        TelemLogError("SqliteDatabase | Open | ERROR: open of %s failed, deleting and retrying", path.c_str());
        removeFile(path);
        removeFile(journal);
    } else {
        TelemLogError("SqliteDatabase | Open | ERROR: open of %s failed, retrying", path.c_str());
    }
    if (TryOpenDatabase(path))
        return true;
    TelemLogError("SqliteDatabase | Open | FATAL: open of %s failed", path.c_str());
    return false;
}

void SqliteDatabase::Close()
{
    ShutdownDatabase();
    connection.reset();
}

bool SqliteDatabase::TryOpenDatabase(const std::string& path)
{
    lastFailure = Failure::None;
    try {
        // The store is created owner-only before SQLite opens it, so it is never readable by
        // others, not even for a moment; neither step follows a link.
        if (!platform::Paths::createPrivateFile(path))
            throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
        if (!platform::Paths::restrictOwnStore(path, 0600))
            throw std::runtime_error(path + " is not this user's own file");
        connection = std::make_shared<SQLite::Database>(
            path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW, 1000);
        ConfigureDatabaseConnection();
        Init(false);
        return true;
    } catch (const SQLite::Exception& e) {
        ShutdownDatabase();
        connection.reset();
        TelemLogError("SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening database: %s", e.what());
        const int code = e.getErrorCode() & 0xff;
        switch (code) {
        case SQLITE_CORRUPT:
            TelemLogError("SqliteDatabase | TryOpenDatabase | Exception occured with status 'SQLITE_CORRUPT'");
            break;
        case SQLITE_FULL:
            TelemLogError("SqliteDatabase | TryOpenDatabase | Exception occured with status 'SQLITE_FULL'.");
            break;
        case SQLITE_CANTOPEN:
            TelemLogError("SqliteDatabase | TryOpenDatabase | Exception occured with status 'SQLITE_CANTOPEN'.");
            break;
        case SQLITE_READONLY:
            TelemLogError("SqliteDatabase | TryOpenDatabase | Exception occured with status 'SQLITE_READONLY'.");
            break;
        default:
            break;
        }
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            lastFailure = Failure::Busy;
        else if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            lastFailure = Failure::Damaged;
        else
            lastFailure = Failure::Other;
    } catch (const IntegrityError& e) {
        ShutdownDatabase();
        connection.reset();
        TelemLogError("SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening database: %s", e.what());
        lastFailure = Failure::Damaged;
    } catch (const std::exception& e) {
        ShutdownDatabase();
        connection.reset();
        TelemLogError("SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening database: %s", e.what());
        lastFailure = Failure::Other;
    }
    return false;
}

void SqliteDatabase::Init(bool force)
{
    if (force || !UpgradeDatabase(GetDatabaseVersion())) {
        TelemLogDebug("SqliteDatabase | Init | creating the database");
        CreateDatabase();
        SetDatabaseVersion(GetLatestDatabaseVersion());
    }
    TelemLogDebug("SqliteDatabase | Init | initializing the database");
    InitializeDatabase();
    SQLite::Statement check(*connection, "PRAGMA integrity_check(1)");
    const std::string answer = check.executeStep() ? check.getColumn(0).getString() : std::string();
    if (answer != "ok") {
        TelemLogError("SqliteDatabase | Init | ERROR: database integrity check failed");
        throw IntegrityError();
    }
}

bool SqliteDatabase::UpgradeDatabase(long long version)
{
    while (version != GetLatestDatabaseVersion()) {
        TelemLogDebug("SqliteDatabase | UpgradeDatabase | upgrading from version %lld", version);
        const long long reached = UpgradeDatabaseVersion(version);
        if (reached == version)
            break;
        // The steps only change the schema; the version each one reached is written here.
        SetDatabaseVersion(reached);
        version = reached;
    }
    const long long current = GetDatabaseVersion();
    if (current == GetLatestDatabaseVersion())
        return true;
    TelemLogError("SqliteDatabase | UpgradeDatabase | upgrade failed, could not upgrade version %lld", current);
    return false;
}

long long SqliteDatabase::GetDatabaseVersion()
{
    try {
        SQLite::Statement query(*connection, "PRAGMA user_version");
        return query.executeStep() ? query.getColumn(0).getInt64() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

long long SqliteDatabase::SetDatabaseVersion(long long version)
{
    // A pragma takes no bound parameters; the version is our own number.
    connection->exec("PRAGMA user_version = " + std::to_string(version));
    return version;
}

void SqliteDatabase::CreateDatabase()
{
    if (UpgradeDatabaseVersion(0) != GetLatestDatabaseVersion())
        throw std::logic_error("the schema cannot be built from nothing");
}

} // namespace Telemetry
