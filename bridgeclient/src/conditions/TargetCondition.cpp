/*
 * Shared public part of the conditions that ask for sizes by disks and RAID level. A concrete
 * condition passes in its own private object, and the accessors here work on the common
 * TargetConditionPrivate fields. Setters compare first and signal on a real change.
 */
#include "bridgeclient/conditions/TargetCondition.h"

#include "TargetConditionPrivate.h"

namespace Conditions {

TargetCondition::TargetCondition(std::unique_ptr<TargetConditionPrivate> d, QObject* parent)
    : AbstractCondition(std::move(d), parent)
{
}

TargetCondition::~TargetCondition() = default;

TargetConditionPrivate* TargetCondition::d_func() const
{
    // Valid because the constructor accepts nothing less derived than TargetConditionPrivate.
    return static_cast<TargetConditionPrivate*>(m_private);
}

QList<int> TargetCondition::disks() const
{
    return d_func()->disks;
}

EnumTypes::RAIDType TargetCondition::RAID() const
{
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

int TargetCondition::parityNumber() const
{
    // Computed from the current level at each call, not stored.
    return d_func()->parityNumber();
}

qulonglong TargetCondition::available() const
{
    return d_func()->available;
}

qulonglong TargetCondition::backup() const
{
    return d_func()->backup;
}

qulonglong TargetCondition::unused() const
{
    return d_func()->unused;
}

void TargetCondition::setDisks(const QList<int>& disks)
{
    // The same disks in another order are a different list and do signal.
    if (d_func()->disks == disks) {
        return;
    }
    d_func()->disks = disks;
    emit disksChanged(disks);
}

void TargetCondition::setRAID(EnumTypes::RAIDType raid)
{
    if (d_func()->raid == static_cast<int>(raid)) {
        return;
    }
    d_func()->raid = static_cast<int>(raid);
    emit RAIDChanged(raid);
    // The parity number has no setter of its own, so listeners learn of it here.
    emit parityNumberChanged(d_func()->parityNumber());
}

} // namespace Conditions
