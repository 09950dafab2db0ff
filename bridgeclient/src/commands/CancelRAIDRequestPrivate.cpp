/*
 * Renders a request that consists of its name and no fields.
 */
#include "CancelRAIDRequestPrivate.h"

namespace Commands {

namespace {

const QString CancelRAIDRequestName = QStringLiteral("CancelRAIDRequest");

} // namespace

QString CancelRAIDRequestPrivate::toXML() const
{
    // With no check overridden, the base default accepts and this is not refused.
    return renderRequest(CancelRAIDRequestName, {});
}

} // namespace Commands
