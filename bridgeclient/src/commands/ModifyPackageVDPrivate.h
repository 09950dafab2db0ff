/*
 * Holds the id and RAID type behind ModifyPackageVD; -1 in either field means not set yet.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class ModifyPackageVDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int id = -1;
    int raid = -1; // EnumTypes::RAIDType
};

} // namespace Commands
