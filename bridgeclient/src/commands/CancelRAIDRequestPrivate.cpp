#include "CancelRAIDRequestPrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("CancelRAIDRequest");

} // namespace

QString CancelRAIDRequestPrivate::toXML() const
{
    return renderRequest(RequestName, {});
}

} // namespace Commands
