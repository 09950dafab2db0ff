#pragma once
// Files the user names in a dialog (an exported log, a saved settings file). A program elevated on
// a user's behalf writes such a file only where that user could write it himself, and the file it
// leaves is that user's: a dialog never lends the elevated rights to the user.

#include <QIODevice>

class QSaveFile;

namespace UserChosenFile {

/** Opens `file` for writing with `mode`. Running on behalf of another user, a path the real user
 *  could not write is refused (false, nothing touched) and the new copy is given to that user. */
bool openForWriting(QSaveFile& file, QIODevice::OpenMode mode);

} // namespace UserChosenFile
