/*
 * Validates a control type and a packageVDID and renders them as a PackageVDBGAControl request.
 */
#include "PackageVDBGAControlPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString PackageVDBGAControlRequestName = QStringLiteral("PackageVDBGAControl");

} // namespace

bool PackageVDBGAControlPrivate::checkSerializationContent() const
{
    // Both values must be set: a control type alone, with packageVDID still -1, is incomplete.
    return bgaControl != -1 && packageVDID >= 0;
}

QString PackageVDBGAControlPrivate::toXML() const
{
    return renderRequest(PackageVDBGAControlRequestName,
                         {{QStringLiteral("BGAControl"), requestCode<EnumTypes::BGAControlType>(bgaControl)},
                          {QStringLiteral("PackageVDID"), packageVDID}});
}

} // namespace Commands
