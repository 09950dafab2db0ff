#include "RescanPrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("Rescan");

} // namespace

QString RescanPrivate::toXML() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
