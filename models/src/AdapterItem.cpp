/*
 * Adds to the adapter record a display name, a number that tells apart adapters of the same name,
 * and yes-or-no answers about what the adapter supports. The record itself comes from the base
 * class, and its change signals are relayed here to the values derived from it.
 * AdapterListModelPrivate sets the number, since it depends on the other adapters in the list.
 */
#include "models/AdapterItem.h"

#include "models/AdapterItemPrivate.h"

namespace Models {

void AdapterItemPrivate::init()
{
    AdapterItem* q = q_func();
    QObject::connect(q, &AdapterBridgeData::subDeviceChanged, q, &AdapterItem::descriptionChanged);
    // The shown name is the alias or, without one, the sub-device description, so a change of
    // either source has to announce it.
    QObject::connect(q, &AdapterBridgeData::subDeviceChanged, q, &AdapterItem::subDeviceCurrentNameChanged);
    QObject::connect(q, &AdapterBridgeData::aliasChanged, q, &AdapterItem::subDeviceCurrentNameChanged);
    QObject::connect(q, &AdapterBridgeData::featuresChanged, q, &AdapterItem::helperStatusChanged);
}

AdapterItem::AdapterItem(QObject* parent) : AdapterItem(std::make_unique<AdapterItemPrivate>(), parent) {}

AdapterItem::AdapterItem(std::unique_ptr<AdapterItemPrivate>&& d, QObject* parent)
    : AdapterBridgeData(std::move(d), parent)
{
    // Runs after the base constructor has set the back pointer, which init needs to reach the
    // item's signals.
    d_func()->init();
}

AdapterItem::~AdapterItem() = default;

AdapterItemPrivate* AdapterItem::d_func() const
{
    // Valid because both constructors hand the base an AdapterItemPrivate.
    return static_cast<AdapterItemPrivate*>(m_private);
}

// Copies the private data, while the signal relays are made anew by the constructor, as
// connections do not travel with a copy. The copy gets the same parent as the original; null gives
// null.
AdapterItem* AdapterItem::clone(const AdapterItem* other)
{
    if (!other || !other->d_func()) {
        return nullptr;
    }
    // The copied private part is pointed at the new item by the record's constructor.
    return new AdapterItem(std::make_unique<AdapterItemPrivate>(*other->d_func()), other->parent());
}

AdapterItem::Ptr AdapterItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

QString AdapterItem::subDeviceCurrentName() const
{
    const QString name = alias();
    return name.isEmpty() ? subDeviceDescription() : name;
}

int AdapterItem::subDeviceCurrentNamePostfix() const
{
    return d_func()->subDeviceCurrentNamePostfix;
}

void AdapterItem::setSubDeviceCurrentNamePostfix(int value)
{
    if (d_func()->subDeviceCurrentNamePostfix == value) {
        return;
    }
    d_func()->subDeviceCurrentNamePostfix = value;
    emit subDeviceCurrentNamePostfixChanged();
}

// The support answers below all rest on this list from the record, so an adapter whose record
// names no features supports nothing.
bool AdapterItem::hasFeature(Feature feature) const
{
    return features().contains(feature);
}

bool AdapterItem::supportAlias() const
{
    return hasFeature(FeatureAlias);
}
bool AdapterItem::supportAudibleAlarm() const
{
    return hasFeature(FeatureAudibleAlarm);
}
bool AdapterItem::supportAutoRebuild() const
{
    return hasFeature(FeatureAutoRebuild);
}
bool AdapterItem::supportIdentify() const
{
    return hasFeature(FeatureIdentify);
}
bool AdapterItem::supportLowPowerMode() const
{
    return hasFeature(FeatureLowPowerMode);
}
bool AdapterItem::supportMute() const
{
    return hasFeature(FeatureMute);
}
bool AdapterItem::supportNXPFirmwareUpdate() const
{
    return hasFeature(FeatureNXPFirmwareUpdate);
}
bool AdapterItem::supportPerformanceControl() const
{
    return hasFeature(FeaturePerformanceControl);
}
bool AdapterItem::supportRAIDFirmwareUpdate() const
{
    return hasFeature(FeatureRAIDFirmwareUpdate);
}
bool AdapterItem::supportSMARTStatus() const
{
    return hasFeature(FeatureSMARTStatus);
}
bool AdapterItem::supportUSBConnectionType() const
{
    return hasFeature(FeatureUSBConnectionType);
}
bool AdapterItem::supportEncryption() const
{
    return hasFeature(FeatureEncryption);
}
bool AdapterItem::supportOEMCommandImmediatelyExecuting() const
{
    return hasFeature(FeatureOEMCommandImmediatelyExecuting);
}

} // namespace Models
