#pragma once
// Removes a schedule by the index that its schedule record reports.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class RemoveSchedulePrivate;

class RemoveSchedule : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int Index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit RemoveSchedule(QObject* parent = nullptr);
    ~RemoveSchedule() override;

    int index() const;

    void setIndex(int index);

signals:
    void indexChanged(int index);

private:
    RemoveSchedulePrivate* d_func() const;
};

} // namespace Commands
