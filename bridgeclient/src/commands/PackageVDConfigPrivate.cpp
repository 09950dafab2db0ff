#include "PackageVDConfigPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("PackageVDConfig");

} // namespace

bool PackageVDConfigPrivate::checkSerializationContent() const
{
    return id >= 0 && !name.isEmpty() && pdCache != -1 && vdCache != -1;
}

QString PackageVDConfigPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("Name"), name);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("PDCache"),
                                             requestCode<EnumTypes::PDCacheType>(pdCache));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("VDCache"),
                                             requestCode<EnumTypes::VDCacheType>(vdCache));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
