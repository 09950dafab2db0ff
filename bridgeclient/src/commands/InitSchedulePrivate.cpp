#include "InitSchedulePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("InitSchedule");

} // namespace

bool InitSchedulePrivate::checkSerializationContent() const
{
    return !dbPath.isEmpty();
}

QString InitSchedulePrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("DBPath"), dbPath);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
