/*
 * Renders the InitSchedule request, with the database path as its only field.
 */
#include "InitSchedulePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString InitScheduleRequestName = QStringLiteral("InitSchedule");

} // namespace

bool InitSchedulePrivate::checkSerializationContent() const
{
    // Tests only for presence; the path is not looked up on disk.
    return !dbPath.isEmpty();
}

QString InitSchedulePrivate::toXML() const
{
    return renderRequest(InitScheduleRequestName, {{QStringLiteral("DBPath"), dbPath}});
}

} // namespace Commands
