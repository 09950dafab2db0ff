#include "updates/ActualVersionHelper.h"

#include "updates/ActualVersionHelperPrivate.h"
#include "updates/DownloadManager.h"
#include "updates/FirmwareUploader.h"
#include "updates/HexVersionNumber.h"
#include "updates/KernelVersion.h"
#include "updates/QuilletDriverLoader.h"
#include "updates/UpdateArchive.h"

#include <devices/core/Logging.h>
#include <models/ClockNow.h>
#include <models/CurrentItemsAggregator.h>
#include <models/StoreOwnership.h>
#include <platform/FileIdentity.h>
#include <platform/Paths.h>
#include <platform/Sysctl.h>
#include <platform/Tools.h>
#include <telemetry/ApplicationUpdateData.h>
#include <telemetry/FirmwareUpdateData.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QtDebug>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helpers {

namespace {

constexpr int kLastDarwinBefore1015 = 18;
// "update.dat" holds one description; anything larger is not ours.
constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;
// A download is held in memory whole, up to 1 GiB: a larger file is not one a download wrote.
constexpr qint64 kMaxDownloadBytes = qint64(1) << 30;

const QString kFirstRunFlag = QStringLiteral("Update/FirstRunFlag");
const QString kPreviousTarnwellVersion = QStringLiteral("Update/PreviousTarnwellVersion");
const QString kDownloadedJSONData = QStringLiteral("DownloadedJSONData");
const QString kLastCheckDateTime = QStringLiteral("LastCheckDateTime");

// The Darwin major release, as the driver's probes read it (-1 when it cannot be read).
int darwinMajor()
{
    Kelvor::KernelVersion version;
    Kelvor::GetKernelVersion(&version);
    return version.major;
}

// "Up to date" and "out of date" of one firmware: both need the installed and the latest version.
bool firmwareUpToDate(const QString& installed, const QString& latest)
{
    if (installed.isEmpty() || latest.isEmpty())
        return true;
    return HexVersionNumber(installed) >= HexVersionNumber(latest);
}

bool firmwareOutOfDate(const QString& installed, const QString& latest, const QString& minimum)
{
    if (installed.isEmpty() || latest.isEmpty())
        return false;
    return HexVersionNumber(installed) < HexVersionNumber(minimum);
}

// One firmware block of a model: there when the element names its version, link and checksum,
// whatever they hold (a value that is no string reads as empty). A minimum the element names, even
// an empty one, replaces the built-in one.
struct FirmwareBlock {
    QString version;
    QString link;
    QString md5;
    std::optional<QString> minimum; // none when the element names none
};

std::optional<FirmwareBlock> firmwareBlock(const QJsonObject& element, const QString& versionKey,
                                           const QString& linkKey, const QString& md5Key, const QString& minimumKey)
{
    if (!element.contains(versionKey) || !element.contains(linkKey) || !element.contains(md5Key))
        return std::nullopt;
    FirmwareBlock block{element.value(versionKey).toString(), element.value(linkKey).toString(),
                        element.value(md5Key).toString(), std::nullopt};
    if (element.contains(minimumKey))
        block.minimum = element.value(minimumKey).toString();
    return block;
}

int64_t utcMilliseconds()
{
    return Models::clockNow().toMSecsSinceEpoch();
}

bool startOpen(const QStringList& arguments)
{
    std::vector<std::string> argv;
    for (const QString& argument : arguments)
        argv.push_back(argument.toUtf8().toStdString());
    return platform::Tools::start(platform::Tools::kOpen, argv) == platform::ret::kSuccess;
}

} // namespace

