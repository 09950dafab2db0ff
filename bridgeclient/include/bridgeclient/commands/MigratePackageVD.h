#pragma once
// Migrates an array to another RAID level over a set of disks: every disk of the migrated array,
// in the caller's order, which the request keeps.

#include "bridgeclient/commands/AbstractCommand.h"

#include <QList>

namespace Commands {

class MigratePackageVDPrivate;

class MigratePackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)

public:
    explicit MigratePackageVD(QObject* parent = nullptr);
    ~MigratePackageVD() override;

    QList<int> disks() const;
    int id() const;
    /** Parity disks of the target level; -1 for a level that no array can have. */
    int parityNumber() const;
    EnumTypes::RAIDType raid() const;

    void setDisks(const QList<int>& disks);
    void setID(int id);
    /** Also signals the parity count on every change of level. */
    void setRaid(EnumTypes::RAIDType raid);

signals:
    void disksChanged(QList<int> v);
    void idChanged(int id);
    void parityNumberChanged(int parityNumber);
    void raidChanged(EnumTypes::RAIDType raid);

private:
    MigratePackageVDPrivate* d_func() const;
};

} // namespace Commands
