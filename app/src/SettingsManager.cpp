#include "app/SettingsManager.h"

#include "app/AddressOpener.h"
#include "app/KeptStoreSnapshot.h"
#include "app/OrrinPellumLauncher.h"

#include "models/EventCache.h"
#include "models/StoreOwnership.h"

#include <platform/Paths.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <QVariant>
#include <QtDebug>

#include <cstdio>
#include <string>
#include <utility>

namespace {

const QString& keyDataUsePoliciesAccepted()
{
    static const QString key = QStringLiteral("UI/DataUsePoliciesAccepted");
    return key;
}
const QString& keyShowRequestPermissionPopup()
{
    static const QString key = QStringLiteral("UI/ShowRequestPermissionPopup");
    return key;
}
const QString& keyShowDisableSchedulingPopup()
{
    static const QString key = QStringLiteral("UI/ShowDisableSchedulingPopup");
    return key;
}
const QString& keyUseSystemConfiguration()
{
    static const QString key = QStringLiteral("network/useSystemConfiguration");
    return key;
}
const QString& keyRestoreAdapterConfigEnabled()
{
    static const QString key = QStringLiteral("UI/RestoreAdapterConfigEnabled");
    return key;
}

// Far more than the settings ever hold; a larger file an earlier version left gives way.
constexpr uint64_t kMaxCarriedOverSettingsBytes = 1u << 20;
// Qt's lock file of the settings holds a process number and two names.
constexpr uint64_t kMaxLockFileBytes = 64u << 10;

// A folder no account can make (a path below a device): what is read there is nothing, and every
// write there fails.
const QString& nowhere()
{
    static const QString path = QStringLiteral("/dev/null/kept");
    return path;
}

// Set when the store folders cannot be used (a link another account planted that could not be
// moved aside): every store of the folders is then kept in memory for the run.
bool storesInMemory = false;

// Set when a store folder had to stay as it was, another's (no room to carry it over): its stores
// were read once at the start and are served from memory for the run; nothing is written there.
bool storesKept = false;

// Set when the settings this run reads were another account's (carried over, or kept as they
// were): anyone could have written them, so no address in them is opened.
bool settingsFromAnother = false;

// Addresses the program opens that the settings may name.
const char* const kLinkKeys[] = {OrrinPellumLauncher::SupportPageKey, SettingsManager::ProductRegistrationPageKey};

// Every key of the settings `settings` reads, with its value.
QMap<QString, QVariant> contentOf(const QSettings& settings)
{
    QMap<QString, QVariant> content;
    for (const QString& key : settings.allKeys())
        content.insert(key, settings.value(key));
    return content;
}

// Readies the copy of settings another account wrote before it becomes the user's file: without
// any address the settings may name, which the program would open once the file is the user's.
// A rewrite that did not reach the disk whole (a full disk) leaves the copy unready: it never
// takes the name.
std::string withoutLinks(const std::string& copy)
{
    const std::string unready = "its copy cannot be rewritten without the addresses another account may have put in it";
    const QString path = QFile::decodeName(copy.c_str());
    QSettings carried(path, QSettings::IniFormat);
    // Qt reads a group only when a key below it is looked up, through the last group name that
    // sorts before the key: another group named under the address's own ("[Pellum/x]" after
    // "[Pellum]") would hide the address from the removal. Every group is read first.
    carried.allKeys();
    for (const char* key : kLinkKeys)
        carried.remove(QLatin1String(key));
    carried.sync();
    if (carried.status() == QSettings::AccessError)
        return unready;
    // Qt answers no error for a rewrite that a full disk cut short (the end of it is written as
    // the file closes, unchecked), and serves what it wrote from memory under the file's name:
    // what reached the disk is read back under a name no settings object has seen.
    const QMap<QString, QVariant> written = contentOf(carried);
    const std::string aside = copy + ".written";
    if (std::rename(copy.c_str(), aside.c_str()) != 0)
        return unready;
    QMap<QString, QVariant> reached;
    {
        const QSettings back(QFile::decodeName(aside.c_str()), QSettings::IniFormat);
        if (back.status() == QSettings::NoError)
            reached = contentOf(back);
    }
    if (std::rename(aside.c_str(), copy.c_str()) != 0) {
        std::remove(aside.c_str());
        return unready;
    }
    return reached == written ? std::string() : unready;
}

} // namespace

SettingsManager::SettingsManager(QObject* parent) : QSettings(parent) {}

SettingsManager::SettingsManager(const QString& organization, const QString& application, QObject* parent)
    : QSettings(organization, application, parent)
{
}

SettingsManager::SettingsManager(const QString& fileName, QSettings::Format format, QObject* parent)
    : QSettings(fileName, format, parent)
{
}

