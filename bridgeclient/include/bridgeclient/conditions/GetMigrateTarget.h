#pragma once
// Asks the current device what an existing array would offer after a migration to a RAID level
// over a set of disks: usable capacity, redundancy and unused capacity, all in bytes.

#include "bridgeclient/conditions/AbstractCondition.h"

#include <vocabulary/EnumTypes.h>

#include <QList>

namespace Conditions {

class GetMigrateTargetPrivate;

class GetMigrateTarget : public AbstractCondition {
    Q_OBJECT
    Q_PROPERTY(QList<int> Disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(int ID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType RAID READ RAID WRITE setRAID NOTIFY RAIDChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(qulonglong available READ available NOTIFY availableChanged)
    Q_PROPERTY(qulonglong backup READ backup NOTIFY backupChanged)
    Q_PROPERTY(qulonglong unused READ unused NOTIFY unusedChanged)

public:
    explicit GetMigrateTarget(QObject* parent = nullptr);
    ~GetMigrateTarget() override;

    QList<int> disks() const;
    /** The array to migrate. */
    int id() const;
    EnumTypes::RAIDType RAID() const;
    /** Parity disks of the level; -1 for a level that no array can have. */
    int parityNumber() const;
    /** Usable capacity. */
    qulonglong available() const;
    /** Capacity spent on redundancy (mirror copies or parity). */
    qulonglong backup() const;
    /** What the disks would leave unused. */
    qulonglong unused() const;

    void setDisks(const QList<int>& disks);
    void setID(int id);
    /** Also signals the parity count on every change of level. */
    void setRAID(const EnumTypes::RAIDType& raid);

signals:
    void disksChanged(QList<int> disks);
    void idChanged(int id);
    void RAIDChanged(EnumTypes::RAIDType raid);
    void parityNumberChanged(int parityNumber);
    void availableChanged(qulonglong available);
    void backupChanged(qulonglong backup);
    void unusedChanged(qulonglong unused);

private:
    friend class GetMigrateTargetPrivate;

    GetMigrateTargetPrivate* d_func() const;
};

} // namespace Conditions
