/*
 * Renders a SetPDFree request that carries one id.
 */
#include "SetPDFreePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString SetPDFreeRequestName = QStringLiteral("SetPDFree");

} // namespace

bool SetPDFreePrivate::checkSerializationContent() const
{
    // Rejects the unset -1 and accepts id 0.
    return id >= 0;
}

QString SetPDFreePrivate::toXML() const
{
    return renderRequest(SetPDFreeRequestName, {{QStringLiteral("ID"), id}});
}

} // namespace Commands
