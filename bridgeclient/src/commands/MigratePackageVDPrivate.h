/*
 * Keeps the id, RAID type and disk list of a request, using -1 and an empty list as the unset
 * state.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

#include <QList>
namespace Commands {

class MigratePackageVDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int parityNumber() const;

    int id = -1;
    int raid = -1; // EnumTypes::RAIDType
    QList<int> disks;
};

} // namespace Commands
