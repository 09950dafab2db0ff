#pragma once
// Keeps the configuration dump file of a volume (".vaultline.config" in its top folder) across a
// format: one backup copy for the whole program, taken from a volume and put back on the new one.
// The content is copied byte for byte, never read as anything.
//
// The backup lives in a private folder of the user's (mode 0700), not in the shared temporary
// folder, where a planted file or link could be written onto the new volume or written through.

#include <QString>

#include <string>

class DumpFileManager {
public:
    static const QString configFileName;
    /** Largest dump file copied; a larger one is not backed up. */
    static constexpr qint64 kMaxConfigFileBytes = 16 * 1024 * 1024;

    /** The one backup file: "<application data>/Tarnwell/.vaultline.config". */
    static QString backupFilePath();

    // A mount point is a folder path as the drive entry point gives it ("/Volumes/Media"), a
    // system location, so it goes through platform::Paths.

    /** Copies the volume's dump file to the backup, replacing an older backup even when it is
     *  read-only. The file is read as the user, whose volume it is. False when the volume has
     *  none (or it is no regular file, a hard link, too large, or one the user may not read); an
     *  existing backup then stays. */
    static bool backupConfigFile(const std::wstring& mountPoint);
    /** Puts the backup on the volume, read-only for everybody; the backup stays. Only the new
     *  file is made with the administrator's rights. False when there is no backup the user may
     *  read or the volume already has the file (it is then left unchanged). */
    static bool restoreConfigFile(const std::wstring& mountPoint);
    static void deleteConfigFileBackup();
};
