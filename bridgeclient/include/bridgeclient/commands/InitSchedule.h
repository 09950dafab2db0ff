#pragma once
// Names the schedule store's database file. The path travels as it stands.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class InitSchedulePrivate;

class InitSchedule : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(QString dbPath READ dbPath WRITE setDBPath NOTIFY dbPathChanged)

public:
    explicit InitSchedule(QObject* parent = nullptr);
    ~InitSchedule() override;

    QString dbPath() const;

    void setDBPath(const QString& dbPath);

signals:
    void dbPathChanged(QString dbPath);

private:
    InitSchedulePrivate* d_func() const;
};

} // namespace Commands
