#include "app/OrrinPellumLauncher.h"

#include "app/AddressOpener.h"
#include "app/SettingsManager.h"
#include "app/ToolStarter.h"

#include <platform/FileIdentity.h>
#include <platform/Paths.h>

#include <QDir>
#include <QFileInfo>

namespace {

// A system location as it lies on this machine.
QString onThisMachine(const QString& systemPath)
{
    return QString::fromStdString(platform::Paths::system(systemPath.toStdString()));
}

// Whether something lies at a system location: the system's folders are looked into with the
// administrator's rights.
bool existsOnThisMachine(const QString& systemPath)
{
    const platform::AdministratorFileRights system;
    return QFileInfo::exists(onThisMachine(systemPath));
}

} // namespace

OrrinPellumLauncher::OrrinPellumLauncher(QObject* parent) : AbstractLaunchHelper(parent) {}

bool OrrinPellumLauncher::isInstalled() const
{
    QString userPane = QString::fromLatin1(UserPreferencePane);
    if (userPane.startsWith(QLatin1String("~/")))
        userPane.replace(0, 1, QDir::homePath());
    return QFileInfo::exists(userPane) || existsOnThisMachine(QString::fromLatin1(SystemPreferencePane));
}

QString OrrinPellumLauncher::installLocation() const
{
    return QDir::rootPath() + QStringLiteral("Applications");
}

QString OrrinPellumLauncher::installFileName()
{
    return QStringLiteral("Pellum.app");
}

QString OrrinPellumLauncher::installPath() const
{
    return QStringLiteral("%1/%2").arg(installLocation(), installFileName());
}

QFileInfo OrrinPellumLauncher::installFileInfo() const
{
    return QFileInfo(onThisMachine(installPath()));
}

QUrl OrrinPellumLauncher::supportPage()
{
    return SettingsManager::linkSetting(SupportPageKey, QUrl(QString::fromLatin1(DefaultSupportPage)));
}

bool OrrinPellumLauncher::launch()
{
    // The open tool is given the application's system path, as on the system itself.
    if (!existsOnThisMachine(installPath()))
        return false;
    return ToolStarter::startOpenCommand(formatAsOpenBundle(installPath()));
}

bool OrrinPellumLauncher::openExternalURL()
{
    return AddressOpener::open(supportPage());
}
