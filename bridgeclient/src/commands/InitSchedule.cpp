/*
 * Holds the database path for the InitSchedule request and signals when it changes.
 */
#include "bridgeclient/commands/InitSchedule.h"

#include "InitSchedulePrivate.h"

namespace Commands {

InitSchedule::InitSchedule(QObject* parent) : AbstractCommand(std::make_unique<InitSchedulePrivate>(), parent) {}

InitSchedule::~InitSchedule() = default;

InitSchedulePrivate* InitSchedule::d_func() const
{
    // Relies on the constructor supplying this type.
    return static_cast<InitSchedulePrivate*>(m_private);
}

QString InitSchedule::dbPath() const
{
    return d_func()->dbPath;
}

void InitSchedule::setDBPath(const QString& dbPath)
{
    // The path is only compared and stored; an empty one fails later, in the request check.
    if (d_func()->dbPath == dbPath) {
        return;
    }
    d_func()->dbPath = dbPath;
    emit dbPathChanged(dbPath);
}

} // namespace Commands
