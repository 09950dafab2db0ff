#include "CheckPackageVDPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("CheckPackageVD");

} // namespace

bool CheckPackageVDPrivate::checkSerializationContent() const
{
    return id >= 0 && checkType != -1;
}

QString CheckPackageVDPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("CheckType"),
                                             requestCode<EnumTypes::CheckType>(checkType));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
