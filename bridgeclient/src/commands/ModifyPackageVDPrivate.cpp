#include "ModifyPackageVDPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("ModifyPackageVD");

} // namespace

bool ModifyPackageVDPrivate::checkSerializationContent() const
{
    return raid != -1 && id >= 0;
}

QString ModifyPackageVDPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
