#include "DeletePackageVDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("DeletePackageVD");

} // namespace

bool DeletePackageVDPrivate::checkSerializationContent() const
{
    return id >= 0;
}

QString DeletePackageVDPrivate::toXML() const
{
    return renderRequest(RequestName, {{QStringLiteral("ID"), id}});
}

} // namespace Commands
