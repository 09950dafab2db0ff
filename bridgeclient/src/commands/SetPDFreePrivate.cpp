#include "SetPDFreePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("SetPDFree");

} // namespace

bool SetPDFreePrivate::checkSerializationContent() const
{
    return id >= 0;
}

QString SetPDFreePrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
