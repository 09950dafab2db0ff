#pragma once
// The state of the update helper: the check, the last description and what was derived from it,
// and the download managers and uploader it owns.

#include "updates/ActualVersionHelper.h"

#include <QByteArray>
#include <QMap>

namespace Helpers {

class ActualVersionHelperPrivate {
public:
    ActualVersionHelperPrivate(ActualVersionHelper* q, QNetworkAccessManager* network, const QString& dataFile);
    ~ActualVersionHelperPrivate();

    /** Reads "update.dat": the last description and the time of the last check. */
    void loadConfig();
    /** Writes "update.dat" (owner-only, replaced in one step). */
    bool saveConfig() const;
    void onUpdateInfoDownloaded();
    /** Derives versions, links and checksums from the description and the current adapter. */
    void updateVersionInformation();
    /** "Mac", with "_10.15+" from Darwin 19 on: the suffix of the platform's keys. */
    static QString platformSuffix();
    /** True when `received` is an update description for this platform: a JSON object holding
     *  at least one of its entries, the program's entries present as filled texts and the models'
     *  list, if any, a list. Missing entries are allowed: they keep older values. A model's block
     *  is judged for that model alone: a bad one leaves that model's values empty. */
    static bool isDescription(const QByteArray& received);

    /** The bytes of the file at `path` when it is what `manager` downloaded and its checksum
     *  equals `publishedMD5` (not empty); false otherwise. Read once, so the bytes checked are
     *  the bytes that are extracted. */
    static bool checkedDownload(const DownloadManager& manager, const QString& path, const QString& publishedMD5,
                                QByteArray* bytes);
    /** The application bundle to open: from the zip archive `bytes` of `file`, extracted into a
     *  new private folder made from `folderTemplate`, or `file` itself when it is a bundle. */
    static QString findUpdateRunner(const QString& file, const QString& folderTemplate, const QByteArray& bytes);
    /** The template of the extraction folders below the temporary folder for `name`. */
    static QString extractionFolderTemplate(const QString& name);
    static QString downloadFolder();
    /** Starts `manager` on `link` into the Downloads folder, compared with `md5`. */
    static void startPreparedDownload(DownloadManager& manager, const QString& link, const QString& md5);
    void emitRecord(std::unique_ptr<Telemetry::ActionData> record);

    ActualVersionHelper* q;
    QString dataFile;
    // The data file could not be made the user's own this run: read as it is, never replaced.
    bool keptAsItWas = false;
    Models::AdapterItem::Ptr currentAdapter;
    bool checkingNow = false;
    bool errorWhileChecking = false;
    QDateTime lastCheck;
    QString tarnwellDownloadLink;
    QString tarnwellFileMD5;
    QString raidFirmwareDownloadLink;
    QString raidFirmwareFileMD5;
    QString systemFirmwareDownloadLink;
    QString systemFirmwareFileMD5;
    QString usbFirmwareLink;
    QString actualTarnwellVersion;
    QString actualRAIDFirmwareVersion;
    QString actualSystemFirmwareVersion;
    QString minimumRAIDFirmwareVersion;
    QString minimumSystemFirmwareVersion;
    QByteArray downloadedDescription;
    std::unique_ptr<DownloadManager> descriptionManager;
    std::unique_ptr<DownloadManager> installerManager;
    std::unique_ptr<DownloadManager> raidFirmwareManager;
    std::unique_ptr<DownloadManager> systemFirmwareManager;
    std::unique_ptr<FirmwareUploader> uploader;
    // Oldest supported firmware per model where the description names none.
    QMap<int, QString> minimumSupportedRAIDFirmwareVersionMap;
    QMap<int, QString> minimumSupportedSystemFirmwareVersionMap;
};

} // namespace Helpers
