#include "updates/FirmwareImageCopy.h"

#include <models/StoreOwnership.h>
#include <platform/FileIdentity.h>
#include <platform/Paths.h>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when no one but the administrator and this program may rename or remove what this program
// makes in `folder`: it is theirs, and others may not write it, or only to their own entries (the
// sticky bit of a shared temporary folder).
bool keepsOurEntries(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    const bool trusted = info.st_uid == 0 || info.st_uid == platform::FileIdentity::fileUser();
    return trusted && ((info.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (info.st_mode & S_ISVTX) != 0);
}

} // namespace

std::unique_ptr<FirmwareImageCopy> FirmwareImageCopy::make(const QByteArray& bytes, const QString& prefix)
{
    const bool onBehalf = StoreOwnership::runsOnBehalfOfAnotherUser();
    // The bridge reads the copy as the user: on his behalf, no more than reading is his.
    const mode_t folderMode = onBehalf ? 0711 : 0700;
    const mode_t fileMode = onBehalf ? 0444 : 0400;
    const platform::AdministratorFileRights administrator;
    const std::string parent = onBehalf ? platform::Paths::sharedTempDir() : platform::Paths::tempDir();
    if (!keepsOurEntries(parent))
        return nullptr;
    std::string folder = parent + "/" + QFile::encodeName(prefix).toStdString() + "-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return nullptr;
    // Removes what was made so far when a step below fails.
    std::unique_ptr<FirmwareImageCopy> copy(new FirmwareImageCopy(folder));
    const std::string file = folder + "/" + kFileName;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    const bool written =
        platform::Paths::writeAll(fd, std::string(bytes.constData(), static_cast<size_t>(bytes.size()))) &&
        ::fchmod(fd, fileMode) == 0;
    if (::close(fd) != 0 || !written || ::chmod(folder.c_str(), folderMode) != 0)
        return nullptr;
    return copy;
}

FirmwareImageCopy::~FirmwareImageCopy()
{
    const platform::AdministratorFileRights administrator;
    ::unlink((m_folder + "/" + kFileName).c_str());
    ::rmdir(m_folder.c_str());
}

QString FirmwareImageCopy::path() const
{
    return QFile::decodeName(QByteArray::fromStdString(m_folder + "/" + kFileName));
}
