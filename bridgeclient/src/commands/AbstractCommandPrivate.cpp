#include "bridgeclient/commands/AbstractCommandPrivate.h"

#include <QtDebug>

namespace Commands {

AbstractCommandPrivate::AbstractCommandPrivate() = default;

AbstractCommandPrivate::~AbstractCommandPrivate() = default;

bool AbstractCommandPrivate::checkSerializationContent() const
{
    return true;
}

QString AbstractCommandPrivate::toXML() const
{
    return QString();
}

QString AbstractCommandPrivate::refuseIncomplete(const QString& requestName)
{
    qCritical().noquote() << QStringLiteral(
                                 "One or more internal fields are empty... Please, check all variables for ") +
                                 requestName + QLatin1Char('!');
    return QString();
}

void AbstractCommandPrivate::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    writer.setAutoFormatting(false);
    writer.writeStartElement(requestName);
}

} // namespace Commands
