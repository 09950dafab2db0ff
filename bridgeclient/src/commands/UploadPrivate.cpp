/*
 * Requires an address and renders it with the file type as an Upload request.
 */
#include "UploadPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString UploadRequestName = QStringLiteral("Upload");

} // namespace

bool UploadPrivate::checkSerializationContent() const
{
    // fileType needs no test because it starts with a real value instead of -1.
    return !address.isEmpty();
}

QString UploadPrivate::toXML() const
{
    return renderRequest(UploadRequestName, {{QStringLiteral("Address"), address},
                                       {QStringLiteral("FileType"), requestCode<EnumTypes::FileType>(fileType)}});
}

} // namespace Commands
