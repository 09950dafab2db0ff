#include "devices/core/formatting/DumpFileManager.h"

#include "platform/Paths.h"
#include "platform/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString DumpFileManager::configFileName = QStringLiteral(".vaultline.config");

namespace {

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string volumeFilePath(const std::wstring& mountPoint)
{
    const std::string folder = platform::Paths::system(local(QString::fromStdWString(mountPoint)));
    return folder + "/" + local(DumpFileManager::configFileName);
}

// The file on the volume, read without following a link, with the user's own identity: the volume
// is his, and whatever he planted there (a second name of a file only the administrator may read)
// gives him nothing he could not read himself.
std::optional<std::string> readVolumeFile(const std::wstring& mountPoint)
{
    return platform::Paths::readBoundedFile(volumeFilePath(mountPoint), DumpFileManager::kMaxConfigFileBytes);
}

// The backup's folder exists, is ours, is no link and only we can enter it.
bool preparePrivateFolder(const QString& folder)
{
    QDir().mkpath(QFileInfo(folder).path());
    const std::string path = local(folder);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != platform::FileIdentity::fileUser())
        return false;
    return (info.st_mode & 07777) == 0700 || ::chmod(path.c_str(), 0700) == 0;
}

} // namespace

QString DumpFileManager::backupFilePath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::toNativeSeparators(data + QStringLiteral("/Tarnwell/") + configFileName);
}

bool DumpFileManager::backupConfigFile(const std::wstring& mountPoint)
{
    // Read first: a volume without a usable file leaves the backup as it was.
    const auto content = readVolumeFile(mountPoint);
    if (!content)
        return false;
    const QString backup = backupFilePath();
    if (!preparePrivateFolder(QFileInfo(backup).path()))
        return false;
    const std::string target = local(backup);
    const std::string temporary = target + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = platform::Paths::writeAll(fd, *content) && ::fsync(fd) == 0;
    ::close(fd);
    // The rename replaces an older backup whatever its permissions.
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool DumpFileManager::restoreConfigFile(const std::wstring& mountPoint)
{
    const std::optional<std::string> content =
        platform::Paths::readBoundedFile(local(backupFilePath()), kMaxConfigFileBytes);
    if (!content)
        return false;
    const std::string target = volumeFilePath(mountPoint);
    // Only the new file on the volume, a new array's in the system's folders, is made with the
    // administrator's rights; the backup was read as the user.
    const platform::AdministratorFileRights system;
    // Never over an existing file, nor through a link planted in its place.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = platform::Paths::writeAll(fd, *content);
    const bool readOnly = written && ::fchmod(fd, 0444) == 0;
    ::close(fd);
    if (!written)
        ::unlink(target.c_str());
    return readOnly;
}

void DumpFileManager::deleteConfigFileBackup()
{
    ::unlink(local(backupFilePath()).c_str());
}
