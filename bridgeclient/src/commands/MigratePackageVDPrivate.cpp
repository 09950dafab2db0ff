/*
 * Checks the migration settings and renders the MigratePackageVD request, computing the parity
 * number from the RAID level as it does so.
 */
#include "MigratePackageVDPrivate.h"

#include "RaidLevels.h"
#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString MigratePackageVDRequestName = QStringLiteral("MigratePackageVD");

} // namespace

int MigratePackageVDPrivate::parityNumber() const
{
    return RaidLevels::parityNumberOf(raid);
}

bool MigratePackageVDPrivate::checkSerializationContent() const
{
    // Needs a set id, at least one disk and a level that RaidLevels accepts as an array level.
    return id >= 0 && raid != -1 && !disks.isEmpty() && RaidLevels::isArrayLevel(raid);
}

QString MigratePackageVDPrivate::toXML() const
{
    // The disks go out in the order the caller gave; there is no sort option as in
    // CreatePackageVDPrivate.
    return renderRequest(MigratePackageVDRequestName, {{QStringLiteral("Disks"), QVariant::fromValue(disks), QStringLiteral("ID")},
                                       {QStringLiteral("ID"), id},
                                       {QStringLiteral("ParityNumber"), parityNumber()},
                                       {QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)}});
}

} // namespace Commands
