/*
 * Keeps the values behind AdapterConfig next to the check and the rendering that use them.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class AdapterConfigPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    // For the speeds, -1 means not set yet and fails the check.
    int syncSpeed = -1;
    int initSpeed = -1;
    int rebuildSpeed = -1;
    int migrateSpeed = -1;
    int diskCheckSpeed = -1;
    bool autoRebuild = false;
    bool smartPoll = false;
    bool alarmOn = false;
    QString alias;
    QString serialNo;
};

} // namespace Commands
