/*
 * Renders the DeletePackageVD request, with the id as its only field.
 */
#include "DeletePackageVDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString DeletePackageVDRequestName = QStringLiteral("DeletePackageVD");

} // namespace

bool DeletePackageVDPrivate::checkSerializationContent() const
{
    // Rejects the unset -1, while 0 is a usable id.
    return id >= 0;
}

QString DeletePackageVDPrivate::toXML() const
{
    return renderRequest(DeletePackageVDRequestName, {{QStringLiteral("ID"), id}});
}

} // namespace Commands
