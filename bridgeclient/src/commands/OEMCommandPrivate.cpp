#include "OEMCommandPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("OEMCommand");

} // namespace

bool OEMCommandPrivate::checkSerializationContent() const
{
    return oemID >= 0 && oemType != -1 && oemValue != -1;
}

QString OEMCommandPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("OEMID"), oemID);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("OEMType"),
                                             requestCode<EnumTypes::OEMType>(oemType));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("OEMValue"),
                                             requestCode<EnumTypes::OEMValueType>(oemValue));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
