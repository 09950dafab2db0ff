/*
 * Keeps one index in a RemoveSchedulePrivate, which renders it to XML, and emits indexChanged when
 * it takes a new value.
 */
#include "bridgeclient/commands/RemoveSchedule.h"

#include "RemoveSchedulePrivate.h"

namespace Commands {

RemoveSchedule::RemoveSchedule(QObject* parent) : AbstractCommand(std::make_unique<RemoveSchedulePrivate>(), parent) {}

RemoveSchedule::~RemoveSchedule() = default;

RemoveSchedulePrivate* RemoveSchedule::d_func() const
{
    return static_cast<RemoveSchedulePrivate*>(m_private);
}

int RemoveSchedule::index() const
{
    return d_func()->index;
}

void RemoveSchedule::setIndex(int index)
{
    // Setting -1 on a fresh object equals the default and emits nothing.
    if (d_func()->index == index) {
        return;
    }
    d_func()->index = index;
    emit indexChanged(index);
}

} // namespace Commands
