#include "bridgeclient/conditions/AbstractConditionPrivate.h"

#include <QtDebug>

namespace Conditions {

AbstractConditionPrivate::AbstractConditionPrivate() = default;

AbstractConditionPrivate::~AbstractConditionPrivate() = default;

bool AbstractConditionPrivate::checkSerializationContent() const
{
    return true;
}

QString AbstractConditionPrivate::refuseIncomplete(const QString& requestName)
{
    qCritical().noquote() << QStringLiteral(
                                 "One or more internal fields are empty... Please, check all variables for ") +
                                 requestName + QLatin1Char('!');
    return QString();
}

void AbstractConditionPrivate::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    writer.setAutoFormatting(false);
    writer.writeStartElement(requestName);
}

} // namespace Conditions