ActualVersionHelperPrivate::ActualVersionHelperPrivate(ActualVersionHelper* owner, QNetworkAccessManager* network,
                                                       const QString& file)
    : q(owner), dataFile(file)
{
    minimumSupportedRAIDFirmwareVersionMap.insert(static_cast<int>(EnumTypes::SubDeviceType::SubDevice_Kelvor_Pentvane),
                                                  QStringLiteral("2.0.3.1057"));
    minimumSupportedRAIDFirmwareVersionMap.insert(static_cast<int>(EnumTypes::SubDeviceType::SubDevice_Kelvor_Octvane),
                                                  QStringLiteral("2.0.3.1057"));
    auto makeManager = [network]() {
        return network ? std::make_unique<DownloadManager>(network, nullptr) : std::make_unique<DownloadManager>();
    };
    descriptionManager = makeManager();
    QObject::connect(
        descriptionManager.get(), &DownloadManager::downloadComplete, q, [this](bool) { onUpdateInfoDownloaded(); },
        Qt::DirectConnection);
    raidFirmwareManager = makeManager();
    systemFirmwareManager = makeManager();
    installerManager = makeManager();
    raidFirmwareManager->setUniqueFileNameSuffix(QStringLiteral("bin"));
    systemFirmwareManager->setUniqueFileNameSuffix(QStringLiteral("bin"));
    installerManager->setUniqueFileNameSuffix(QStringLiteral("zip"));
    uploader = std::make_unique<FirmwareUploader>();
}

ActualVersionHelperPrivate::~ActualVersionHelperPrivate() = default;

void ActualVersionHelperPrivate::loadConfig()
{
    // The description is a cache of the server's answer, and names what is later downloaded and
    // run: one another account could have written (another's file, or one open to others' writes)
    // is never taken over but gives way, and the next check fetches it again; so does a FIFO or
    // device in its place, so the start never waits on it.
    const platform::Paths::StoreFound found = platform::Paths::adoptCache(QFile::encodeName(dataFile).toStdString());
    if (found == platform::Paths::StoreFound::Missing || found == platform::Paths::StoreFound::GaveWay)
        return;
    // Read as it is, and never replaced in this run: the next start carries it over.
    keptAsItWas = found == platform::Paths::StoreFound::Kept;
    if (found == platform::Paths::StoreFound::Unusable) {
        qWarning() << "Couldn't open file for reading.";
        return;
    }
    QFile file;
    const bool opened = found == platform::Paths::StoreFound::Kept
                            ? StoreOwnership::openKeptStore(file, dataFile)
                            : StoreOwnership::openOwnStore(file, dataFile, QIODevice::ReadOnly, false);
    if (!opened) {
        qWarning() << "Couldn't open file for reading.";
        return;
    }
    const QByteArray content = file.read(kMaxDataFileBytes + 1);
    if (content.isEmpty()) {
        qWarning() << "Saved data is empty!";
        return;
    }
    const QJsonDocument document =
        content.size() > kMaxDataFileBytes ? QJsonDocument() : QJsonDocument::fromJson(content);
    if (!document.isObject()) {
        qWarning() << "Can't prepare JSON document!";
        return;
    }
    const QJsonObject object = document.object();
    lastCheck = QDateTime::fromString(object.value(kLastCheckDateTime).toString(), Qt::TextDate);
    downloadedDescription = object.value(kDownloadedJSONData).toString().toUtf8();
}

bool ActualVersionHelperPrivate::saveConfig() const
{
    // A data file that stays as it was in this run is not opened for writing: the description is
    // kept in memory.
    QSaveFile file(dataFile);
    if (keptAsItWas || !file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file for writing!";
        return false;
    }
    // The cached description carries links and checksums of what is later run or flashed: it is
    // ours alone.
    StoreOwnership::restrictOpenFile(file);
    QJsonObject object;
    object.insert(kDownloadedJSONData, QString::fromUtf8(downloadedDescription));
    object.insert(kLastCheckDateTime, lastCheck.toString(Qt::TextDate));
    // A write cut short (a full disk) must not put half a description in place of the last one.
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        qWarning() << "Couldn't open file for writing!" << file.errorString();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Couldn't open file for writing!" << file.errorString();
        return false;
    }
    return true;
}

void ActualVersionHelperPrivate::onUpdateInfoDownloaded()
{
    // Only a JSON document replaces the description kept: whatever else a server or a portal on the
    // way answers (a page, an empty or cut body) fails the check and leaves the last one in place,
    // which the next start would otherwise not know.
    bool taken = false;
    if (!descriptionManager->hasError()) {
        const QByteArray received = descriptionManager->data();
        taken = !QJsonDocument::fromJson(received).isNull();
        if (taken) {
            downloadedDescription = received;
            fetchedDescription = received;
        }
    }
    errorWhileChecking = !taken;
    checkingNow = false;
    lastCheck = Models::clockNow();
    saveConfig();
    emit q->checkStateChanged();
    updateVersionInformation();
}

