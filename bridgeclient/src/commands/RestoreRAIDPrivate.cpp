#include "RestoreRAIDPrivate.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("RestoreRAID");

} // namespace

QString RestoreRAIDPrivate::toXML() const
{
    return renderRequest(RequestName, {});
}

} // namespace Commands
