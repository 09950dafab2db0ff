/*
 * Renders the InitPackageVD request once both the id and the init type have been set.
 */
#include "InitPackageVDPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString InitPackageVDRequestName = QStringLiteral("InitPackageVD");

} // namespace

bool InitPackageVDPrivate::checkSerializationContent() const
{
    // Unlike CreatePackageVD, there is no default init type, so leaving it out causes a refusal.
    return id >= 0 && initType != -1;
}

QString InitPackageVDPrivate::toXML() const
{
    return renderRequest(InitPackageVDRequestName, {{QStringLiteral("ID"), id},
                                       {QStringLiteral("InitType"), requestCode<EnumTypes::InitType>(initType)}});
}

} // namespace Commands