QString ActualVersionHelperPrivate::platformSuffix()
{
    return darwinMajor() > kLastDarwinBefore1015 ? QStringLiteral("Mac_10.15+") : QStringLiteral("Mac");
}

void ActualVersionHelperPrivate::updateVersionInformation()
{
    derive(fetchedDescription, fetched);
    // A description that is no JSON document changes nothing, and nothing is announced.
    if (derive(downloadedDescription, shown))
        emit q->actualVersionUpdated();
}

bool ActualVersionHelperPrivate::derive(const QByteArray& description, Offer& offer) const
{
    const QJsonDocument document = QJsonDocument::fromJson(description);
    if (document.isNull())
        return false;
    const QJsonObject root = document.object();
    const QString p = platformSuffix();

    offer.raidFirmwareVersion.clear();
    offer.systemFirmwareVersion.clear();
    offer.minimumRAIDFirmwareVersion.clear();
    offer.minimumSystemFirmwareVersion.clear();
    offer.raidFirmwareLink.clear();
    offer.raidFirmwareMD5.clear();
    offer.systemFirmwareLink.clear();
    offer.systemFirmwareMD5.clear();

    const QString versionKey = QStringLiteral("Tarnwell") + p;
    const QString linkKey = QStringLiteral("TarnwellLink") + p;
    const QString md5Key = QStringLiteral("TarnwellMD5") + p;
    if (root.contains(versionKey) && root.contains(linkKey) && root.contains(md5Key)) {
        offer.tarnwellVersion = root.value(versionKey).toString();
        offer.tarnwellLink = root.value(linkKey).toString();
        offer.tarnwellMD5 = root.value(md5Key).toString();
    }
    if (root.contains(QStringLiteral("USB-firmware")))
        offer.usbFirmwareLink = root.value(QStringLiteral("USB-firmware")).toString();

    if (!currentAdapter)
        return true;
    const int subDevice = static_cast<int>(currentAdapter->subDevice());
    const QString systemLinkKey = QStringLiteral("SystemFirmwareLink") + p;
    const QString systemMD5Key = QStringLiteral("SystemFirmwareMD5") + p;
    const QJsonArray adapters = root.value(QStringLiteral("Adapters")).toArray();
    for (const QJsonValue& value : adapters) {
        const QJsonObject element = value.toObject();
        if (!element.contains(QStringLiteral("SubDevice")) ||
            element.value(QStringLiteral("SubDevice")).toInt() != subDevice)
            continue;
        // A later element for the same model overwrites an earlier one.
        if (const auto raid = firmwareBlock(element, QStringLiteral("RAIDFirmware"), QStringLiteral("RAIDFirmwareLink"),
                                            QStringLiteral("RAIDFirmwareMD5"), QStringLiteral("RAIDFirmwareMinimum"))) {
            offer.raidFirmwareVersion = raid->version;
            offer.raidFirmwareLink = raid->link;
            offer.raidFirmwareMD5 = raid->md5;
            offer.minimumRAIDFirmwareVersion =
                raid->minimum.value_or(minimumSupportedRAIDFirmwareVersionMap.value(subDevice));
        }
        if (const auto system = firmwareBlock(element, QStringLiteral("SystemFirmware"), systemLinkKey, systemMD5Key,
                                              QStringLiteral("SystemFirmwareMinimum"))) {
            offer.systemFirmwareVersion = system->version;
            offer.systemFirmwareLink = system->link;
            offer.systemFirmwareMD5 = system->md5;
            offer.minimumSystemFirmwareVersion =
                system->minimum.value_or(minimumSupportedSystemFirmwareVersionMap.value(subDevice));
        }
    }
    return true;
}

const ActualVersionHelperPrivate::Offer& ActualVersionHelperPrivate::actionable() const
{
    // The cache is the user's file, which any of his processes may write: it must not steer what
    // the administrator's rights download and start.
    return StoreOwnership::runsOnBehalfOfAnotherUser() ? fetched : shown;
}

