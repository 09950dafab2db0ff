#include "updates/UpdateArchive.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cerrno>
#include <cstdlib>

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

// Names as the macOS default file system compares them: regardless of case and of Unicode
// normalisation. "d/l2" -> "l1/.." beside "d/L1" -> ".." leads through "L1" there.
QString comparable(const QString& name)
{
    return name.normalized(QString::NormalizationForm_D).toCaseFolded().normalized(QString::NormalizationForm_D);
}

// Every entry's path, and each folder on its way, by comparable part. Two entries the file system
// would take for one (names that differ only in case or normalisation, a file or link where
// another entry needs a folder, a name twice) make the archive's layout differ from one file
// system to the next, so the archive is refused.
class NameTree {
public:
    NameTree() : m_nodes(1) {}
    bool add(const QStringList& parts, Entry::Kind kind)
    {
        int at = 0;
        for (int i = 0; i < parts.size(); ++i) {
            const Entry::Kind partKind = i + 1 == parts.size() ? kind : Entry::Folder;
            const QString key = comparable(parts.at(i));
            const int found = m_nodes[at].children.value(key, -1);
            if (found < 0) {
                m_nodes[at].children.insert(key, static_cast<int>(m_nodes.size()));
                at = static_cast<int>(m_nodes.size());
                m_nodes.push_back(Node{{}, parts.at(i), partKind});
                continue;
            }
            const Node& node = m_nodes[found];
            if (node.name != parts.at(i) || node.kind != Entry::Folder || partKind != Entry::Folder)
                return false;
            at = found;
        }
        return true;
    }

private:
    struct Node {
        QHash<QString, int> children;
        QString name;
        Entry::Kind kind;
    };
    std::vector<Node> m_nodes;
};

struct Link {
    QString name;       // as in the archive
    QString target;     // as read
    QByteArray content; // the target's bytes, as the link is made with them
};

// Links followed while one link's target is resolved; a longer chain is refused, as the system
// gives up on one.
constexpr int kMaxLinksFollowed = 32;
// Path parts looked at while all links are resolved: an archive made to cost more is refused.
constexpr qint64 kMaxResolutionSteps = qint64(1) << 24;

// A link at `linkParts` to `target` stays inside the folder when resolved part by part, following
// the archive's other links (`links`: comparable path to link) on the way, as the system would
// once they are all made: a chain such as "d/l2" -> "../l1/.." with "l1" -> ".." leads outside
// although each target alone stays inside. Paths are compared by their comparable form.
bool targetStaysInside(const QHash<QString, Link>& links, const QStringList& linkParts, const QString& target,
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
        at.append(comparable(part));
        const auto link = links.constFind(at.join(QLatin1Char('/')));
        if (link == links.constEnd())
            continue;
        // Through another link: on from the folder that holds it, along its target.
        if (++followed > kMaxLinksFollowed || link->target.isEmpty() || link->target.startsWith(QLatin1Char('/')))
            return false;
        at.removeLast();
        rest = link->target.split(QLatin1Char('/')) + rest;
    }
    return true;
}

bool isInside(const QByteArray& canonicalRoot, const char* path)
{
    const QByteArray resolved(path);
    return resolved == canonicalRoot || resolved.startsWith(canonicalRoot + '/');
}

// Where the link at `linkPath` really leads now that every entry is made, as the file system
// resolves it: inside the folder, or to nothing yet whose folder is inside (or nowhere at all).
// It holds whatever names the file system takes for one, which the check by name only models.
bool leadsInside(const QByteArray& canonicalRoot, const QByteArray& linkPath, const QByteArray& target)
{
    if (char* resolved = ::realpath(linkPath.constData(), nullptr)) {
        const bool inside = isInside(canonicalRoot, resolved);
        ::free(resolved);
        return inside;
    }
    if (errno != ENOENT && errno != ENOTDIR)
        return false;
    // What would be made through it lands in the folder its target names.
    const QByteArray named = linkPath.left(linkPath.lastIndexOf('/') + 1) + target;
    const QByteArray folder = named.left(named.lastIndexOf('/'));
    if (char* resolved = ::realpath(folder.constData(), nullptr)) {
        const bool inside = isInside(canonicalRoot, resolved);
        ::free(resolved);
        return inside;
    }
    return errno == ENOENT || errno == ENOTDIR;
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
    NameTree names;
    QHash<QString, Link> links;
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
        if (!names.add(parts, entry.kind))
            return fail(QStringLiteral("entry under a name already taken: %1").arg(name));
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
            links.insert(comparable(entry.name), Link{entry.name, QString::fromUtf8(target), target});
        }
        entries.push_back(entry);
    }
    qint64 steps = kMaxResolutionSteps;
    for (auto link = links.constBegin(); link != links.constEnd(); ++link) {
        if (!targetStaysInside(links, link.key().split(QLatin1Char('/')), link->target, &steps))
            return fail(QStringLiteral("link leads outside the folder: %1").arg(link->name));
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
    char* canonical = ::realpath(QFile::encodeName(root).constData(), nullptr);
    const QByteArray canonicalRoot = canonical ? QByteArray(canonical) : QByteArray();
    ::free(canonical);
    if (canonicalRoot.isEmpty())
        return abandon(QStringLiteral("cannot resolve the folder"));
    for (const Link& link : links) {
        const QByteArray path = QFile::encodeName(root + QLatin1Char('/') + link.name);
        if (!leadsInside(canonicalRoot, path, link.content))
            return abandon(QStringLiteral("link leads outside the folder: %1").arg(link.name));
    }
    return root;
}
