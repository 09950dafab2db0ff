/*
 * Checks a diskID and a packageVDID and renders them as a PackageVDDSpare request.
 */
#include "PackageVDDSparePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString PackageVDDSpareRequestName = QStringLiteral("PackageVDDSpare");

} // namespace

bool PackageVDDSparePrivate::checkSerializationContent() const
{
    // Both ids start out unset and are tested independently; 0 is valid for either.
    return diskID >= 0 && packageVDID >= 0;
}

QString PackageVDDSparePrivate::toXML() const
{
    return renderRequest(PackageVDDSpareRequestName,
                         {{QStringLiteral("DiskID"), diskID}, {QStringLiteral("PackageVDID"), packageVDID}});
}

} // namespace Commands
