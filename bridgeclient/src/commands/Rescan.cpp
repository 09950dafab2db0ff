/*
 * Wires a RescanPrivate into the base class; the command takes no parameters.
 */
#include "bridgeclient/commands/Rescan.h"

#include "RescanPrivate.h"

namespace Commands {

Rescan::Rescan(QObject* parent) : AbstractCommand(std::make_unique<RescanPrivate>(), parent) {}

Rescan::~Rescan() = default;

} // namespace Commands
