#include "PackageVDDSparePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("PackageVDDSpare");

} // namespace

bool PackageVDDSparePrivate::checkSerializationContent() const
{
    return diskID >= 0 && packageVDID >= 0;
}

QString PackageVDDSparePrivate::toXML() const
{
    return renderRequest(RequestName,
                         {{QStringLiteral("DiskID"), diskID}, {QStringLiteral("PackageVDID"), packageVDID}});
}

} // namespace Commands
