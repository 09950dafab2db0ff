/*
 * Renders a request that consists of its name and no fields.
 */
#include "CheckSchedulePrivate.h"

namespace Commands {

namespace {

const QString CheckScheduleRequestName = QStringLiteral("CheckSchedule");

} // namespace

QString CheckSchedulePrivate::toXML() const
{
    // The inherited check accepts, so the empty field list is written.
    return renderRequest(CheckScheduleRequestName, {});
}

} // namespace Commands
