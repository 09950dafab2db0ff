/*
 * Keeps the id behind DeletePackageVD.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class DeletePackageVDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    // Negative means unset, so a fresh command is refused.
    int id = -1;
};

} // namespace Commands
