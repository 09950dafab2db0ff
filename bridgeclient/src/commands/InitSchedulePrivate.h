/*
 * Keeps the path behind InitSchedule.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class InitSchedulePrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    // Starts empty, which the check treats as unset.
    QString dbPath;
};

} // namespace Commands
