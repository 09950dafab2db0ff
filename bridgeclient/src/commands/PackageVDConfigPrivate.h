/*
 * Holds the values behind PackageVDConfig; an empty name or a -1 in the other fields means unset.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class PackageVDConfigPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int id = -1;
    QString name;
    int pdCache = -1; // EnumTypes::PDCacheType
    int vdCache = -1; // EnumTypes::VDCacheType
};

} // namespace Commands
