#include "RestoreRAIDPrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("RestoreRAID");

} // namespace

QString RestoreRAIDPrivate::toXML() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
