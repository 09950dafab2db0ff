#include "RescanPrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("Rescan");

} // namespace

QString RescanPrivate::toXML() const
{
    return renderRequest(RequestName, {});
}

} // namespace Commands
