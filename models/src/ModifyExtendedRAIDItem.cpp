/*
 * Adds setters to the extended RAID item: a new value is stored in the inherited field and then
 * announced by its signal, while an equal value changes nothing and stays silent.
 */
#include "models/ModifyExtendedRAIDItem.h"

namespace ProxyModels {

ModifyExtendedRAIDItem::ModifyExtendedRAIDItem(QObject* parent) : ExtendedRAIDItem(parent) {}

void ModifyExtendedRAIDItem::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void ModifyExtendedRAIDItem::setDiskList(const QList<int>& disks)
{
    // Order counts in this comparison: replacing {1, 2} with {2, 1} is a change and emits.
    if (m_diskList == disks)
        return;
    m_diskList = disks;
    emit diskListChanged();
}

void ModifyExtendedRAIDItem::setCapacityList(const QList<qreal>& capacities)
{
    // Element-wise ==, under which NaN differs from everything, itself included.
    if (m_capacityList == capacities)
        return;
    m_capacityList = capacities;
    emit capacityListChanged();
}

} // namespace ProxyModels
