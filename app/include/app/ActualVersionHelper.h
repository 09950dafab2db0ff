#pragma once
// What the interface asks of the update check: whether the application is current and whether the
// selected device's RAID or system firmware is below the oldest supported version. Until the
// update description is fetched and read, nothing newer is known, so the application counts as up
// to date and no firmware as out of date.

#include <QObject>

namespace ProxyModels {
class CurrentItemsAggregator;
}
class QNetworkAccessManager;

namespace Helpers {

class ActualVersionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool tarnwellUpToDate READ tarnwellUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool raidFirmwareOutOfDate READ raidFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool systemFirmwareOutOfDate READ systemFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool isOsVersionNeedRequestPermissions READ isOsVersionNeedRequestPermissions CONSTANT)

public:
    /** Neither pointer is owned; both may be null. */
    ActualVersionHelper(const ProxyModels::CurrentItemsAggregator* aggregator, QNetworkAccessManager* network,
                        QObject* parent = nullptr);

    bool tarnwellUpToDate() const { return true; }
    bool raidFirmwareOutOfDate() const { return false; }
    bool systemFirmwareOutOfDate() const { return false; }
    /** The system asks the user for extra permissions from Darwin 22 on. */
    bool isOsVersionNeedRequestPermissions() const;

    /** Asks for the update description again; without one nothing changes. */
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void collectTelemetryForFirstStartOrFreshInstall();

signals:
    void actualVersionUpdated();

private:
    const ProxyModels::CurrentItemsAggregator* m_aggregator;
    QNetworkAccessManager* m_network;
};

} // namespace Helpers
