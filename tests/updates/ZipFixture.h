#pragma once
// Zip archives made in the test with the same library the program reads them with: folders,
// files (with their permission bits) and links, in the order given.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <zip.h>

#include <sys/stat.h>

#include <vector>

namespace updatestest {

struct ZipEntry {
    enum Kind { Folder, File, Link } kind;
    QByteArray name;
    QByteArray content; // a file's bytes or a link's target
    mode_t mode = 0644;
};

inline int& fixtureCount()
{
    static int count = 0;
    return count;
}

inline QByteArray makeZip(const std::vector<ZipEntry>& entries)
{
    const QString path = QDir::temp().filePath(QStringLiteral("fixture-%1.zip").arg(++fixtureCount()));
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return QByteArray();
    for (const ZipEntry& entry : entries) {
        zip_int64_t index = -1;
        mode_t type = S_IFREG;
        if (entry.kind == ZipEntry::Folder) {
            index = zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_UTF_8);
            type = S_IFDIR;
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(),
                                                     static_cast<zip_uint64_t>(entry.content.size()), 0);
            index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            type = entry.kind == ZipEntry::Link ? S_IFLNK : S_IFREG;
        }
        if (index >= 0) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(type | entry.mode) << 16);
        }
    }
    zip_close(archive);
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QFile::remove(path);
    return bytes;
}

/** An application bundle's folders and files under `name` (such as "Tarnwell Installer.app"). */
inline std::vector<ZipEntry> bundle(const QByteArray& name)
{
    return {{ZipEntry::Folder, name + "/", {}, 0755},
            {ZipEntry::Folder, name + "/Contents/", {}, 0755},
            {ZipEntry::File, name + "/Contents/Info.plist", "<plist/>", 0644},
            {ZipEntry::Folder, name + "/Contents/MacOS/", {}, 0755},
            {ZipEntry::File, name + "/Contents/MacOS/run", "#!/bin/sh\n", 04755}};
}

} // namespace updatestest
