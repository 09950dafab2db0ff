/*
 * Holds the index for RemoveSchedule; it stays -1 until set.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class RemoveSchedulePrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int index = -1;
};

} // namespace Commands
