#pragma once
// Has the schedules that are due run.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class CheckSchedulePrivate;

class CheckSchedule : public AbstractCommand {
    Q_OBJECT

public:
    explicit CheckSchedule(QObject* parent = nullptr);
    ~CheckSchedule() override;
};

} // namespace Commands
