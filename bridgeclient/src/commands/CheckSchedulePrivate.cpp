#include "CheckSchedulePrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("CheckSchedule");

} // namespace

QString CheckSchedulePrivate::toXML() const
{
    return renderRequest(RequestName, {});
}

} // namespace Commands
