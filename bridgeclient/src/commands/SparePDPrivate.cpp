/*
 * Renders a SparePD request that carries one diskID.
 */
#include "SparePDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString SparePDRequestName = QStringLiteral("SparePD");

} // namespace

bool SparePDPrivate::checkSerializationContent() const
{
    // Rejects the unset -1 and accepts disk 0.
    return diskID >= 0;
}

QString SparePDPrivate::toXML() const
{
    return renderRequest(SparePDRequestName, {{QStringLiteral("DiskID"), diskID}});
}

} // namespace Commands