bool ActualVersionHelperPrivate::checkedDownload(const DownloadManager& manager, const QString& path,
                                                 const QString& publishedMD5, QByteArray* bytes)
{
    const QString prepared = QFileInfo(manager.absoluteFilePath()).canonicalFilePath();
    if (publishedMD5.isEmpty() || prepared.isEmpty() || QFileInfo(path).canonicalFilePath() != prepared)
        return false;
    if (!manager.complete() || manager.hasError() || !manager.fullyDownloaded() ||
        manager.comparableMD5Hash().compare(publishedMD5, Qt::CaseInsensitive) != 0)
        return false;
    // Not blocking: a FIFO swapped in must not hold the window.
    const int fd = ::open(QFile::encodeName(prepared).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    QFile file;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxDownloadBytes ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        return false;
    }
    *bytes = file.readAll();
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Md5).toHex());
    return md5.compare(publishedMD5, Qt::CaseInsensitive) == 0;
}

bool ActualVersionHelperPrivate::isRAIDFirmwareDownload(const QString& path) const
{
    // Told by the name alone: a download that is missing or swapped must still be judged as one.
    return (raidFirmwareManager->started() || raidFirmwareManager->complete()) && !path.isEmpty() &&
           QDir::cleanPath(QFileInfo(path).absoluteFilePath()) ==
               QDir::cleanPath(QFileInfo(raidFirmwareManager->absoluteFilePath()).absoluteFilePath());
}

QString ActualVersionHelperPrivate::findUpdateRunner(const QString& file, const QString& folderTemplate,
                                                     const QByteArray& bytes)
{
    if (!QFileInfo::exists(file)) {
        qWarning() << "Find Update Runner: file: " << file << " not found";
        return QString();
    }
    if (QFileInfo(file).suffix() == QLatin1String("zip")) {
        qInfo() << "Find Update Runner: zip file path: " << folderTemplate;
        const UpdateArchive archive(bytes);
        const QStringList folders = archive.directories();
        if (folders.isEmpty()) {
            qWarning() << "Find Update Runner: extracted file list is empty";
            return QString();
        }
        QString why;
        QString folder;
        QString result;
        {
            // With the administrator's rights the folder is the administrator's own (see
            // extractionFolderTemplate): what the rights start lies where the user cannot change it.
            const platform::AdministratorFileRights administrator;
            folder = archive.extract(folderTemplate, &why);
            for (const QString& entry : folders) {
                const QString candidate = QStringLiteral("%1/%2").arg(folder, entry);
                if (!folder.isEmpty() && platform::Paths::isBundle(candidate.toStdString())) {
                    result = candidate;
                    break;
                }
            }
        }
        if (folder.isEmpty()) {
            qWarning() << "Find Update Runner: failed to extract archive to tmp path: " << folderTemplate << why;
            return QString();
        }
        qInfo() << "Find Update Runner: result file path: " << result;
        return result;
    }
    if (platform::Paths::isBundle(file.toStdString())) {
        qInfo() << "Find Update Runner: result file path: " << file;
        return file;
    }
    return QString();
}

QString ActualVersionHelperPrivate::extractionFolderTemplate(const QString& name)
{
    // The unpacked updater is started with this instance's rights. On a user's behalf they are the
    // administrator's, and the user's temporary folder is the user's to change, before the start
    // as well: the administrator's own temporary folder holds it then.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (StoreOwnership::runsOnBehalfOfAnotherUser()) {
        const platform::AdministratorFileRights administrator;
        const std::string own = platform::Paths::administratorTempDir();
        folder = platform::Paths::makeDirs(own) ? QString::fromStdString(own) : QString();
    }
    if (folder.isEmpty())
        return QString();
    return QStringLiteral("%1/%2.%3-XXXXXX").arg(folder, QCoreApplication::organizationDomain(), name);
}

QString ActualVersionHelperPrivate::downloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(folder);
    return folder;
}

void ActualVersionHelperPrivate::startPreparedDownload(DownloadManager& manager, const QString& link,
                                                       const QString& md5)
{
    manager.setComparableMD5Hash(md5);
    manager.downloadNewFile(QUrl(link, QUrl::TolerantMode), downloadFolder());
}

