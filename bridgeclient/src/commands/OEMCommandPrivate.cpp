/*
 * Checks that an id, a type and a value are set and renders them as an OEMCommand request.
 */
#include "OEMCommandPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString OEMCommandRequestName = QStringLiteral("OEMCommand");

} // namespace

bool OEMCommandPrivate::checkSerializationContent() const
{
    return oemID >= 0 && oemType != -1 && oemValue != -1;
}

QString OEMCommandPrivate::toXML() const
{
    // requestCode runs while the field list is built, before renderRequest is entered, so it also
    // receives the -1 of an unset field.
    return renderRequest(OEMCommandRequestName, {{QStringLiteral("OEMID"), oemID},
                                       {QStringLiteral("OEMType"), requestCode<EnumTypes::OEMType>(oemType)},
                                       {QStringLiteral("OEMValue"), requestCode<EnumTypes::OEMValueType>(oemValue)}});
}

} // namespace Commands
