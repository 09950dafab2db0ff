#include "RemoveSchedulePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("RemoveSchedule");

} // namespace

bool RemoveSchedulePrivate::checkSerializationContent() const
{
    return index >= 0;
}

QString RemoveSchedulePrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("Index"), index);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
