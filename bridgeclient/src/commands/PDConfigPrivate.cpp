#include "PDConfigPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("PDConfig");

} // namespace

bool PDConfigPrivate::checkSerializationContent() const
{
    return id >= 0 && pdCache != -1;
}

QString PDConfigPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("PDCache"),
                                             requestCode<EnumTypes::PDCacheType>(pdCache));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
