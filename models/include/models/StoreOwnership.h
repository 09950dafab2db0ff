#pragma once
// Our stores and their folders are owner-only. An instance elevated on a user's behalf works in the
// file system as that user (platform::FileIdentity), so they are the user's from the start; nothing
// here changes an owner. Links are never followed.

#include <QIODevice>
#include <QString>

class QFile;
class QFileDevice;

#include <sys/types.h>

namespace StoreOwnership {

/** Mode of a store file and of a store folder. */
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

/** The user the stores belong to: the real user of the process. */
struct Owner {
    uid_t uid;
    gid_t gid;
};
Owner realUser();
/** True when the process runs with another effective user than its real one. */
bool runsOnBehalfOfAnotherUser();

/** Sets `mode` on our own file or folder at `path`; false when the path is missing, a link,
 *  another's or a file with more than one link, or cannot be changed. */
bool restrictOwnStore(const QString& path, mode_t mode);
/** For a store being written through a file this call created (such as a QSaveFile's new copy):
 *  owner-only. */
bool restrictOpenFile(QFileDevice& file);
/** Opens the store at `path` into `file` with `mode` in one open that follows no link, creating
 *  it owner-only when missing if `create`; only our own regular file with a single link is kept
 *  (another's file, or a second name of a file elsewhere, is refused with a log line). The open
 *  file, opened from its descriptor, keeps no name. */
bool openOwnStore(QFile& file, const QString& path, QIODevice::OpenMode mode, bool create);
/** Opens for reading, into `file`, a store that stays as it was this run (another's file that
 *  could not be carried over, platform::Paths::StoreFound::Kept): a regular file of any owner,
 *  reached without a link and opened without waiting on a FIFO. */
bool openKeptStore(QFile& file, const QString& path);
/** Creates the file (owner-only) when it does not exist, without following a link. */
bool createPrivateFile(const QString& path);

} // namespace StoreOwnership
