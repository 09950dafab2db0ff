#include "SparePDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("SparePD");

} // namespace

bool SparePDPrivate::checkSerializationContent() const
{
    return diskID >= 0;
}

QString SparePDPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("DiskID"), diskID);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
