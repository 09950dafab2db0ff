#include "updates/UpdateArchive.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr qint64 kMaxLinkTargetBytes = 4096;

struct Entry {
    zip_uint64_t index;
    QString name;
    enum Kind { File, Folder, Link } kind;
    mode_t mode;
};

// The path's parts; false for an absolute path or one with empty, "." or ".." parts.
bool relativeParts(QString name, QStringList* parts)
{
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    *parts = name.split(QLatin1Char('/'));
    for (const QString& part : *parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Links followed while one link's target is resolved; a longer chain is refused, as the system
// gives up on one.
constexpr int kMaxLinksFollowed = 32;
// Path parts looked at while all links are resolved: an archive made to cost more is refused.
constexpr qint64 kMaxResolutionSteps = qint64(1) << 24;

// A link at `linkParts` to `target` stays inside the folder when resolved part by part, following
// the archive's other links (`links`: path to target) on the way, as the system would once they
// are all made: a chain such as "d/l2" -> "../l1/.." with "l1" -> ".." leads outside although
// each target alone stays inside.
bool targetStaysInside(const QHash<QString, QString>& links, const QStringList& linkParts, const QString& target,
                       qint64* steps)
{
    QStringList at = linkParts.mid(0, linkParts.size() - 1);
    QStringList rest = target.split(QLatin1Char('/'));
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
        return false;
    int followed = 0;
    while (!rest.isEmpty()) {
        const QString part = rest.takeFirst();
        *steps -= at.size() + 1;
        if (*steps < 0)
            return false;
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (at.isEmpty())
                return false;
            at.removeLast();
            continue;
        }
        at.append(part);
        const auto link = links.constFind(at.join(QLatin1Char('/')));
        if (link == links.constEnd())
            continue;
        // Through another link: on from the folder that holds it, along its target.
        if (++followed > kMaxLinksFollowed || link->isEmpty() || link->startsWith(QLatin1Char('/')))
            return false;
        at.removeLast();
        rest = link->split(QLatin1Char('/')) + rest;
    }
    return true;
}

// Folders below the root as needed, part by part; no link exists yet to be followed.
bool makeFolders(const QString& root, const QStringList& parts)
{
    QString path = root;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        struct stat info {};
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        if (::mkdir(native.constData(), 0700) != 0)
            return false;
    }
    return true;
}

// The whole entry, checked by the library against its size and checksum; false when it is
// damaged or longer than `limit`.
bool readEntry(zip_t* archive, zip_uint64_t index, qint64 limit, QByteArray* content)
{
    content->clear();
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    char buffer[65536];
    zip_int64_t got = 0;
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) {
        if (content->size() + got > limit) {
            got = -1;
            break;
        }
        content->append(buffer, static_cast<int>(got));
    }
    zip_fclose(file);
    return got == 0;
}

} // namespace

UpdateArchive::UpdateArchive(const QByteArray& bytes) : m_bytes(bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(m_bytes.constData(), static_cast<zip_uint64_t>(m_bytes.size()), 0, &error);
    if (source) {
        m_archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!m_archive)
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

UpdateArchive::~UpdateArchive()
{
    if (m_archive)
        zip_discard(m_archive);
}

QStringList UpdateArchive::directories() const
{
    QStringList folders;
    if (!m_archive)
        return folders;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count && i < kMaxEntries; ++i) {
        const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        QString text = name ? QString::fromUtf8(name) : QString();
        if (text.endsWith(QLatin1Char('/'))) {
            text.chop(1);
            folders << text;
        }
    }
    return folders;
}

QString UpdateArchive::extract(const QString& folderTemplate, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    if (!m_archive)
        return fail(QStringLiteral("not a zip archive"));
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    if (count < 0 || count > kMaxEntries)
        return fail(QStringLiteral("too many entries"));

    // Every entry is checked before anything is written; links once all are known.
    std::vector<Entry> entries;
    QHash<QString, QString> links;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(m_archive, index, ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        QStringList parts;
        if (!relativeParts(name, &parts))
            return fail(QStringLiteral("entry outside the folder: %1").arg(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(m_archive, index, 0, &system, &attributes);
        const mode_t unixMode = system == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attributes >> 16) : 0;
        Entry entry{index, parts.join(QLatin1Char('/')), Entry::File, 0644};
        if (name.endsWith(QLatin1Char('/')) || S_ISDIR(unixMode)) {
            entry.kind = Entry::Folder;
        } else if (S_ISLNK(unixMode)) {
            entry.kind = Entry::Link;
        }
        // Permission bits only: no set-id or sticky bits, nothing writable by others.
        if (unixMode & 0777)
            entry.mode = (unixMode & 0755) | 0600;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return fail(QStringLiteral("unreadable entry: %1").arg(name));
        total += static_cast<qint64>(stat.size);
        if (total > kMaxExtractedBytes)
            return fail(QStringLiteral("archive too large"));
        if (entry.kind == Entry::Link) {
            QByteArray target;
            if (!readEntry(m_archive, index, kMaxLinkTargetBytes, &target) || target.contains('\0'))
                return fail(QStringLiteral("unreadable link: %1").arg(name));
            links.insert(entry.name, QString::fromUtf8(target));
        }
        entries.push_back(entry);
    }
    qint64 steps = kMaxResolutionSteps;
    for (auto link = links.constBegin(); link != links.constEnd(); ++link) {
        if (!targetStaysInside(links, link.key().split(QLatin1Char('/')), link.value(), &steps))
            return fail(QStringLiteral("link leads outside the folder: %1").arg(link.key()));
    }

    QTemporaryDir folder(folderTemplate);
    if (!folder.isValid())
        return fail(QStringLiteral("cannot make the folder: %1").arg(folder.errorString()));
    folder.setAutoRemove(false);
    const QString root = folder.path();
    auto abandon = [&](const QString& why) {
        QDir(root).removeRecursively();
        return fail(why);
    };
    // Folders and files first; links last, so that nothing is written through one.
    for (const Entry::Kind pass : {Entry::Folder, Entry::File, Entry::Link}) {
        for (const Entry& entry : entries) {
            if (entry.kind != pass)
                continue;
            QStringList parts = entry.name.split(QLatin1Char('/'));
            const QString leaf = parts.takeLast();
            if (!makeFolders(root, parts))
                return abandon(QStringLiteral("cannot make the folders of %1").arg(entry.name));
            const QString path = root + QLatin1Char('/') + entry.name;
            const QByteArray native = QFile::encodeName(path);
            if (entry.kind == Entry::Folder) {
                if (!makeFolders(root, parts << leaf) || ::chmod(native.constData(), entry.mode | 0700) != 0)
                    return abandon(QStringLiteral("cannot make %1").arg(entry.name));
                continue;
            }
            QByteArray content;
            if (!readEntry(m_archive, entry.index, kMaxEntryBytes, &content))
                return abandon(QStringLiteral("damaged entry %1").arg(entry.name));
            if (entry.kind == Entry::Link) {
                if (::symlink(content.constData(), native.constData()) != 0)
                    return abandon(QStringLiteral("cannot make the link %1").arg(entry.name));
                continue;
            }
            const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0)
                return abandon(QStringLiteral("cannot create %1").arg(entry.name));
            qint64 written = 0;
            while (written < content.size()) {
                const ssize_t n =
                    ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
                if (n <= 0)
                    break;
                written += n;
            }
            const bool ok = written == content.size() && ::fchmod(fd, entry.mode) == 0;
            ::close(fd);
            if (!ok)
                return abandon(QStringLiteral("cannot write %1").arg(entry.name));
        }
    }
    return root;
}
