#pragma once
// Fields of the adapter record, its decoding from the "Adapter" element and its binary form.
// Copyable member by member; the model layer's adapter item derives its private part from it.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/AdapterBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QString>

namespace Models {

class AdapterBridgeDataPrivate : public AbstractBridgeDataPrivate {
public:
    AdapterBridgeDataPrivate();
    AdapterBridgeDataPrivate(const AdapterBridgeDataPrivate& other);
    AdapterBridgeDataPrivate& operator=(const AdapterBridgeDataPrivate& other);
    ~AdapterBridgeDataPrivate() override;

    static QString rootTagName();
    static QString serializationGUIDMarker();

    bool parseXMLContent(const QString& xml) override;
    bool serialize(QDataStream& stream) const override;
    bool deserialize(QDataStream& stream) override;

    AdapterBridgeData* q_func() const;

    static constexpr bool Always = true;
    /** Stores the value and emits the change signal (when there is a record) if the value
     *  differs, or always. Lists compare element by element. */
    template <typename T>
    void store(T& field, const T& value, void (AdapterBridgeData::*changed)(), bool always = false)
    {
        if (!always && field == value) {
            return;
        }
        field = value;
        if (AdapterBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }

    EnumTypes::AdapterLinkType adapterLinkType = EnumTypes::AdapterLinkType::AdapterLink_Undefined;
    bool alarmStatus = false;
    bool autoRebuild = false;
    QString bootLoader;
    int device = -1;
    int diskCheckSpeed = 0;
    QString driver;
    QString firmware;
    int id = -1;
    int initSpeed = 0;
    bool lowPowerMode = false;
    int maxParityDisks = 0;
    int maxPD = 0;
    int migrateSpeed = 0;
    QString nxpVersion;
    int portCount = 0;
    int rebuildSpeed = 0;
    QString revision;
    QString serial;
    bool smartPoll = false;
    EnumTypes::SubDeviceType subDevice = EnumTypes::SubDeviceType::SubDevice_Undefined;
    QString subVendor; // decimal text
    // Kept byte for byte between deserialize and serialize; no meaning of its own here.
    quint8 reservedFlag = 0;
    EnumTypes::RAIDTypeList supportRAIDMode;
    EnumTypes::StripeSizeTypeList supportStripeSize;
    int syncSpeed = 0;
    QString vendor; // decimal text
    QString alias;
    bool encrypted = false;
    QList<AdapterBridgeData::Feature> features;
};

} // namespace Models
