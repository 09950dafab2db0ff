#pragma once
// What the tests of the program's telemetry share: the program's settings store and telemetry store
// folder of the test's own home, emptied around each test, and the events the wrapper would have
// handed to the library.

#include "ProgramTelemetryTestAccess.h"

#include "telemetrymanager/TelvaneWrapper.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

class ProgramSettingsScope {
public:
    ProgramSettingsScope()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
        QCoreApplication::setApplicationName(QStringLiteral("TarnwellTelemetryTest"));
        QSettings().clear();
    }
    ~ProgramSettingsScope() { QSettings().clear(); }
    ProgramSettingsScope(const ProgramSettingsScope&) = delete;
    ProgramSettingsScope& operator=(const ProgramSettingsScope&) = delete;
};

/** The program's telemetry store folder, gone before and after the test: a store left behind would
 *  be posted by the next test's library at its start. Ends after the library. */
class StoreFolderScope {
public:
    StoreFolderScope() { clear(); }
    ~StoreFolderScope() { clear(); }
    StoreFolderScope(const StoreFolderScope&) = delete;
    StoreFolderScope& operator=(const StoreFolderScope&) = delete;

private:
    static void clear()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Telemetry::getDbDirectoryPath(), ignored);
    }
};

/** The events the wrappers made while it lives would have handed to the library, parsed, in
 *  order; the library is left alone. */
struct CapturedEvents {
    std::vector<QJsonObject> events;
    std::vector<std::string> requestTypes;

    CapturedEvents()
    {
        Telemetry::ProgramTelemetryTestAccess::setEventSink(
            [this](const std::string& requestType, const std::string& text) {
                requestTypes.push_back(requestType);
                events.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(text)).object());
            });
    }
    ~CapturedEvents() { Telemetry::ProgramTelemetryTestAccess::setEventSink(nullptr); }
    CapturedEvents(const CapturedEvents&) = delete;
    CapturedEvents& operator=(const CapturedEvents&) = delete;

    /** The payload items of every event, in order. */
    std::vector<QJsonObject> items() const
    {
        std::vector<QJsonObject> all;
        for (const QJsonObject& event : events) {
            for (const QJsonValue& item : event.value(QStringLiteral("payload")).toArray())
                all.push_back(item.toObject());
        }
        return all;
    }
    std::vector<QString> actions() const
    {
        std::vector<QString> names;
        for (const QJsonObject& item : items())
            names.push_back(item.value(QStringLiteral("action")).toString());
        return names;
    }
};

} // namespace tw::test
