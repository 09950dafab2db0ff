/*
 * Validates a control type and a pdID and renders them as a PDBGAControl request.
 */
#include "PDBGAControlPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString PDBGAControlRequestName = QStringLiteral("PDBGAControl");

} // namespace

bool PDBGAControlPrivate::checkSerializationContent() const
{
    // The control type is compared with its -1 default alone, while pdID must be 0 or more.
    return bgaControl != -1 && pdID >= 0;
}

QString PDBGAControlPrivate::toXML() const
{
    return renderRequest(PDBGAControlRequestName,
                         {{QStringLiteral("BGAControl"), requestCode<EnumTypes::BGAControlType>(bgaControl)},
                          {QStringLiteral("PDID"), pdID}});
}

} // namespace Commands
