/*
 * Renders the CheckPackageVD request once both the id and the check type have been set.
 */
#include "CheckPackageVDPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString CheckPackageVDRequestName = QStringLiteral("CheckPackageVD");

} // namespace

bool CheckPackageVDPrivate::checkSerializationContent() const
{
    // Id 0 is accepted; -1 in either field means it was not set and leads to a refusal.
    return id >= 0 && checkType != -1;
}

QString CheckPackageVDPrivate::toXML() const
{
    return renderRequest(CheckPackageVDRequestName, {{QStringLiteral("CheckType"), requestCode<EnumTypes::CheckType>(checkType)},
                                       {QStringLiteral("ID"), id}});
}

} // namespace Commands
