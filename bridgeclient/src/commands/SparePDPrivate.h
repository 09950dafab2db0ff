/*
 * Holds the diskID for SparePD, which is -1 until one is set.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class SparePDPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int diskID = -1;
};

} // namespace Commands
