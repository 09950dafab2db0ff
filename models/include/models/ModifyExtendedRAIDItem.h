#pragma once
// A layout a two-bay enclosure's array can be changed into, as the device answers for it: the
// capacities, whether the device accepts the change, and the disks it would use with the bytes
// each would give.

#include "models/ExtendedRAIDItem.h"

#include <QList>

namespace ProxyModels {

class ModifyExtendedRAIDItem : public ExtendedRAIDItem {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QList<int> diskList READ diskList WRITE setDiskList NOTIFY diskListChanged)
    Q_PROPERTY(QList<qreal> capacityList READ capacityList WRITE setCapacityList NOTIFY capacityListChanged)

public:
    explicit ModifyExtendedRAIDItem(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    QList<int> diskList() const { return m_diskList; }
    /** Bytes per disk, in diskList() order. */
    QList<qreal> capacityList() const { return m_capacityList; }

    void setEnabled(bool enabled);
    void setDiskList(const QList<int>& disks);
    /** A NaN element always counts as a change. */
    void setCapacityList(const QList<qreal>& capacities);

signals:
    void enabledChanged();
    void diskListChanged();
    void capacityListChanged();

private:
    bool m_enabled = false;
    QList<int> m_diskList;
    QList<qreal> m_capacityList;
};

} // namespace ProxyModels
