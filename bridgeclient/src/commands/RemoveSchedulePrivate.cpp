/*
 * Renders a RemoveSchedule request that carries one index.
 */
#include "RemoveSchedulePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RemoveScheduleRequestName = QStringLiteral("RemoveSchedule");

} // namespace

bool RemoveSchedulePrivate::checkSerializationContent() const
{
    // Index 0 is valid; the initial -1 is not.
    return index >= 0;
}

QString RemoveSchedulePrivate::toXML() const
{
    return renderRequest(RemoveScheduleRequestName, {{QStringLiteral("Index"), index}});
}

} // namespace Commands
