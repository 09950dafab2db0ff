/*
 * Decides whether an id and a RAID type are complete and renders them as a ModifyPackageVD
 * request.
 */
#include "ModifyPackageVDPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString ModifyPackageVDRequestName = QStringLiteral("ModifyPackageVD");

} // namespace

bool ModifyPackageVDPrivate::checkSerializationContent() const
{
    // Both fields start at -1, so a fresh object fails here; id 0 passes.
    return raid != -1 && id >= 0;
}

QString ModifyPackageVDPrivate::toXML() const
{
    return renderRequest(
        ModifyPackageVDRequestName, {{QStringLiteral("ID"), id}, {QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)}});
}

} // namespace Commands
