#include "SetPDFreePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("SetPDFree");

} // namespace

bool SetPDFreePrivate::checkSerializationContent() const
{
    return id >= 0;
}

QString SetPDFreePrivate::toXML() const
{
    return renderRequest(RequestName, {{QStringLiteral("ID"), id}});
}

} // namespace Commands