void ActualVersionHelperPrivate::emitRecord(std::unique_ptr<Telemetry::ActionData> record)
{
    // Receivers read the record during the emission; it ends here.
    Telemetry::ActionData::Ptr owned = std::move(record);
    emit q->telemetryRecordFound(owned);
}

ActualVersionHelper::ActualVersionHelper(ProxyModels::CurrentItemsAggregator* currentItems,
                                         QNetworkAccessManager* network, const QString& updatesDataFile,
                                         QObject* parent)
    : QObject(parent), d(std::make_unique<ActualVersionHelperPrivate>(this, network, updatesDataFile))
{
    d->loadConfig();
    {
        // Nothing is announced while the object is being made.
        const QSignalBlocker quiet(this);
        d->updateVersionInformation();
    }
    if (currentItems) {
        connect(currentItems, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
                &ActualVersionHelper::onCurrentAdapterItemChanged);
        currentItems->createSideEffectConnection(this);
    }
}

ActualVersionHelper::~ActualVersionHelper()
{
    Kelvor::Logging::info() << "ActualVersionHelper release";
}

void ActualVersionHelper::onCurrentAdapterItemChanged(Models::AdapterItem::Ptr item)
{
    d->currentAdapter = std::move(item);
    d->updateVersionInformation();
}

QString ActualVersionHelper::jsonFileLocation()
{
    if (!StoreOwnership::runsOnBehalfOfAnotherUser()) {
        const QString fromEnvironment = qEnvironmentVariable(kLinkEnvironmentVariable);
        if (!fromEnvironment.isEmpty())
            return fromEnvironment;
    }
    const QString overrideFile =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kLinkOverrideFile));
    if (QFileInfo::exists(overrideFile)) {
        const QSettings settings(overrideFile, QSettings::IniFormat);
        const QString link = settings.value(QString::fromLatin1(kLinkOverrideKey)).toString();
        if (!link.isEmpty())
            return link;
    }
    return QString::fromLatin1(kDefaultJSONLink);
}

void ActualVersionHelper::checkNow()
{
    // A check while one runs starts the description's download again, ending the running one.
    d->checkingNow = true;
    d->descriptionManager->downloadNewData(QUrl(jsonFileLocation(), QUrl::TolerantMode));
    emit checkStateChanged();
}

bool ActualVersionHelper::checkingNow() const
{
    return d->checkingNow;
}

bool ActualVersionHelper::errorWhileChecking() const
{
    return d->errorWhileChecking;
}

QDateTime ActualVersionHelper::lastCheck() const
{
    return d->lastCheck;
}

QString ActualVersionHelper::lastCheckString() const
{
    if (d->lastCheck.isNull())
        return tr("Never", "Last update checking date time format");
    return QLocale().toString(d->lastCheck, QStringLiteral("dd MMM yy, hh:mm"));
}

bool ActualVersionHelper::tarnwellUpToDate() const
{
    return HexVersionNumber(currentTarnwellVersion()) >= HexVersionNumber(d->shown.tarnwellVersion);
}

QString ActualVersionHelper::tarnwellDownloadLink() const
{
    return d->shown.tarnwellLink;
}

QString ActualVersionHelper::tarnwellFileMD5() const
{
    return d->shown.tarnwellMD5;
}

bool ActualVersionHelper::raidFirmwareUpToDate() const
{
    return firmwareUpToDate(currentRAIDFirmwareVersion(), d->shown.raidFirmwareVersion);
}

bool ActualVersionHelper::raidFirmwareOutOfDate() const
{
    return firmwareOutOfDate(currentRAIDFirmwareVersion(), d->shown.raidFirmwareVersion,
                             d->shown.minimumRAIDFirmwareVersion);
}

QString ActualVersionHelper::raidFirmwareDownloadLink() const
{
    return d->shown.raidFirmwareLink;
}

QString ActualVersionHelper::raidFirmwareFileMD5() const
{
    return d->shown.raidFirmwareMD5;
}

bool ActualVersionHelper::systemFirmwareUpToDate() const
{
    return firmwareUpToDate(currentSystemFirmwareVersion(), d->shown.systemFirmwareVersion);
}

bool ActualVersionHelper::systemFirmwareOutOfDate() const
{
    return firmwareOutOfDate(currentSystemFirmwareVersion(), d->shown.systemFirmwareVersion,
                             d->shown.minimumSystemFirmwareVersion);
}

