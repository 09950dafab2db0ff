#include "models/StoreOwnership.h"

#include "platform/Paths.h"

#include <QFile>

#include <unistd.h>

namespace StoreOwnership {

// The rule lives in the platform layer, where the telemetry store, which sits below the models,
// uses it too; these are its Qt-facing names.

Owner realUser()
{
    const platform::Paths::StoreOwner owner = platform::Paths::realUser();
    return Owner{owner.uid, owner.gid};
}

bool runsOnBehalfOfAnotherUser()
{
    return platform::Paths::runsOnBehalfOfAnotherUser();
}

bool restrict(const QString& path, mode_t mode, const Owner* owner)
{
    const platform::Paths::StoreOwner given{owner ? owner->uid : 0, owner ? owner->gid : 0};
    return platform::Paths::restrict(QFile::encodeName(path).toStdString(), mode, owner ? &given : nullptr);
}

bool restrictForThisProcess(const QString& path, mode_t mode)
{
    return platform::Paths::restrictForThisProcess(QFile::encodeName(path).toStdString(), mode);
}

bool restrictOpenFile(QFileDevice& file)
{
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!runsOnBehalfOfAnotherUser())
        return true;
    const Owner user = realUser();
    return ::fchown(file.handle(), user.uid, user.gid) == 0;
}

bool createPrivateFile(const QString& path)
{
    return platform::Paths::createPrivateFile(QFile::encodeName(path).toStdString());
}

} // namespace StoreOwnership
