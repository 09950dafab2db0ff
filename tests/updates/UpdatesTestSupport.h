#pragma once
// Small helpers of the update tests: firmware image files as the controller library reads them,
// checksums as the update description publishes them, an uploader's state as its properties tell
// it, and folders left as they were found.

#include <updates/FirmwareUploader.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>

#include <sys/stat.h>

namespace updatestest {

/** An image of `size` bytes whose trailer ("QL_FLASH") names its type, device id and version
 *  a.b.c.d (d up to 25599). */
inline QByteArray firmwareImage(int size, uint8_t type, uint16_t deviceId, const int (&version)[4])
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    QByteArray trailer(72, '\0');
    trailer.replace(0, 8, "QL_FLASH");
    trailer[8] = static_cast<char>(type);
    trailer[9] = static_cast<char>(version[0]);
    trailer[10] = static_cast<char>(version[1]);
    trailer[11] = static_cast<char>(version[2]);
    trailer[12] = static_cast<char>(version[3] / 100);
    trailer[13] = static_cast<char>(version[3] % 100);
    trailer[18] = static_cast<char>(deviceId & 0xFF);
    trailer[19] = static_cast<char>(deviceId >> 8);
    bytes.replace(size - 72, 72, trailer);
    return bytes;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QString md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

/** The uploader's state, as its properties tell it. */
inline FirmwareUploader::State stateOf(const FirmwareUploader& uploader)
{
    if (uploader.hasError())
        return FirmwareUploader::FinishedError;
    if (uploader.isFinished())
        return FirmwareUploader::FinishedOK;
    if (uploader.isInProgress())
        return FirmwareUploader::InProgress;
    return uploader.isStarted() ? FirmwareUploader::Started : FirmwareUploader::NotStarted;
}

/** Permission bits of a path (without following a link); -1 when missing. */
inline int modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

// Takes out, when it ends, whatever appeared in a folder while it lived (extraction folders,
// downloads), so that the next test of the program finds the folder as this one did.
class NewEntriesRemoved {
public:
    explicit NewEntriesRemoved(const QString& folder) : m_folder(folder), m_before(entries()) {}
    ~NewEntriesRemoved()
    {
        for (const QString& name : entries()) {
            if (m_before.contains(name))
                continue;
            const QFileInfo entry(m_folder.filePath(name));
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
    NewEntriesRemoved(const NewEntriesRemoved&) = delete;
    NewEntriesRemoved& operator=(const NewEntriesRemoved&) = delete;

private:
    QStringList entries() const
    {
        return m_folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QDir m_folder;
    QStringList m_before;
};

} // namespace updatestest
