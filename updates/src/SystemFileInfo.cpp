#include "updates/SystemFileInfo.h"

#include <platform/FileIdentity.h>
#include <platform/Paths.h>

#include <QDir>
#include <QFileInfo>

namespace Kelvor {

SystemFileInfo::SystemFileInfo(QString path) : m_path(std::move(path)) {}

QString SystemFileInfo::path() const
{
    return QFileInfo(QDir::cleanPath(m_path)).path();
}

QString SystemFileInfo::localFilePath() const
{
    if (m_path.isEmpty())
        return {};
    return QString::fromStdString(platform::Paths::system(m_path.toStdString()));
}

bool SystemFileInfo::exists() const
{
    // Several lines of a tool's answer make no path, whatever the mapping makes of them.
    if (m_path.isEmpty() || m_path.contains(QLatin1Char('\n')))
        return false;
    const platform::AdministratorFileRights system; // the system's folders
    return QFileInfo::exists(localFilePath());
}

} // namespace Kelvor
