/*
 * Stores the control type and pdID for PDBGAControl, both -1 until a setter changes them.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class PDBGAControlPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int bgaControl = -1; // EnumTypes::BGAControlType
    int pdID = -1;
};

} // namespace Commands
