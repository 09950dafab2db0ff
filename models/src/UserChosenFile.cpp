#include "models/UserChosenFile.h"

#include "models/StoreOwnership.h"

#include <platform/Authorization.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <unistd.h>

namespace UserChosenFile {

bool openForWriting(QSaveFile& file, QIODevice::OpenMode mode)
{
    if (!StoreOwnership::runsOnBehalfOfAnotherUser())
        return file.open(mode);
    const QString path = QFileInfo(file.fileName()).absoluteFilePath();
    if (!platform::Authorization::realUserMayWrite(QFile::encodeName(path).toStdString())) {
        qWarning() << "The user cannot write" << path;
        return false;
    }
    if (!file.open(mode))
        return false;
    const StoreOwnership::Owner user = StoreOwnership::realUser();
    if (::fchown(file.handle(), user.uid, user.gid) != 0) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace UserChosenFile
