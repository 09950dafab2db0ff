#include "SparePDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("SparePD");

} // namespace

bool SparePDPrivate::checkSerializationContent() const
{
    return diskID >= 0;
}

QString SparePDPrivate::toXML() const
{
    return renderRequest(RequestName, {{QStringLiteral("DiskID"), diskID}});
}

} // namespace Commands
