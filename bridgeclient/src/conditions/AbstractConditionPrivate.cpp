#include "bridgeclient/conditions/AbstractConditionPrivate.h"

namespace Conditions {

AbstractConditionPrivate::AbstractConditionPrivate() = default;

AbstractConditionPrivate::~AbstractConditionPrivate() = default;

bool AbstractConditionPrivate::checkSerializationContent() const
{
    return true;
}

QString AbstractConditionPrivate::refuseIncomplete(const QString& requestName)
{
    return XMLSerializationHelper::refuseRequest(requestName);
}

void AbstractConditionPrivate::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    XMLSerializationHelper::beginRequest(writer, requestName);
}

QString AbstractConditionPrivate::renderRequest(const QString& requestName,
                                                const QVector<XMLSerializationHelper::Field>& fields) const
{
    return checkSerializationContent() ? XMLSerializationHelper::writeRequest(requestName, fields)
                                       : refuseIncomplete(requestName);
}

} // namespace Conditions
