#include "CheckSchedulePrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("CheckSchedule");

} // namespace

QString CheckSchedulePrivate::toXML() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
