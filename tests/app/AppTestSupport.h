#pragma once
// Small helpers of the program shell's tests.

#include "app/StartupRoutines.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace apptest {

/** The identity the program gives itself, so settings land where the program's would. */
inline void useProgramIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwell"));
}

/** The registrations the program's start-up routines make, once per process (QML keeps them). */
inline void registerProgramTypesOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (auto routine :
         {Startup::registerMetaTypes, Startup::registerApplicationType, Startup::registerListModelTypes,
          Startup::registerBridgeDataTypes, Startup::registerProxyModelTypes, Startup::registerCommandTypes,
          Startup::registerConditionTypes, Startup::registerDriverLoaderType, Startup::registerTelemetryTypes,
          Startup::registerLauncherTypes, Startup::registerServiceTypes, Startup::registerHelperTypes,
          Startup::registerQuickItemTypes})
        routine();
}

/** Permission bits of a path (without following a link); -1 when missing. */
inline int modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

inline long ownerOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<long>(info.st_uid);
}

} // namespace apptest
