#include "CancelRAIDRequestPrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("CancelRAIDRequest");

} // namespace

QString CancelRAIDRequestPrivate::toXML() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
