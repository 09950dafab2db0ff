#include "app/SettingsManager.h"

#include "models/StoreOwnership.h"


#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <QtDebug>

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

    QDir folder = dir();
    if (folder.exists()) {
        if (!QFileInfo(folder.path()).isReadable())
            return false;
    } else if (!folder.mkpath(QStringLiteral("."))) {
        return false;
    }
    // The data folder and its organisation folder hold our stores: owner-only, also when an
    // earlier version left them open to everyone.
    StoreOwnership::restrictOwnStore(folder.path(), StoreOwnership::kFolderMode);
    if (folder.cdUp())
        StoreOwnership::restrictOwnStore(folder.path(), StoreOwnership::kFolderMode);
    initNetworkProxyFactory();
    return true;
}

QDir SettingsManager::dir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString SettingsManager::eventDataFilePath()
{
    return dir().filePath(QStringLiteral("events.dat"));
}

QString SettingsManager::updatesDataFilePath()
{
    return dir().filePath(QStringLiteral("update.dat"));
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
    QDesktopServices::openUrl(url);
}
