/*
 * Public QObject side of one UpdateProcess record, made of a percentage and a last return code.
 * Both values live in the private object: getters read them through d_func, and setters pass the
 * field with its signal to store.
 */
#include "bridgeclient/records/UpdateProcessBridgeData.h"

#include "bridgeclient/records/UpdateProcessBridgeDataPrivate.h"

namespace Models {

UpdateProcessBridgeData::UpdateProcessBridgeData(QObject* parent)
    : UpdateProcessBridgeData(std::make_unique<UpdateProcessBridgeDataPrivate>(), parent)
{
}

UpdateProcessBridgeData::UpdateProcessBridgeData(std::unique_ptr<UpdateProcessBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

UpdateProcessBridgeData::~UpdateProcessBridgeData() = default;

QString UpdateProcessBridgeData::rootTagName()
{
    return UpdateProcessBridgeDataPrivate::rootTagName();
}

// Relies on the constructors accepting an UpdateProcessBridgeDataPrivate, as the cast does not
// check the type. Getters and setters both go through here.
UpdateProcessBridgeDataPrivate* UpdateProcessBridgeData::d_func() const
{
    return static_cast<UpdateProcessBridgeDataPrivate*>(m_private);
}

int UpdateProcessBridgeData::percentage() const
{
    return d_func()->percentage;
}
EnumTypes::ErrorType UpdateProcessBridgeData::lastRet() const
{
    return d_func()->lastRet;
}

void UpdateProcessBridgeData::setPercentage(int value)
{
    d_func()->store(d_func()->percentage, value, &UpdateProcessBridgeData::percentageChanged);
}

void UpdateProcessBridgeData::setLastRet(EnumTypes::ErrorType value)
{
    d_func()->store(d_func()->lastRet, value, &UpdateProcessBridgeData::lastRetChanged);
}

} // namespace Models
