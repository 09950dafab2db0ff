/*
 * Takes a disk list and a RAID type as input and offers three sizes that the private object fills
 * in from an answer.
 */
#include "bridgeclient/conditions/GetCreateTarget.h"

#include "GetCreateTargetPrivate.h"

namespace Conditions {

GetCreateTarget::GetCreateTarget(QObject* parent)
    : AbstractCondition(std::make_unique<GetCreateTargetPrivate>(), parent)
{
}

GetCreateTarget::~GetCreateTarget() = default;

GetCreateTargetPrivate* GetCreateTarget::d_func() const
{
    return static_cast<GetCreateTargetPrivate*>(m_private);
}

QList<int> GetCreateTarget::disks() const
{
    return d_func()->disks;
}

EnumTypes::RAIDType GetCreateTarget::RAID() const
{
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

int GetCreateTarget::parityNumber() const
{
    // Derived from the RAID type on each call, so it cannot drift from it.
    return d_func()->parityNumber();
}

qulonglong GetCreateTarget::available() const
{
    // The sizes stay 0 until an answer has been accepted.
    return d_func()->available;
}

qulonglong GetCreateTarget::backup() const
{
    return d_func()->backup;
}

qulonglong GetCreateTarget::unused() const
{
    return d_func()->unused;
}

void GetCreateTarget::setDisks(const QList<int>& disks)
{
    if (d_func()->disks == disks) {
        return;
    }
    d_func()->disks = disks;
    emit disksChanged(disks);
}

void GetCreateTarget::setRAID(EnumTypes::RAIDType raid)
{
    if (d_func()->raid == static_cast<int>(raid)) {
        return;
    }
    d_func()->raid = static_cast<int>(raid);
    emit RAIDChanged(raid);
    // Emitted whenever the RAID type changes, even if both types have the same parity number. It
    // must follow the store, because the number is computed from the stored type.
    emit parityNumberChanged(d_func()->parityNumber());
}

} // namespace Conditions
