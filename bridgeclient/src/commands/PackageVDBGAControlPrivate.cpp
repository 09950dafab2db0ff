#include "PackageVDBGAControlPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("PackageVDBGAControl");

} // namespace

bool PackageVDBGAControlPrivate::checkSerializationContent() const
{
    return bgaControl != -1 && packageVDID >= 0;
}

QString PackageVDBGAControlPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("BGAControl"),
                                             requestCode<EnumTypes::BGAControlType>(bgaControl));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("PackageVDID"), packageVDID);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
