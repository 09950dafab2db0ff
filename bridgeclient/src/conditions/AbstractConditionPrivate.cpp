/*
 * Supplies the shared request rendering for conditions, handing the actual XML writing to
 * RequestWriter.
 */
#include "bridgeclient/conditions/AbstractConditionPrivate.h"

namespace Conditions {

AbstractConditionPrivate::AbstractConditionPrivate() = default;

AbstractConditionPrivate::~AbstractConditionPrivate() = default;

bool AbstractConditionPrivate::checkSerializationContent() const
{
    // A condition that does not override this counts as complete.
    return true;
}

QString AbstractConditionPrivate::refuseIncomplete(const QString& requestName)
{
    return RequestWriter::refuseRequest(requestName);
}

void AbstractConditionPrivate::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    RequestWriter::beginRequest(writer, requestName);
}

// The content check decides between writing and refusing. The caller has already built the fields
// by then, so the code producing them must cope with unset values.
QString AbstractConditionPrivate::renderRequest(const QString& requestName,
                                                const QVector<RequestWriter::Field>& fields) const
{
    return checkSerializationContent() ? RequestWriter::writeRequest(requestName, fields)
                                       : refuseIncomplete(requestName);
}

} // namespace Conditions
