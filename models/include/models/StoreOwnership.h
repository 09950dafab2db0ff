#pragma once
// Our stores and their folders are owner-only. When the program runs elevated on behalf of a user
// (its real and effective users differ), every store it makes is given back to that user, so a
// later ordinary run can still read and write it. Links are never followed.

#include <QString>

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

/** Sets `mode` on the file or folder at `path` and, when `owner` differs from the current
 *  owner, makes it the owner. False when the path is missing, a link, or cannot be changed. */
bool restrict(const QString& path, mode_t mode, const Owner* owner);
/** restrict() with the store owner of this process: the real user when running on behalf of
 *  another user, else the owner is kept. */
bool restrictForThisProcess(const QString& path, mode_t mode);
/** For a store being written through an open file (such as a QSaveFile's new copy): owner-only,
 *  and the real user's when running on behalf of another user. False when it could not be given
 *  to that user. */
bool restrictOpenFile(QFileDevice& file);
/** Creates the file (owner-only) when it does not exist, without following a link. */
bool createPrivateFile(const QString& path);

} // namespace StoreOwnership