QString ActualVersionHelper::systemFirmwareDownloadLink() const
{
    return d->shown.systemFirmwareLink;
}

QString ActualVersionHelper::systemFirmwareFileMD5() const
{
    return d->shown.systemFirmwareMD5;
}

QString ActualVersionHelper::usbFirmwareLink() const
{
    return d->shown.usbFirmwareLink;
}

QString ActualVersionHelper::currentTarnwellVersion() const
{
    return QStringLiteral(TW_PROGRAM_VERSION);
}

QString ActualVersionHelper::currentRAIDFirmwareVersion() const
{
    return d->currentAdapter ? d->currentAdapter->firmware() : QString();
}

QString ActualVersionHelper::currentSystemFirmwareVersion() const
{
    return d->currentAdapter ? d->currentAdapter->nxpVersion() : QString();
}

QString ActualVersionHelper::actualTarnwellVersion() const
{
    return d->shown.tarnwellVersion;
}

QString ActualVersionHelper::actualRAIDFirmwareVersion() const
{
    return d->shown.raidFirmwareVersion;
}

QString ActualVersionHelper::actualSystemFirmwareVersion() const
{
    return d->shown.systemFirmwareVersion;
}

QString ActualVersionHelper::minimumRAIDFirmwareVersion() const
{
    return d->shown.minimumRAIDFirmwareVersion;
}

QString ActualVersionHelper::minimumSystemFirmwareVersion() const
{
    return d->shown.minimumSystemFirmwareVersion;
}

bool ActualVersionHelper::isOsVersionNeedRequestPermissions() const
{
    return Kelvor::QuilletDriverLoader::isOsVersionMoreThanMonterrey();
}

FirmwareUploader* ActualVersionHelper::preparedRAIDFirmwareUploader() const
{
    return d->uploader.get();
}

DownloadManager* ActualVersionHelper::preparedInstallerDownloadManager() const
{
    const ActualVersionHelperPrivate::Offer& offer = d->actionable();
    if (!offer.tarnwellLink.isEmpty())
        ActualVersionHelperPrivate::startPreparedDownload(*d->installerManager, offer.tarnwellLink, offer.tarnwellMD5);
    return d->installerManager.get();
}

DownloadManager* ActualVersionHelper::preparedRAIDFirmwareDownloadManager() const
{
    const ActualVersionHelperPrivate::Offer& offer = d->actionable();
    if (offer.raidFirmwareLink.isEmpty())
        return d->raidFirmwareManager.get();
    qInfo() << "Download Manager: download location: " << ActualVersionHelperPrivate::downloadFolder();
    ActualVersionHelperPrivate::startPreparedDownload(*d->raidFirmwareManager, offer.raidFirmwareLink,
                                                      offer.raidFirmwareMD5);
    return d->raidFirmwareManager.get();
}

DownloadManager* ActualVersionHelper::preparedSystemFirmwareDownloadManager() const
{
    const ActualVersionHelperPrivate::Offer& offer = d->actionable();
    if (!offer.systemFirmwareLink.isEmpty())
        ActualVersionHelperPrivate::startPreparedDownload(*d->systemFirmwareManager, offer.systemFirmwareLink,
                                                          offer.systemFirmwareMD5);
    return d->systemFirmwareManager.get();
}

bool ActualVersionHelper::updateTarnwell(const QString& absoluteFilePath)
{
    const QString folder = ActualVersionHelperPrivate::extractionFolderTemplate(QCoreApplication::applicationName());
    qInfo() << "Update Tarnwell: tmp file path: " << folder << ", absolute file path: " << absoluteFilePath;
    QByteArray bytes;
    if (!ActualVersionHelperPrivate::checkedDownload(*d->installerManager, absoluteFilePath,
                                                     d->actionable().tarnwellMD5, &bytes)) {
        qWarning() << "Update Tarnwell: update runner is invalid!";
        return false;
    }
    const QString runner = ActualVersionHelperPrivate::findUpdateRunner(absoluteFilePath, folder, bytes);
    if (runner.isEmpty()) {
        qWarning() << "Update Tarnwell: update runner is invalid!";
        return false;
    }
    if (!startOpen({QStringLiteral("-n"), runner}))
        return false;
    QSettings settings;
    settings.setValue(kFirstRunFlag, true);
    settings.setValue(kPreviousTarnwellVersion, currentTarnwellVersion());
    settings.sync();
    d->emitRecord(std::make_unique<Telemetry::ApplicationUpdateData>(
        Telemetry::ActionType::ApplicationUpdate, utcMilliseconds(), d->actionable().tarnwellVersion));
    QCoreApplication::exit(0);
    return true;
}

