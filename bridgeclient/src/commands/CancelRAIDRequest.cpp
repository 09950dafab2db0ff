/*
 * Ties the public command to its data class; it has no settings, so construction is all there is.
 */
#include "bridgeclient/commands/CancelRAIDRequest.h"

#include "CancelRAIDRequestPrivate.h"

namespace Commands {

CancelRAIDRequest::CancelRAIDRequest(QObject* parent)
    : AbstractCommand(std::make_unique<CancelRAIDRequestPrivate>(), parent)
{
}

CancelRAIDRequest::~CancelRAIDRequest() = default;

} // namespace Commands
