/*
 * Carries the three values behind OEMCommand, with the enums kept as int so that -1 can stand for
 * unset.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class OEMCommandPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int oemID = -1;
    int oemType = -1;  // EnumTypes::OEMType
    int oemValue = -1; // EnumTypes::OEMValueType
};

} // namespace Commands
