#pragma once
// Has the current device's adapters rescanned.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class RescanPrivate;

class Rescan : public AbstractCommand {
    Q_OBJECT

public:
    explicit Rescan(QObject* parent = nullptr);
    ~Rescan() override;
};

} // namespace Commands
