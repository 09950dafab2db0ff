/*
 * Holds the id and cache type for PDConfig, with -1 marking a value not yet set.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class PDConfigPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int id = -1;
    int pdCache = -1; // EnumTypes::PDCacheType
};

} // namespace Commands