bool SettingsManager::init()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir().path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir().path());

    adoptStores();
    QDir folder = dir();
    if (storesInMemory || storesKept) {
        // Nothing is made through what stands in the folders' place.
        initNetworkProxyFactory();
        return true;
    }
    if (folder.exists()) {
        if (!QFileInfo(folder.path()).isReadable())
            return false;
    } else if (!folder.mkpath(QStringLiteral("."))) {
        return false;
    }
    initNetworkProxyFactory();
    return true;
}

void SettingsManager::adoptStores()
{
    storesInMemory = false;
    storesKept = false;
    settingsFromAnother = false;
    // The organisation folder, the data folder and the settings folder in it hold our stores: the
    // user's own and owner-only, also when an earlier version left them as the administrator's,
    // open to everyone. Only the stores are carried over from such a folder: not the update data,
    // a cache of what a server answered that anyone could have written there (it is fetched
    // again), nor anything else found there.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString file = settingsFile();
    const QString settingsFolder = QFileInfo(file).absolutePath();
    const QString relative = QDir(base).relativeFilePath(settingsFolder);
    const QString organizationFile = dir().filePath(QCoreApplication::organizationName() + ".ini");
    platform::Paths::StoreFound foldersFound = platform::Paths::StoreFound::Own;
    if (!base.isEmpty() && !relative.startsWith(QLatin1String("..")) && QDir::isRelativePath(relative)) {
        const auto store = [&base](const QString& path, uint64_t limit, platform::Paths::PrepareCopy prepare = {}) {
            return platform::Paths::StoreName{QFile::encodeName(QDir(base).relativeFilePath(path)).toStdString(), limit,
                                              std::move(prepare)};
        };
        foldersFound = platform::Paths::adoptStoreFolders(
            QFile::encodeName(base).toStdString(), QFile::encodeName(relative).toStdString(),
            {store(file, kMaxCarriedOverSettingsBytes, withoutLinks),
             store(organizationFile, kMaxCarriedOverSettingsBytes, withoutLinks),
             store(eventDataFilePath(), Models::EventCache::MaxCarriedOverBytes)});
        if (foldersFound == platform::Paths::StoreFound::Unusable) {
            // Nothing is read or written through what stands there: not the settings, not the data.
            storesInMemory = true;
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere());
            QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, nowhere());
            qWarning("The folders of the settings and data files (%s) cannot be used: settings, events and update "
                     "data are kept in memory in this run",
                     qPrintable(settingsFolder));
            return;
        }
        if (foldersFound == platform::Paths::StoreFound::Kept) {
            // Anyone may replace what lies in another's folder: each store is read now, once, and
            // what was read serves the run. The settings' changes are kept in memory.
            storesKept = true;
            settingsFromAnother = true;
            const QDir data = dir();
            KeptStoreSnapshot::take(base, QDir(base).relativeFilePath(data.path()),
                                    {{data.relativeFilePath(file), kMaxCarriedOverSettingsBytes},
                                     {data.relativeFilePath(organizationFile), kMaxCarriedOverSettingsBytes},
                                     {QStringLiteral("events.dat"), Models::EventCache::MaxCarriedOverBytes}});
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere());
            QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, KeptStoreSnapshot::root());
            qWarning("The folders of the settings and data files (%s) stay as they were in this run: the settings and "
                     "events read at the start are used, and changes are kept in memory until the next start",
                     qPrintable(settingsFolder));
            return;
        }
    }
    for (const QString& folder : {QFileInfo(dir().path()).absolutePath(), dir().path(), settingsFolder})
        StoreOwnership::restrictOwnStore(folder, StoreOwnership::kFolderMode);
    // Before Qt reads them: the settings file, the organisation's file it falls back on and the
    // lock file of its writes. Another's file an earlier version left is carried over into one of
    // the user's own, without the addresses; a FIFO or device in their place gives way, so no read
    // waits on it.
    const platform::Paths::StoreFound found =
        platform::Paths::adoptStore(QFile::encodeName(file).toStdString(), kMaxCarriedOverSettingsBytes, withoutLinks);
    const platform::Paths::StoreFound organizationFound = platform::Paths::adoptStore(
        QFile::encodeName(organizationFile).toStdString(), kMaxCarriedOverSettingsBytes, withoutLinks);
    for (const QString& lock : {file + ".lock", organizationFile + ".lock"})
        platform::Paths::adoptStore(QFile::encodeName(lock).toStdString(), kMaxLockFileBytes);
    // Each file Qt reads the settings from counts, the organisation's it falls back on too, and so
    // do the folders: settings carried over with their folder were another's as much as a file.
    const auto another = [](platform::Paths::StoreFound what) {
        return what == platform::Paths::StoreFound::CarriedOver || what == platform::Paths::StoreFound::Kept;
    };
    settingsFromAnother =
        foldersFound == platform::Paths::StoreFound::CarriedOver || another(found) || another(organizationFound);
    if (found != platform::Paths::StoreFound::Kept)
        return;
    // Settings that could not be made the user's own this time (a full disk) stay as they were
    // until the next start: read as the fallback of a user file in a folder no one can make, so
    // that every write fails and none replaces them, even half written, or lands where another
    // account could make a folder (their folder may be open to others).
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere());
    qWarning("The settings file %s stays as it was in this run: it is read, and changes are kept in memory "
             "until the next start",
             qPrintable(file));
}

