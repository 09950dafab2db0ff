/*
 * Renders a RestoreRAID request, made of a name and an empty field list.
 */
#include "RestoreRAIDPrivate.h"

namespace Commands {

namespace {

const QString RestoreRAIDRequestName = QStringLiteral("RestoreRAID");

} // namespace

QString RestoreRAIDPrivate::toXML() const
{
    return renderRequest(RestoreRAIDRequestName, {});
}

} // namespace Commands
