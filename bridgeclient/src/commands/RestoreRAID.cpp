/*
 * Wires a RestoreRAIDPrivate into the base class; there are no values to set.
 */
#include "bridgeclient/commands/RestoreRAID.h"

#include "RestoreRAIDPrivate.h"

namespace Commands {

RestoreRAID::RestoreRAID(QObject* parent) : AbstractCommand(std::make_unique<RestoreRAIDPrivate>(), parent) {}

RestoreRAID::~RestoreRAID() = default;

} // namespace Commands
