#pragma once
// The stores of a folder that had to stay as it was (another's, which could not be carried over
// this time): anyone may replace what lies in it, so each store is read there once, at the start,
// and what was read is served from memory for the rest of the run, as a Qt resource below root().
// Qt's own readers (the settings' INI reader, QFile) read it there as they would read the file.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class KeptStoreSnapshot {
public:
    /** A store below the kept folder: its path relative to it ("kelvor/Tarnwell.ini") and the most
     *  bytes that are read of it. */
    struct Store {
        QString relative;
        uint64_t limit;
    };
    /** Reads each of `stores` below `folder` (a folder below the user's own folder `base`, given
     *  relative to it) once, as platform::Paths::readBoundedFileBelow reads a file others can swap
     *  (no link followed anywhere below `base`, no FIFO waited on, nothing past its bound: such a
     *  store is left out), and serves what was read below root() in place of what was served
     *  before. False when nothing could be served. */
    static bool take(const QString& base, const QString& folder, const std::vector<Store>& stores);
    /** The resource folder the stores taken are served from (":/..."); its relative paths are the
     *  stores'. */
    static QString root();
    /** The resource data of `files` (relative path, content), as Qt's resource compiler lays it
     *  out; empty when a path is not a plain relative one. */
    static QByteArray resourceData(const std::vector<std::pair<QString, QByteArray>>& files);
};
