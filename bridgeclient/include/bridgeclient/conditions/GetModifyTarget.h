#pragma once
// Asks a device whose arrays change level in place (the enclosures that the program drives
// itself) whether an array can become another RAID level, and what it would then offer: the
// capacities in bytes and, per disk of the device, its capacity. A controller device does not
// know the question: its answer fails to decode.

#include "bridgeclient/conditions/AbstractCondition.h"

#include <vocabulary/EnumTypes.h>

#include <QList>

namespace Conditions {

class GetModifyTargetPrivate;

class GetModifyTarget : public AbstractCondition {
    Q_OBJECT
    Q_PROPERTY(int ID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType RAID READ RAID WRITE setRAID NOTIFY RAIDChanged)
    Q_PROPERTY(bool acceptable READ acceptable NOTIFY acceptableChanged)
    Q_PROPERTY(qulonglong available READ available NOTIFY availableChanged)
    Q_PROPERTY(qulonglong backup READ backup NOTIFY backupChanged)
    Q_PROPERTY(qulonglong unused READ unused NOTIFY unusedChanged)
    Q_PROPERTY(QList<int> diskList READ diskList NOTIFY diskListChanged)
    Q_PROPERTY(QList<quint64> capacityList READ capacityList NOTIFY capacityListChanged)

public:
    explicit GetModifyTarget(QObject* parent = nullptr);
    ~GetModifyTarget() override;

    /** The array to change. */
    int id() const;
    EnumTypes::RAIDType RAID() const;
    /** Whether the device accepts the change. */
    bool acceptable() const;
    qulonglong available() const;
    qulonglong backup() const;
    qulonglong unused() const;
    /** The device's disks. */
    QList<int> diskList() const;
    /** The capacity of each disk of diskList(), in bytes; nothing makes the lengths agree. */
    QList<quint64> capacityList() const;

    void setID(int id);
    /** The level is not checked: the device judges it. */
    void setRAID(EnumTypes::RAIDType raid);

signals:
    void idChanged();
    void RAIDChanged();
    void availableChanged();
    void backupChanged();
    void unusedChanged();
    void acceptableChanged();
    void diskListChanged();
    void capacityListChanged();

private:
    friend class GetModifyTargetPrivate;

    GetModifyTargetPrivate* d_func() const;
};

} // namespace Conditions
