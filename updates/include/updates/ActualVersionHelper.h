#pragma once
// Which versions of the program, of the current device's RAID controller firmware and of its
// system firmware are the latest published ones and which are the oldest still supported. The
// published update description is downloaded on request and kept, with the time of the last
// check, in "update.dat"; from it and the current adapter come the versions, links and checksums
// that the update pages show. It also owns the download managers and the firmware uploader that
// the update actions use.

#include <models/AdapterItem.h>
#include <telemetry/ActionData.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class DownloadManager;
class FirmwareUploader;
class QNetworkAccessManager;
namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Helpers {

class ActualVersionHelperPrivate;

class ActualVersionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checkingNow READ checkingNow NOTIFY checkStateChanged)
    Q_PROPERTY(bool errorWhileChecking READ errorWhileChecking NOTIFY checkStateChanged)
    Q_PROPERTY(QDateTime lastCheck READ lastCheck NOTIFY checkStateChanged)
    Q_PROPERTY(QString lastCheckString READ lastCheckString NOTIFY checkStateChanged)
    Q_PROPERTY(bool tarnwellUpToDate READ tarnwellUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString tarnwellDownloadLink READ tarnwellDownloadLink NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString tarnwellFileMD5 READ tarnwellFileMD5 NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool raidFirmwareUpToDate READ raidFirmwareUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool raidFirmwareOutOfDate READ raidFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString raidFirmwareDownloadLink READ raidFirmwareDownloadLink NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString raidFirmwareFileMD5 READ raidFirmwareFileMD5 NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool systemFirmwareUpToDate READ systemFirmwareUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool systemFirmwareOutOfDate READ systemFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString systemFirmwareDownloadLink READ systemFirmwareDownloadLink NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString systemFirmwareFileMD5 READ systemFirmwareFileMD5 NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString usbFirmwareLink READ usbFirmwareLink NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString currentTarnwellVersion READ currentTarnwellVersion CONSTANT)
    Q_PROPERTY(QString currentRAIDFirmwareVersion READ currentRAIDFirmwareVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString currentSystemFirmwareVersion READ currentSystemFirmwareVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString actualTarnwellVersion READ actualTarnwellVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString actualRAIDFirmwareVersion READ actualRAIDFirmwareVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString actualSystemFirmwareVersion READ actualSystemFirmwareVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString minimumRAIDFirmwareVersion READ minimumRAIDFirmwareVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString minimumSystemFirmwareVersion READ minimumSystemFirmwareVersion NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool isOsVersionNeedRequestPermissions READ isOsVersionNeedRequestPermissions CONSTANT)
    Q_PROPERTY(FirmwareUploader* preparedRAIDFirmwareUploader READ preparedRAIDFirmwareUploader CONSTANT)
    // Reading one of these starts its download when a link is known (the update pages read them
    // when they open a download wizard).
    Q_PROPERTY(DownloadManager* preparedInstallerDownloadManager READ preparedInstallerDownloadManager CONSTANT)
    Q_PROPERTY(DownloadManager* preparedRAIDFirmwareDownloadManager READ preparedRAIDFirmwareDownloadManager CONSTANT)
    Q_PROPERTY(
        DownloadManager* preparedSystemFirmwareDownloadManager READ preparedSystemFirmwareDownloadManager CONSTANT)

public:
    /** The override file next to the program and its key. */
    static constexpr const char* kLinkOverrideFile = "KelvorUpdateJSONLink.conf";
    static constexpr const char* kLinkOverrideKey = "DefaultJSONLink";
    /** The built-in address of the update description. */
    static constexpr const char* kDefaultJSONLink = "https://updates.kelvor.com/app/1/update/twlv2/prod/TWL2.json";
    /** For tests: an address in this variable comes before everything else (ignored when the
     *  program runs on behalf of another user). */
    static constexpr const char* kLinkEnvironmentVariable = "TARNWELL_UPDATE_JSON_LINK";

    /** `currentItems` and `network` are not owned; without a network access manager each
     *  download manager makes its own. `updatesDataFile` is where the last description is kept. */
    ActualVersionHelper(ProxyModels::CurrentItemsAggregator* currentItems, QNetworkAccessManager* network,
                        const QString& updatesDataFile, QObject* parent = nullptr);
    ~ActualVersionHelper() override;

    bool checkingNow() const;
    bool errorWhileChecking() const;
    QDateTime lastCheck() const;
    QString lastCheckString() const;
    bool tarnwellUpToDate() const;
    QString tarnwellDownloadLink() const;
    QString tarnwellFileMD5() const;
    bool raidFirmwareUpToDate() const;
    bool raidFirmwareOutOfDate() const;
    QString raidFirmwareDownloadLink() const;
    QString raidFirmwareFileMD5() const;
    bool systemFirmwareUpToDate() const;
    bool systemFirmwareOutOfDate() const;
    QString systemFirmwareDownloadLink() const;
    QString systemFirmwareFileMD5() const;
    QString usbFirmwareLink() const;
    QString currentTarnwellVersion() const;
    QString currentRAIDFirmwareVersion() const;
    QString currentSystemFirmwareVersion() const;
    QString actualTarnwellVersion() const;
    QString actualRAIDFirmwareVersion() const;
    QString actualSystemFirmwareVersion() const;
    QString minimumRAIDFirmwareVersion() const;
    QString minimumSystemFirmwareVersion() const;
    /** Systems newer than Darwin 21 ask the user for access rights the program needs. */
    bool isOsVersionNeedRequestPermissions() const;
    FirmwareUploader* preparedRAIDFirmwareUploader() const;
    DownloadManager* preparedInstallerDownloadManager() const;
    DownloadManager* preparedRAIDFirmwareDownloadManager() const;
    DownloadManager* preparedSystemFirmwareDownloadManager() const;

    /** The address the update description is fetched from. */
    static QString jsonFileLocation();

    /** Fetches the update description; a check that runs is started again. */
    Q_INVOKABLE void checkNow();

    /** Opens the installer of the prepared download at the path and asks the program to quit.
     *  Only the prepared download whose checksum equals the published one (not empty) is opened;
     *  false for anything else, or when no installer is found in it or it cannot be started. */
    Q_INVOKABLE bool updateTarnwell(const QString& absoluteFilePath);
    Q_INVOKABLE bool updateTarnwell(const QUrl& url);
    /** Starts flashing the image at the path; false when refused. The user's choice of file is
     *  flashed as it is. The prepared download is flashed only when its checksum equals the
     *  published one (not empty), from a copy of the checked bytes that only the program may
     *  change, which goes when the upload ends. */
    Q_INVOKABLE bool uploadRAIDFirmware(const QString& absoluteFilePath);
    Q_INVOKABLE bool uploadRAIDFirmware(const QUrl& url);
    /** Opens the system firmware updater of the prepared download at the path, checked as
     *  updateTarnwell() checks; the program keeps running. */
    Q_INVOKABLE bool updateSystemFirmware(const QString& absoluteFilePath);
    Q_INVOKABLE bool updateSystemFirmware(const QUrl& url);
    /** Records an install (first run ever) or an update made by other means, once per version. */
    Q_INVOKABLE void collectTelemetryForFirstStartOrFreshInstall();

signals:
    void checkStateChanged();
    void actualVersionUpdated();
    void telemetryRecordFound(const Telemetry::ActionData::Ptr& data);

private slots:
    void onCurrentAdapterItemChanged(Models::AdapterItem::Ptr item);

private:
    friend class ActualVersionHelperPrivate;
    std::unique_ptr<ActualVersionHelperPrivate> d;
};

} // namespace Helpers
