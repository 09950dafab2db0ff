/*
 * Requires an id and at least one disk and renders them as a RebuildPackageVD request.
 */
#include "RebuildPackageVDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RebuildPackageVDRequestName = QStringLiteral("RebuildPackageVD");

} // namespace

bool RebuildPackageVDPrivate::checkSerializationContent() const
{
    return !disks.isEmpty() && id >= 0;
}

QString RebuildPackageVDPrivate::toXML() const
{
    // QVariant has no constructor for QList<int>, hence fromValue to wrap the list.
    return renderRequest(RebuildPackageVDRequestName, {{QStringLiteral("Disks"), QVariant::fromValue(disks), QStringLiteral("ID")},
                                       {QStringLiteral("ID"), id}});
}

} // namespace Commands
