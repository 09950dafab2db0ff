#include "UploadPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("Upload");

} // namespace

bool UploadPrivate::checkSerializationContent() const
{
    return !address.isEmpty();
}

QString UploadPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("Address"), address);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("FileType"),
                                             requestCode<EnumTypes::FileType>(fileType));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
