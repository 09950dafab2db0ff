#include "RemoveSchedulePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("RemoveSchedule");

} // namespace

bool RemoveSchedulePrivate::checkSerializationContent() const
{
    return index >= 0;
}

QString RemoveSchedulePrivate::toXML() const
{
    return renderRequest(RequestName, {{QStringLiteral("Index"), index}});
}

} // namespace Commands
