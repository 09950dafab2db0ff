#pragma once
// Asks the device to restore its RAID configuration.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class RestoreRAIDPrivate;

class RestoreRAID : public AbstractCommand {
    Q_OBJECT

public:
    explicit RestoreRAID(QObject* parent = nullptr);
    ~RestoreRAID() override;
};

} // namespace Commands
