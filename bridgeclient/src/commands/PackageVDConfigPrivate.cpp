/*
 * Requires an id, a name and both cache types, then renders them as a PackageVDConfig request.
 */
#include "PackageVDConfigPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString PackageVDConfigRequestName = QStringLiteral("PackageVDConfig");

} // namespace

bool PackageVDConfigPrivate::checkSerializationContent() const
{
    // No field is optional: a caller changing just the name must still supply both cache types, or
    // the content counts as incomplete.
    return id >= 0 && !name.isEmpty() && pdCache != -1 && vdCache != -1;
}

QString PackageVDConfigPrivate::toXML() const
{
    return renderRequest(PackageVDConfigRequestName, {{QStringLiteral("ID"), id},
                                       {QStringLiteral("Name"), name},
                                       {QStringLiteral("PDCache"), requestCode<EnumTypes::PDCacheType>(pdCache)},
                                       {QStringLiteral("VDCache"), requestCode<EnumTypes::VDCacheType>(vdCache)}});
}

} // namespace Commands