bool ActualVersionHelper::updateTarnwell(const QUrl& url)
{
    return updateTarnwell(url.toLocalFile());
}

bool ActualVersionHelper::uploadRAIDFirmware(const QString& absoluteFilePath)
{
    // The download is checked as it is read, once, and the bridge flashes a copy of those very
    // bytes that no one else may change: the file in the Downloads folder is the user's to replace
    // after the check, and with the administrator's rights the controller would take what is there.
    std::unique_ptr<FirmwareImageCopy> checked;
    if (d->isRAIDFirmwareDownload(absoluteFilePath)) {
        QByteArray bytes;
        if (!ActualVersionHelperPrivate::checkedDownload(*d->raidFirmwareManager, absoluteFilePath,
                                                         d->actionable().raidFirmwareMD5, &bytes))
            return false;
        checked =
            FirmwareImageCopy::make(bytes, QCoreApplication::organizationDomain() + QStringLiteral(".RAIDFirmware"));
        if (!checked)
            return false;
    }
    if (!d->uploader->upload(checked ? checked->path() : absoluteFilePath))
        return false;
    d->flashedImage = std::move(checked);
    // Recorded when the upload starts, not when it succeeds.
    d->emitRecord(std::make_unique<Telemetry::FirmwareUpdateData>(Telemetry::ActionType::RaidFirmwareUpdate,
                                                                  utcMilliseconds(), currentRAIDFirmwareVersion(),
                                                                  d->shown.raidFirmwareVersion));
    return true;
}

bool ActualVersionHelper::uploadRAIDFirmware(const QUrl& url)
{
    return uploadRAIDFirmware(url.toLocalFile());
}

bool ActualVersionHelper::updateSystemFirmware(const QString& absoluteFilePath)
{
    const QString folder = ActualVersionHelperPrivate::extractionFolderTemplate(QStringLiteral("Chipwright"));
    QByteArray bytes;
    if (!ActualVersionHelperPrivate::checkedDownload(*d->systemFirmwareManager, absoluteFilePath,
                                                     d->actionable().systemFirmwareMD5, &bytes))
        return false;
    const QString runner = ActualVersionHelperPrivate::findUpdateRunner(absoluteFilePath, folder, bytes);
    if (runner.isEmpty() || !startOpen({runner}))
        return false;
    d->emitRecord(std::make_unique<Telemetry::FirmwareUpdateData>(Telemetry::ActionType::SystemFirmwareUpdate,
                                                                  utcMilliseconds(), currentSystemFirmwareVersion(),
                                                                  d->actionable().systemFirmwareVersion));
    return true;
}

bool ActualVersionHelper::updateSystemFirmware(const QUrl& url)
{
    return updateSystemFirmware(url.toLocalFile());
}

void ActualVersionHelper::collectTelemetryForFirstStartOrFreshInstall()
{
    QSettings settings;
    const QString version = currentTarnwellVersion();
    if (!settings.contains(kFirstRunFlag)) {
        d->emitRecord(std::make_unique<Telemetry::ApplicationUpdateData>(Telemetry::ActionType::ApplicationInstall,
                                                                         utcMilliseconds(), version));
    } else if (!settings.value(kFirstRunFlag).toBool() && settings.contains(kPreviousTarnwellVersion) &&
               settings.value(kPreviousTarnwellVersion).toString() != version) {
        // Installed over this one by other means than our own update action.
        d->emitRecord(std::make_unique<Telemetry::ApplicationUpdateData>(Telemetry::ActionType::ApplicationUpdate,
                                                                         utcMilliseconds(), version));
    }
    settings.setValue(kPreviousTarnwellVersion, version);
    settings.setValue(kFirstRunFlag, false);
}

} // namespace Helpers
