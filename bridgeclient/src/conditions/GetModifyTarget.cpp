/*
 * Public face of the modify question: an id and a RAID level go in, and a verdict, three sizes and
 * two lists come out. State is kept in GetModifyTargetPrivate. The signals carry no value, so a
 * listener reads the getter afterwards.
 */
#include "bridgeclient/conditions/GetModifyTarget.h"

#include "GetModifyTargetPrivate.h"

namespace Conditions {

GetModifyTarget::GetModifyTarget(QObject* parent)
    : AbstractCondition(std::make_unique<GetModifyTargetPrivate>(), parent)
{
}

GetModifyTarget::~GetModifyTarget() = default;

GetModifyTargetPrivate* GetModifyTarget::d_func() const
{
    // The constructor creates this private type, which makes the downcast valid.
    return static_cast<GetModifyTargetPrivate*>(m_private);
}

int GetModifyTarget::id() const
{
    return d_func()->id;
}

EnumTypes::RAIDType GetModifyTarget::RAID() const
{
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

bool GetModifyTarget::acceptable() const
{
    return d_func()->acceptable;
}

qulonglong GetModifyTarget::available() const
{
    return d_func()->available;
}

qulonglong GetModifyTarget::backup() const
{
    return d_func()->backup;
}

qulonglong GetModifyTarget::unused() const
{
    return d_func()->unused;
}

QList<int> GetModifyTarget::diskList() const
{
    return d_func()->diskList;
}

QList<quint64> GetModifyTarget::capacityList() const
{
    return d_func()->capacityList;
}

void GetModifyTarget::setID(int id)
{
    // Setting the id already held sends no signal; this includes -1 on a fresh object.
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged();
}

void GetModifyTarget::setRAID(EnumTypes::RAIDType raid)
{
    if (d_func()->raid == static_cast<int>(raid)) {
        return;
    }
    // Stored as an int so that -1 can stand for a level not yet chosen.
    d_func()->raid = static_cast<int>(raid);
    emit RAIDChanged();
}

} // namespace Conditions
