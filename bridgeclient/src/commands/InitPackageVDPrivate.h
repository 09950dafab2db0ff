/*
 * Keeps the values behind InitPackageVD; both start unset.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class InitPackageVDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int id = -1;
    // Held as int so that -1 can mean no choice yet.
    int initType = -1; // EnumTypes::InitType
};

} // namespace Commands
