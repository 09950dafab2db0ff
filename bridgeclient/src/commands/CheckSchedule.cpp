/*
 * Ties the public command to its data class and adds no settings of its own.
 */
#include "bridgeclient/commands/CheckSchedule.h"

#include "CheckSchedulePrivate.h"

namespace Commands {

CheckSchedule::CheckSchedule(QObject* parent) : AbstractCommand(std::make_unique<CheckSchedulePrivate>(), parent) {}

CheckSchedule::~CheckSchedule() = default;

} // namespace Commands
