#include "PDBGAControlPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("PDBGAControl");

} // namespace

bool PDBGAControlPrivate::checkSerializationContent() const
{
    return bgaControl != -1 && pdID >= 0;
}

QString PDBGAControlPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("BGAControl"),
                                             requestCode<EnumTypes::BGAControlType>(bgaControl));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("PDID"), pdID);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
