#pragma once
// Declines a RAID-modification request that the device waits to have confirmed.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class CancelRAIDRequestPrivate;

class CancelRAIDRequest : public AbstractCommand {
    Q_OBJECT

public:
    explicit CancelRAIDRequest(QObject* parent = nullptr);
    ~CancelRAIDRequest() override;
};

} // namespace Commands
