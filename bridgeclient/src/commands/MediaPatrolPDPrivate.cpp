/*
 * Renders the MediaPatrolPD request, with the id as its only field.
 */
#include "MediaPatrolPDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString MediaPatrolPDRequestName = QStringLiteral("MediaPatrolPD");

} // namespace

bool MediaPatrolPDPrivate::checkSerializationContent() const
{
    // Accepts 0 and refuses any negative id.
    return id >= 0;
}

QString MediaPatrolPDPrivate::toXML() const
{
    return renderRequest(MediaPatrolPDRequestName, {{QStringLiteral("ID"), id}});
}

} // namespace Commands
