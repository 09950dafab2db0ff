#include "InitPackageVDPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("InitPackageVD");

} // namespace

bool InitPackageVDPrivate::checkSerializationContent() const
{
    return id >= 0 && initType != -1;
}

QString InitPackageVDPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("InitType"),
                                             requestCode<EnumTypes::InitType>(initType));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
