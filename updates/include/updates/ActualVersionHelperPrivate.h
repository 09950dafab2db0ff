#pragma once
// The state of the update helper: the check, the last description and what was derived from it,
// and the download managers and uploader it owns.
//
// On a user's behalf with the administrator's rights, the cached description is the user's file:
// any of the user's processes may have written it. It still serves what the window shows, but a
// download, unpack or install starts only from what this run fetched itself over verified TLS.

#include "updates/ActualVersionHelper.h"
#include "updates/FirmwareImageCopy.h"

#include <QByteArray>
#include <QMap>

namespace Helpers {

class ActualVersionHelperPrivate {
public:
    ActualVersionHelperPrivate(ActualVersionHelper* q, QNetworkAccessManager* network, const QString& dataFile);
    ~ActualVersionHelperPrivate();

    /** What a description names for the program and for the current adapter's model. */
    struct Offer {
        QString tarnwellVersion;
        QString tarnwellLink;
        QString tarnwellMD5;
        QString usbFirmwareLink;
        QString raidFirmwareVersion;
        QString raidFirmwareLink;
        QString raidFirmwareMD5;
        QString minimumRAIDFirmwareVersion;
        QString systemFirmwareVersion;
        QString systemFirmwareLink;
        QString systemFirmwareMD5;
        QString minimumSystemFirmwareVersion;
    };

    /** Reads "update.dat": the last description and the time of the last check. */
    void loadConfig();
    /** Writes "update.dat" (owner-only, replaced in one step). */
    bool saveConfig() const;
    void onUpdateInfoDownloaded();
    /** Derives versions, links and checksums from the descriptions and the current adapter. */
    void updateVersionInformation();
    /** Derives `offer` from `description` and the current adapter: the program's entries and the
     *  USB link a description lacks keep their older values; the model's blocks are taken anew.
     *  Nothing changes when `description` is no JSON document. */
    bool derive(const QByteArray& description, Offer& offer) const;
    /** What a download or an install starts from: what is shown, or, on a user's behalf with the
     *  administrator's rights, only what descriptions this run fetched itself named. */
    const Offer& actionable() const;
    /** "Mac", with "_10.15+" from Darwin 19 on: the suffix of the platform's keys. */
    static QString platformSuffix();

    /** The bytes of the file at `path` when it is what `manager` downloaded and its checksum
     *  equals `publishedMD5` (not empty); false otherwise. Read once, so the bytes checked are
     *  the bytes that are extracted or flashed. */
    static bool checkedDownload(const DownloadManager& manager, const QString& path, const QString& publishedMD5,
                                QByteArray* bytes);
    /** The application bundle to open: from the zip archive `bytes` of `file`, extracted into a
     *  new private folder made from `folderTemplate`, or `file` itself when it is a bundle. */
    static QString findUpdateRunner(const QString& file, const QString& folderTemplate, const QByteArray& bytes);
    /** True when `path` names the file the RAID firmware download wrote. */
    bool isRAIDFirmwareDownload(const QString& path) const;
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
    // The last description: the cached one, or the last one fetched since.
    QByteArray downloadedDescription;
    // Only the descriptions this run fetched itself (over TLS, as every download is).
    QByteArray fetchedDescription;
    Offer shown;
    Offer fetched;
    std::unique_ptr<DownloadManager> descriptionManager;
    std::unique_ptr<DownloadManager> installerManager;
    std::unique_ptr<DownloadManager> raidFirmwareManager;
    std::unique_ptr<DownloadManager> systemFirmwareManager;
    std::unique_ptr<FirmwareUploader> uploader;
    // The checked copy of the downloaded image that the last upload flashed. It stays until the next
    // upload or the helper's end: the bridge opens it on a thread of its own, which an upload seen
    // ended (its progress unread) may not have done yet, and its path must never name another file.
    std::unique_ptr<FirmwareImageCopy> flashedImage;
    // Oldest supported firmware per model where the description names none.
    QMap<int, QString> minimumSupportedRAIDFirmwareVersionMap;
    QMap<int, QString> minimumSupportedSystemFirmwareVersionMap;
};

} // namespace Helpers
