/*
 * Holds the id and disk list for RebuildPackageVD, unset while -1 and empty.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

#include <QList>
namespace Commands {

class RebuildPackageVDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int id = -1;
    QList<int> disks;
};

} // namespace Commands
