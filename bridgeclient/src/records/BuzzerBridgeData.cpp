/*
 * Publishes an adapter ID and a ring flag as a QObject with change signals. Both values live in
 * the private object given to the base class: getters read them there, and setters go through its
 * store with the matching signal.
 */
#include "bridgeclient/records/BuzzerBridgeData.h"

#include "bridgeclient/records/BuzzerBridgeDataPrivate.h"

namespace Models {

BuzzerBridgeData::BuzzerBridgeData(QObject* parent)
    : BuzzerBridgeData(std::make_unique<BuzzerBridgeDataPrivate>(), parent)
{
}

BuzzerBridgeData::BuzzerBridgeData(std::unique_ptr<BuzzerBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

BuzzerBridgeData::~BuzzerBridgeData() = default;

QString BuzzerBridgeData::rootTagName()
{
    return BuzzerBridgeDataPrivate::rootTagName();
}

BuzzerBridgeDataPrivate* BuzzerBridgeData::d_func() const
{
    // The unchecked cast holds because the constructors create or accept only this private type.
    return static_cast<BuzzerBridgeDataPrivate*>(m_private);
}

int BuzzerBridgeData::adapterID() const
{
    return d_func()->adapterID;
}
bool BuzzerBridgeData::ringStatus() const
{
    return d_func()->ringStatus;
}

void BuzzerBridgeData::setAdapterID(int value)
{
    d_func()->store(d_func()->adapterID, value, &BuzzerBridgeData::adapterIDChanged);
}

void BuzzerBridgeData::setRingStatus(bool value)
{
    d_func()->store(d_func()->ringStatus, value, &BuzzerBridgeData::ringStatusChanged, BuzzerBridgeDataPrivate::Always);
}

} // namespace Models
