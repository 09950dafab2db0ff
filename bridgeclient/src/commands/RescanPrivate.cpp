/*
 * Renders a Rescan request, which has a name and no fields.
 */
#include "RescanPrivate.h"

namespace Commands {

namespace {

const QString RescanRequestName = QStringLiteral("Rescan");

} // namespace

QString RescanPrivate::toXML() const
{
    return renderRequest(RescanRequestName, {});
}

} // namespace Commands
