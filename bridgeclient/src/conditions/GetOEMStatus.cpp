/*
 * Public face of the OEM status question: the caller sets a type and a value, and the answer
 * arrives as oemID. The fields sit as ints in GetOEMStatusPrivate and are cast to enums at this
 * boundary. There is no setter for oemID here, because parseAnswer supplies it.
 */
#include "bridgeclient/conditions/GetOEMStatus.h"

#include "GetOEMStatusPrivate.h"

namespace Conditions {

GetOEMStatus::GetOEMStatus(QObject* parent) : AbstractCondition(std::make_unique<GetOEMStatusPrivate>(), parent) {}

GetOEMStatus::~GetOEMStatus() = default;

GetOEMStatusPrivate* GetOEMStatus::d_func() const
{
    return static_cast<GetOEMStatusPrivate*>(m_private);
}

EnumTypes::OEMType GetOEMStatus::oemType() const
{
    // Yields the enum cast of -1 while no type is set.
    return static_cast<EnumTypes::OEMType>(d_func()->oemType);
}

EnumTypes::OEMValueType GetOEMStatus::oemValue() const
{
    return static_cast<EnumTypes::OEMValueType>(d_func()->oemValue);
}

int GetOEMStatus::oemID() const
{
    return d_func()->oemID;
}

void GetOEMStatus::setOEMType(const EnumTypes::OEMType& oemType)
{
    // Repeating the current type sends no signal.
    if (d_func()->oemType == static_cast<int>(oemType)) {
        return;
    }
    d_func()->oemType = static_cast<int>(oemType);
    emit oemTypeChanged();
}

void GetOEMStatus::setOEMValue(const EnumTypes::OEMValueType& oemValue)
{
    if (d_func()->oemValue == static_cast<int>(oemValue)) {
        return;
    }
    d_func()->oemValue = static_cast<int>(oemValue);
    emit oemValueChanged();
}

} // namespace Conditions
