#pragma once
// What the interface asks about newer versions of the program and of the current device's
// firmware. No update description is fetched yet, so the program counts as up to date and no
// firmware as out of date; the system-version question is answered for real.

#include <telemetry/ActionData.h>

#include <QObject>

class QNetworkAccessManager;
namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Helpers {

class ActualVersionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool raidFirmwareOutOfDate READ raidFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool systemFirmwareOutOfDate READ systemFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool tarnwellUpToDate READ tarnwellUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool isOsVersionNeedRequestPermissions READ isOsVersionNeedRequestPermissions CONSTANT)

public:
    /** Neither pointer is owned; both may be null. */
    ActualVersionHelper(ProxyModels::CurrentItemsAggregator* currentItems, QNetworkAccessManager* network,
                        QObject* parent = nullptr);

    bool raidFirmwareOutOfDate() const { return false; }
    bool systemFirmwareOutOfDate() const { return false; }
    bool tarnwellUpToDate() const { return true; }
    /** Systems newer than Darwin 21 ask the user for access rights the program needs. */
    bool isOsVersionNeedRequestPermissions() const;

    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void collectTelemetryForFirstStartOrFreshInstall();

signals:
    void actualVersionUpdated();
    void telemetryRecordFound(Telemetry::ActionData::Ptr& data);

private:
    // Kept for the update check, which reads the current device and downloads the description.
    [[maybe_unused]] ProxyModels::CurrentItemsAggregator* m_currentItems;
    [[maybe_unused]] QNetworkAccessManager* m_network;
};

} // namespace Helpers