bool SettingsManager::linksTrusted()
{
    return !settingsFromAnother;
}

QUrl SettingsManager::linkSetting(const char* key, const QUrl& builtIn)
{
    if (!linksTrusted())
        return builtIn;
    // Only from the program's own settings file, which only the program writes: not from the
    // organisation's file or the system's that Qt falls back on.
    QSettings settings;
    settings.setFallbacksEnabled(false);
    const QUrl link(settings.value(QLatin1String(key)).toString());
    if (link.isValid() && link.scheme() == QLatin1String("https") && !link.host().isEmpty())
        return link;
    return builtIn;
}

QUrl SettingsManager::productRegistrationPage()
{
    return linkSetting(ProductRegistrationPageKey, QUrl(QString::fromLatin1(DefaultProductRegistrationPage)));
}

QString SettingsManager::settingsFile()
{
    return (storesInMemory || storesKept ? QDir(nowhere()) : dir())
        .filePath(QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName() +
                  QStringLiteral(".ini"));
}

QDir SettingsManager::dir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString SettingsManager::eventDataFilePath()
{
    if (storesKept)
        return QDir(KeptStoreSnapshot::root()).filePath(QStringLiteral("events.dat"));
    return (storesInMemory ? QDir(nowhere()) : dir()).filePath(QStringLiteral("events.dat"));
}

QString SettingsManager::updatesDataFilePath()
{
    // A cache in a folder anyone may write is fetched again, and kept in memory.
    return (storesInMemory || storesKept ? QDir(nowhere()) : dir()).filePath(QStringLiteral("update.dat"));
}

void SettingsManager::initNetworkProxyFactory()
{
    QSettings settings;
    QNetworkProxyFactory::setUseSystemConfiguration(settings.value(keyUseSystemConfiguration(), true).toBool());
}

void SettingsManager::initDefaults()
{
    initNetworkProxyFactory();
}

bool SettingsManager::dataUsePoliciesAccepted() const
{
    return value(keyDataUsePoliciesAccepted(), false).toBool();
}

bool SettingsManager::showRequestPermissionPopup() const
{
    return value(keyShowRequestPermissionPopup(), true).toBool();
}

bool SettingsManager::showDisableSchedulingPopup() const
{
    return value(keyShowDisableSchedulingPopup(), true).toBool();
}

bool SettingsManager::systemProxyEnabled() const
{
    return value(keyUseSystemConfiguration(), true).toBool();
}

bool SettingsManager::restoreAdapterConfigEnabled() const
{
    return value(keyRestoreAdapterConfigEnabled(), true).toBool();
}

bool SettingsManager::store(const QString& key, bool current, bool value)
{
    if (current == value)
        return false;
    setValue(key, value);
    return true;
}

void SettingsManager::setDataUsePoliciesAccepted(bool value)
{
    if (store(keyDataUsePoliciesAccepted(), dataUsePoliciesAccepted(), value))
        emit dataUsePoliciesAcceptedChanged();
}

void SettingsManager::setShowRequestPermissionPopup(bool value)
{
    if (store(keyShowRequestPermissionPopup(), showRequestPermissionPopup(), value))
        emit showRequestPermissionPopupChanged();
}

void SettingsManager::setShowDisableSchedulingPopup(bool value)
{
    if (store(keyShowDisableSchedulingPopup(), showDisableSchedulingPopup(), value))
        emit showDisableSchedulingPopupChanged();
}

void SettingsManager::setSystemProxyEnabled(bool value)
{
    if (!store(keyUseSystemConfiguration(), systemProxyEnabled(), value))
        return;
    QNetworkProxyFactory::setUseSystemConfiguration(value);
    emit useSystemProxyChanged();
}

void SettingsManager::setRestoreAdapterConfigEnabled(bool value)
{
    if (store(keyRestoreAdapterConfigEnabled(), restoreAdapterConfigEnabled(), value))
        emit restoreAdapterConfigEnabledChanged();
}

QString SettingsManager::licenseText()
{
    QFile file(QStringLiteral(":/resources/licenses/qt_en.txt"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

QUrl SettingsManager::resourceFileUrl(const QString& path)
{
    // A local-file address built from the path itself, so characters such as '#' or '?' in a
    // file name stay part of the name instead of becoming a fragment or query.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/") + path);
}

void SettingsManager::showFile(QString path)
{
    const QUrl url = resourceFileUrl(path);
    qDebug() << url.toString();
    AddressOpener::open(url);
}
