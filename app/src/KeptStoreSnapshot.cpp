/*
 * Reads a set of store files once and serves the copies as Qt resources, so later reads see the
 * bytes as they were when taken. take() collects the files, resourceData() packs them into Qt's
 * binary resource format, and the result is registered under a fixed root that root() returns as a
 * path. Each new snapshot replaces the registered one, but the older bytes stay in memory. The
 * functions share the list of served data, whose last element is the latest snapshot.
 */
#include "app/KeptStoreSnapshot.h"

#include <platform/Paths.h>

#include <QFile>
#include <QLocale>
#include <QResource>
#include <QStringList>

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <string>

namespace {

// Where the stores taken are served: no resource of the program's lies there.
const QString& mapping()
{
    static const QString root = QStringLiteral("/tarnwell-kept-stores");
    return root;
}

// What was served: Qt reads registered data in place, and a file of it opened before the data gave
// way may still read it, so none is freed. One is taken per start.
std::list<QByteArray>& served()
{
    static std::list<QByteArray> data;
    return data;
}

// The hash the resource lookup searches a folder's entries by.
quint32 nameHash(const QString& name)
{
    quint32 hash = 0;
    for (const QChar c : name) {
        // For "ab" the hash is 97 after the first letter, then 97 * 16 + 98 = 1650. Bits that
        // reach the top four are folded back lower down and cleared, so the next shift loses
        // nothing.
        hash = (hash << 4) + c.unicode();
        hash ^= (hash & 0xf0000000u) >> 23;
        hash &= 0x0fffffffu;
    }
    return hash;
}

// High byte first whatever the machine's own order, as the format requires: 0x0102 becomes the
// bytes 1 and 2.
void put16(QByteArray& out, quint16 value)
{
    out.append(static_cast<char>(value >> 8)).append(static_cast<char>(value));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, static_cast<quint16>(value >> 16));
    put16(out, static_cast<quint16>(value));
}

// A folder until marked otherwise, so the nodes made on the way to a file need no further setting.
struct Node {
    QString name;
    bool folder = true;
    QByteArray content;
    std::map<QString, Node> children;
};

} // namespace

// Builds a tree from the relative paths, then writes it out as tree, data and names. The result is
// empty if a path has an empty, "." or ".." part, or if one name would be both file and folder, as
// with "a" and "a/b". If a path occurs twice, the later content wins.
QByteArray KeptStoreSnapshot::resourceData(const std::vector<std::pair<QString, QByteArray>>& files)
{
    Node root;
    for (const auto& [relative, content] : files) {
        const QStringList parts = relative.split(QLatin1Char('/'));
        if (parts.contains(QString()) || parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
            return {};
        Node* at = &root;
        for (int i = 0; i < parts.size(); ++i) {
            Node& child = at->children[parts[i]];
            child.name = parts[i];
            const bool last = i + 1 == parts.size();
            if (last && !child.children.empty())
                return {};
            if (!last && !child.folder)
                return {};
            if (last) {
                child.folder = false;
                child.content = content;
            }
            at = &child;
        }
    }
    // Breadth first: the entries of a folder lie side by side, in the order of their names' hash,
    // which the lookup searches them by.
    std::vector<const Node*> order{&root};
    std::vector<quint32> firstChild;
    for (size_t i = 0; i < order.size(); ++i) {
        // The children are appended at the present end of the list, so its size is the index of
        // the first one. For "a/b" and "c" the order is root, a, c, b: root's children start at 1
        // and a's at 3. Files get a value too, which keeps the indexes aligned.
        firstChild.push_back(static_cast<quint32>(order.size()));
        std::vector<const Node*> entries;
        for (const auto& entry : order[i]->children)
            entries.push_back(&entry.second);
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Node* a, const Node* b) { return nameHash(a->name) < nameHash(b->name); });
        order.insert(order.end(), entries.begin(), entries.end());
    }
    QByteArray tree;
    QByteArray names;
    QByteArray data;
    for (size_t i = 0; i < order.size(); ++i) {
        const Node& node = *order[i];
        // The offset is taken before the name is appended, so it points at the name's length. The
        // root has no name and gets 0.
        put32(tree, i == 0 ? 0 : static_cast<quint32>(names.size()));
        if (i != 0) {
            put16(names, static_cast<quint16>(node.name.size()));
            put32(names, nameHash(node.name));
            for (const QChar c : node.name)
                put16(names, c.unicode());
        }
        // Both branches must fill an entry to 14 bytes, since the lookup finds entry i at 14 * i:
        // 4 + 2 + 4 + 4 for a folder, 4 + 2 + 2 + 2 + 4 for a file.
        if (node.folder) {
            put16(tree, 0x02);
            put32(tree, static_cast<quint32>(node.children.size()));
            put32(tree, firstChild[i]);
        } else {
            put16(tree, 0);
            put16(tree, static_cast<quint16>(QLocale::AnyCountry));
            put16(tree, static_cast<quint16>(QLocale::C));
            // Points at the length in front of the content: after a first file of 5 bytes at
            // offset 0, the next starts at 9.
            put32(tree, static_cast<quint32>(data.size()));
            put32(data, static_cast<quint32>(node.content.size()));
            data += node.content;
        }
    }
    // Four bytes of magic and four 32-bit numbers. The offsets must follow the order in which the
    // parts are joined below: a single file "a" of 5 bytes gives a tree of 28 bytes, so data
    // starts at 48 and names at 57.
    constexpr quint32 header = 20;
    QByteArray out("qres");
    put32(out, 1);
    put32(out, header);
    put32(out, header + static_cast<quint32>(tree.size()));
    put32(out, header + static_cast<quint32>(tree.size() + data.size()));
    return out + tree + data + names;
}

bool KeptStoreSnapshot::take(const QString& base, const QString& folder, const std::vector<Store>& stores)
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (const Store& store : stores) {
        const std::optional<std::string> bytes = platform::Paths::readBoundedFileBelow(
            QFile::encodeName(base).toStdString(),
            QFile::encodeName(folder + QLatin1Char('/') + store.relative).toStdString(),
            static_cast<size_t>(store.limit));
        // A store that yields no bytes is left out, and the others are still served.
        if (bytes)
            files.emplace_back(store.relative, QByteArray::fromStdString(*bytes));
    }
    // Must come before the push, while back() is still the registered data: Qt recognises it by
    // the same address and root.
    if (!served().empty())
        QResource::unregisterResource(reinterpret_cast<const uchar*>(served().back().constData()), mapping());
    // Stored before it is registered, because Qt keeps the address; list elements do not move when
    // more are added.
    served().push_back(resourceData(files));
    return !served().back().isEmpty() &&
           QResource::registerResource(reinterpret_cast<const uchar*>(served().back().constData()), mapping());
}

QString KeptStoreSnapshot::root()
{
    return QLatin1Char(':') + mapping();
}
