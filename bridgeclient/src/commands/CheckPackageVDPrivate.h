/*
 * Keeps the values behind CheckPackageVD; both start unset.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class CheckPackageVDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    // Held as int so that -1 can mean no choice yet.
    int checkType = -1; // EnumTypes::CheckType
    int id = -1;
};

} // namespace Commands
