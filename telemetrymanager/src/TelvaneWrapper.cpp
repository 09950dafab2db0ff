/*
 * Passes telemetry messages to the Telemetry library and, on flush, waits for its local store to
 * drain. The constructor sets the library up, so it runs before send and flush can do real work.
 * send reshapes a message so that the app version sits where the active transport expects it.
 * flush asks the library to send, then polls the row count in its SQLite store until it is empty,
 * cannot be opened or the time runs out. A sink set through testSink replaces the library in all
 * of these steps.
 */
#include "telemetrymanager/TelvaneWrapper.h"

#include "telemetry/TelemetryApi.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"

#include "devices/core/Logging.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <SQLiteCpp/Database.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>
#include <exception>
#include <memory>
#include <sys/stat.h>

namespace Telemetry {

namespace {

// Also the stem of the database file name, so the constructor's permission step depends on it as
// well as the library calls.
const char* const kRequestType = "TWL";
const QString kTelvaneAppVersion = QStringLiteral("2.10.0.67");
constexpr auto kPollInterval = std::chrono::milliseconds(500);
// The wait ends at the first check after this many whole seconds.
constexpr long long kWaitSeconds = 9;

// lstat looks at the link itself, so a symbolic link counts as existing even when its target is
// gone. Any lstat failure reads as "not there".
bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

QJsonObject configuration(const std::string& folder)
{
    return QJsonObject{
        {QString::fromUtf8(kModuleVersionKey), kTelvaneAppVersion},
        {QString::fromUtf8(kDatabaseDirectoryKey), QString::fromStdString(folder)},
        {QString::fromUtf8(kProcessorModeKey), QString::fromUtf8(kModePeriodicBatched)},
        {QString::fromUtf8(kPeriodicIntervalKey), 900000},
        {QString::fromUtf8(kEnvironmentKey), QString::fromUtf8(kProductionEnvironment)},
        {QString::fromUtf8(kKinesisKey), true},
        {QString::fromUtf8(kRetryFailedIntervalKey), 5000},
    };
}

// Only Rows keeps flush waiting; the other two end it at once.
enum class Check { Empty, Rows, Unopenable };

// One look at the store: whether its stream table is empty, holds rows (or cannot be counted), or
// the store cannot be opened at all.
Check checkStore(const std::string& path)
{
    std::unique_ptr<SQLite::Database> store;
    try {
        // OPEN_CREATE makes a missing file. Such a new store has no table yet, so the count below
        // throws and is reported as Rows, which keeps the wait going up to its limit.
        store = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const std::exception&) {
        Kelvor::Logging::error() << "Telemetry: Can't open database : " << path;
        return Check::Unopenable;
    }
    try {
        SQLite::Statement count(*store, "SELECT COUNT (1) FROM KinesisTelemetryEvent;");
        if (!count.executeStep())
            return Check::Rows;
        const std::string text = count.getColumn(0).getText();
        const long long rows = count.getColumn(0).getInt64();
        Kelvor::Logging::debug() << "Telemetry: Count of telemetry records is " << rows << " ( " << text << " )";
        return rows == 0 ? Check::Empty : Check::Rows;
    } catch (const std::exception& e) {
        Kelvor::Logging::error() << "Telemetry: sqlite request process error: " << e.what();
        return Check::Rows;
    }
}

} // namespace

// Returned by reference so that a test can assign it. Set it before a wrapper is constructed, or
// the constructor will already have initialized the library.
TelvaneWrapper::EventSink& TelvaneWrapper::testSink()
{
    static EventSink sink;
    return sink;
}

TelvaneWrapper::TelvaneWrapper()
{
    if (testSink())
        return;
    const std::string folder = getDbDirectoryPath();
    const QByteArray config = QJsonDocument(configuration(folder)).toJson(QJsonDocument::Compact);
    // Has to be read before TelemetryInit, which may create the folder and make a first start look
    // like a later one.
    const bool existed = exists(folder);
    const std::string clientId = GetClientUuid();
    TelemetryInit(clientId.c_str(), kRequestType, config.constData());
    // What this start made is the user's alone; a folder that was there is left as it is.
    if (!existed) {
        const std::string store = folder + "/Telemetry";
        platform::Paths::restrictOwnStore(folder, 0700);
        platform::Paths::restrictOwnStore(store, 0700);
        platform::Paths::restrictOwnStore(store + "/" + kRequestType + ".db", 0600);
    }
}

void TelvaneWrapper::send(const QJsonObject& message) const
{
    QJsonValue payload = message.value(QStringLiteral("payload"));
    QJsonValue optionalHeaders = message.value(QStringLiteral("optional_headers"));
    const QJsonValue header = message.value(QStringLiteral("header"));
    // With Kinesis the version is stamped on each payload item; otherwise it goes once into
    // optional_headers, which is created if the message had none.
    if (isUsingKinesis()) {
        QJsonArray items;
        for (const QJsonValue& item : payload.toArray()) {
            QJsonObject stamped = item.toObject();
            stamped.insert(QStringLiteral("app_version"), kTelvaneAppVersion);
            items.append(stamped);
        }
        payload = items;
    } else {
        QJsonObject headers = optionalHeaders.toObject();
        headers.insert(QStringLiteral("app_version"), kTelvaneAppVersion);
        optionalHeaders = headers;
    }
    // Rebuilt from the known keys, so other keys in the message are not forwarded. An absent key
    // reads as undefined and stays absent instead of turning into null.
    QJsonObject event;
    if (!header.isUndefined())
        event.insert(QStringLiteral("header"), header);
    if (!payload.isUndefined())
        event.insert(QStringLiteral("payload"), payload);
    if (!optionalHeaders.isUndefined())
        event.insert(QStringLiteral("optional_headers"), optionalHeaders);
    qDebug().noquote() << "Sent telemetry message :" << event;
    const QByteArray text = QJsonDocument(event).toJson(QJsonDocument::Compact);
    if (const EventSink& sink = testSink())
        sink(kRequestType, text.toStdString());
    else
        TelemetrySend(kRequestType, text.constData());
}

void TelvaneWrapper::flush() const
{
    // A library that was never set up has no store folder: the store's path would then name a
    // "Telemetry" folder in whatever folder the program runs in, and the wait would make it.
    if (testSink() || getDatabaseDirectoryPath().empty())
        return;
    TelemetryFlush();
    const platform::HeldClock clock = platform::Clock::current();
    // Measured on the steady clock, so a change of the system time neither shortens nor stretches
    // the wait.
    const platform::Clock::SteadyTime start = clock.steadyNow();
    for (;;) {
        std::string path;
        try {
            path = getDatabaseFilePath(kRequestType);
        } catch (const std::exception& e) {
            Kelvor::Logging::error() << "Telemetry: Can't open database : " << e.what();
            return;
        }
        const Check check = checkStore(path);
        if (check != Check::Rows)
            return;
        // The cast drops fractions: 9.9 s counts as 9 and polling goes on, while 10.0 s counts as
        // 10 and ends it.
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock.steadyNow() - start);
        if (elapsed.count() > kWaitSeconds)
            return;
        clock.sleepFor(kPollInterval);
    }
}

// The library gets this folder as its database directory; the constructor restricts it and the
// "Telemetry" folder inside it when it did not exist before.
std::string getDbDirectoryPath()
{
    return platform::Paths::home() + "/Library/Application Support/Pellum";
}

} // namespace Telemetry
