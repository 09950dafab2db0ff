#pragma once
// Asks the current device what a new array of a RAID level over a set of disks would offer: the
// usable capacity, the capacity spent on redundancy (mirror copies or parity) and what the disks
// would leave unused, all in bytes.

#include "bridgeclient/conditions/AbstractCondition.h"

#include <vocabulary/EnumTypes.h>

#include <QList>

namespace Conditions {

class GetCreateTargetPrivate;

class GetCreateTarget : public AbstractCondition {
    Q_OBJECT
    Q_PROPERTY(QList<int> Disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(EnumTypes::RAIDType RAID READ RAID WRITE setRAID NOTIFY RAIDChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(qulonglong available READ available NOTIFY availableChanged)
    Q_PROPERTY(qulonglong backup READ backup NOTIFY backupChanged)
    Q_PROPERTY(qulonglong unused READ unused NOTIFY unusedChanged)

public:
    explicit GetCreateTarget(QObject* parent = nullptr);
    ~GetCreateTarget() override;

    QList<int> disks() const;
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
    /** Also signals the parity count on every change of level. */
    void setRAID(EnumTypes::RAIDType raid);

signals:
    void disksChanged(QList<int> disks);
    void RAIDChanged(EnumTypes::RAIDType raid);
    void parityNumberChanged(int parityNumber);
    void availableChanged(qulonglong available);
    void backupChanged(qulonglong backup);
    void unusedChanged(qulonglong unused);

private:
    friend class GetCreateTargetPrivate;

    GetCreateTargetPrivate* d_func() const;
};

} // namespace Conditions
