/*
 * Opens the system's Disk Utility by handing its bundle to the open tool through ToolStarter.
 */
#include "app/DiskManagementLauncher.h"

#include "app/ToolStarter.h"

DiskManagementLauncher::DiskManagementLauncher(QObject* parent) : AbstractLaunchHelper(parent) {}

QString DiskManagementLauncher::diskManagementCmd()
{
    return formatAsOpenBundle(QString::fromLatin1(DiskUtilityBundle));
}

QString DiskManagementLauncher::externalDiskUtilityName() const
{
    return tr("Disk Utility", "MacOS Disk Utility application");
}

bool DiskManagementLauncher::launchExternalDiskManagementTool()
{
    const QString command = diskManagementCmd();
    // An empty command counts as a failed launch, and the tool is not started.
    return !command.isEmpty() && ToolStarter::startOpenCommand(command);
}
