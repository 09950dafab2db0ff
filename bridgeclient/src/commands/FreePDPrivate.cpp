/*
 * Renders the FreePD request, with the disk id as its only field.
 */
#include "FreePDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString FreePDRequestName = QStringLiteral("FreePD");

} // namespace

bool FreePDPrivate::checkSerializationContent() const
{
    // Disk 0 is valid; negative ids are refused.
    return diskID >= 0;
}

QString FreePDPrivate::toXML() const
{
    return renderRequest(FreePDRequestName, {{QStringLiteral("DiskID"), diskID}});
}

} // namespace Commands
