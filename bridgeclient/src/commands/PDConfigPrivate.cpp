/*
 * Tests that an id and a cache type are set and renders them as a PDConfig request.
 */
#include "PDConfigPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString PDConfigRequestName = QStringLiteral("PDConfig");

} // namespace

bool PDConfigPrivate::checkSerializationContent() const
{
    // Id 0 is accepted; -1 is the unset value of both fields.
    return id >= 0 && pdCache != -1;
}

QString PDConfigPrivate::toXML() const
{
    return renderRequest(PDConfigRequestName, {{QStringLiteral("ID"), id},
                                       {QStringLiteral("PDCache"), requestCode<EnumTypes::PDCacheType>(pdCache)}});
}

} // namespace Commands
