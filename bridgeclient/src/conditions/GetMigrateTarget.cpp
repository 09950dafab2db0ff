/*
 * Public face of the migration question: callers set the disks, the id and the RAID level, and
 * read back three byte sizes. The values live in GetMigrateTargetPrivate, which the constructor
 * creates and d_func reaches. Setters signal when a value really changes; the sizes have no setter
 * here, since parseAnswer fills them.
 */
#include "bridgeclient/conditions/GetMigrateTarget.h"

#include "GetMigrateTargetPrivate.h"

namespace Conditions {

GetMigrateTarget::GetMigrateTarget(QObject* parent)
    : AbstractCondition(std::make_unique<GetMigrateTargetPrivate>(), parent)
{
}

GetMigrateTarget::~GetMigrateTarget() = default;

GetMigrateTargetPrivate* GetMigrateTarget::d_func() const
{
    // The cast holds because the constructor creates exactly this private type.
    return static_cast<GetMigrateTargetPrivate*>(m_private);
}

QList<int> GetMigrateTarget::disks() const
{
    return d_func()->disks;
}

int GetMigrateTarget::id() const
{
    return d_func()->id;
}

EnumTypes::RAIDType GetMigrateTarget::RAID() const
{
    // Before a level is set, this is the number -1 cast to the enum.
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

int GetMigrateTarget::parityNumber() const
{
    return d_func()->parityNumber();
}

qulonglong GetMigrateTarget::available() const
{
    return d_func()->available;
}

qulonglong GetMigrateTarget::backup() const
{
    return d_func()->backup;
}

qulonglong GetMigrateTarget::unused() const
{
    return d_func()->unused;
}

void GetMigrateTarget::setDisks(const QList<int>& disks)
{
    // List comparison respects order, so {1, 2} replaced by {2, 1} counts as a change.
    if (d_func()->disks == disks) {
        return;
    }
    d_func()->disks = disks;
    emit disksChanged(disks);
}

void GetMigrateTarget::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

void GetMigrateTarget::setRAID(const EnumTypes::RAIDType& raid)
{
    if (d_func()->raid == static_cast<int>(raid)) {
        return;
    }
    d_func()->raid = static_cast<int>(raid);
    emit RAIDChanged(raid);
    // Parity follows from the level, so it is signalled here too, even when both levels give the
    // same number.
    emit parityNumberChanged(d_func()->parityNumber());
}

} // namespace Conditions
