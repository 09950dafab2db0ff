/*
 * Stores the control type and packageVDID for PackageVDBGAControl, with -1 as the unset value of
 * both.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class PackageVDBGAControlPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int bgaControl = -1; // EnumTypes::BGAControlType
    int packageVDID = -1;
};

} // namespace Commands
