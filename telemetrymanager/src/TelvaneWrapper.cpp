#include "telemetrymanager/TelvaneWrapper.h"

#include "telemetry/PostDeadlineScope.h"
#include "telemetry/TelemetryApi.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"

#include "devices/core/Logging.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <SQLiteCpp/Database.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace Telemetry {

namespace {

const QString kTelvaneAppVersion = QStringLiteral("2.10.0.67");
constexpr auto kPollInterval = std::chrono::milliseconds(500);

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// How many stream events the store holds; nothing when the count cannot be read.
std::optional<long long> storedStreamEvents(const std::string& path, bool* unopenable)
{
    std::unique_ptr<SQLite::Database> store;
    try {
        // Read-only: a store that is not there holds nothing and is not made here. A link in its
        // place is not our store.
        store = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READONLY | SQLite::OPEN_NOFOLLOW);
    } catch (const std::exception&) {
        Kelvor::Logging::error() << "Telemetry: Can't open database : " << path;
        *unopenable = true;
        return std::nullopt;
    }
    try {
        SQLite::Statement count(*store, "SELECT COUNT (1) FROM KinesisTelemetryEvent;");
        if (!count.executeStep())
            return std::nullopt;
        const std::string text = count.getColumn(0).getText();
        const long long rows = count.getColumn(0).getInt64();
        Kelvor::Logging::debug() << "Telemetry: Count of telemetry records is " << rows << " ( " << text << " )";
        return rows;
    } catch (const std::exception& e) {
        Kelvor::Logging::error() << "Telemetry: sqlite request process error: " << e.what();
        return std::nullopt;
    }
}

} // namespace

TelvaneWrapper::TelvaneWrapper()
{
    const std::string folder = getDbDirectoryPath();
    const QByteArray config = QJsonDocument(configuration(folder)).toJson(QJsonDocument::Compact);
    const bool existed = exists(folder);
    try {
        const std::string clientId = GetClientUuid();
        // The set-up posts what earlier runs left on this, the window's, thread: a silent network
        // costs the start no more than the bound, and the rows not sent wait for the periodic run.
        const PostDeadlineScope startBound(platform::Clock::current().steadyNow() + kStartBound);
        TelemetryInit(clientId.c_str(), kRequestType, config.constData());
    } catch (const std::exception& e) {
        Kelvor::Logging::error() << "Telemetry: the telemetry library is not set up: " << e.what();
    } catch (...) {
        Kelvor::Logging::error() << "Telemetry: the telemetry library is not set up";
    }
    // What this start made is the user's alone; a folder that was there is left as it is.
    if (!existed) {
        const std::string store = folder + "/Telemetry";
        platform::Paths::restrictOwnStore(folder, 0700);
        platform::Paths::restrictOwnStore(store, 0700);
        platform::Paths::restrictOwnStore(store + "/" + kRequestType + ".db", 0600);
    }
}

TelvaneWrapper::TelvaneWrapper(EventSink sink) : m_sink(std::move(sink)) {}

QJsonObject TelvaneWrapper::configuration(const std::string& folder)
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

void TelvaneWrapper::send(const QJsonObject& message) const
{
    QJsonValue payload = message.value(QStringLiteral("payload"));
    QJsonValue optionalHeaders = message.value(QStringLiteral("optional_headers"));
    const QJsonValue header = message.value(QStringLiteral("header"));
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
    QJsonObject event;
    if (!header.isUndefined())
        event.insert(QStringLiteral("header"), header);
    if (!payload.isUndefined())
        event.insert(QStringLiteral("payload"), payload);
    if (!optionalHeaders.isUndefined())
        event.insert(QStringLiteral("optional_headers"), optionalHeaders);
    qDebug().noquote() << "Sent telemetry message :" << event;
    const QByteArray text = QJsonDocument(event).toJson(QJsonDocument::Compact);
    if (m_sink)
        m_sink(kRequestType, text.toStdString());
    else
        TelemetrySend(kRequestType, text.constData());
}

void TelvaneWrapper::flush(std::chrono::milliseconds bound) const
{
    // Without a library that was set up there is no store to wait for.
    if (m_sink || getDatabaseDirectoryPath().empty())
        return;
    const platform::HeldClock clock = platform::Clock::current();
    const platform::Clock::SteadyTime start = clock.steadyNow();
    // The bound holds for the posts too: a slow name server or a silent service costs no more
    // than the time left, and the rows they carried wait in the store for the next start.
    endPostsBy(start + bound);
    TelemetryFlush();
    for (;;) {
        std::string path;
        try {
            path = getDatabaseFilePath(kRequestType);
        } catch (const std::exception& e) {
            Kelvor::Logging::error() << "Telemetry: Can't open database : " << e.what();
            return;
        }
        bool unopenable = false;
        const std::optional<long long> rows = storedStreamEvents(path, &unopenable);
        if (unopenable || rows == 0)
            return;
        const auto left = std::chrono::duration_cast<platform::Clock::Duration>(bound - (clock.steadyNow() - start));
        if (left.count() <= 0)
            return;
        clock.sleepFor(std::min<platform::Clock::Duration>(kPollInterval, left));
    }
}

std::string getDbDirectoryPath()
{
    return platform::Paths::home() + "/Library/Application Support/Pellum";
}

} // namespace Telemetry
