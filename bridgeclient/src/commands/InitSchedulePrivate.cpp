#include "InitSchedulePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("InitSchedule");

} // namespace

bool InitSchedulePrivate::checkSerializationContent() const
{
    return !dbPath.isEmpty();
}

QString InitSchedulePrivate::toXML() const
{
    return renderRequest(RequestName, {{QStringLiteral("DBPath"), dbPath}});
}

} // namespace Commands
