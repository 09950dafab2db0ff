#pragma once
// Fields of the array record, its decoding from the "PackageVD" element and its binary form.
// Copyable member by member; the model layer's array item derives its private part from it.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/PackageVDBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QString>

namespace Models {

class PackageVDBridgeDataPrivate : public AbstractBridgeDataPrivate {
public:
    PackageVDBridgeDataPrivate();
    PackageVDBridgeDataPrivate(const PackageVDBridgeDataPrivate& other);
    PackageVDBridgeDataPrivate& operator=(const PackageVDBridgeDataPrivate& other);
    ~PackageVDBridgeDataPrivate() override;

    static QString rootTagName();
    static QString serializationGUIDMarker();

    bool parseXMLContent(const QString& xml) override;
    bool serialize(QDataStream& stream) const override;
    bool deserialize(QDataStream& stream) override;

    PackageVDBridgeData* q_func() const;

    /** The status as the record shows it: see PackageVDBridgeData::vdStatus(). */
    EnumTypes::VDStatusType shownVDStatus() const;
    /** Stores the level, signalling the shown status too when the level changes it. */
    void storeRAID(EnumTypes::RAIDType value);

    /** Stores the value and emits the change signal (when there is a record) if it differs;
     *  lists compare element by element. */
    template <typename T> void store(T& field, const T& value, void (PackageVDBridgeData::*changed)())
    {
        if (field == value) {
            return;
        }
        field = value;
        if (PackageVDBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }

    quint64 available = 0; // bytes
    int bgaPercentage = 0;
    EnumTypes::BGAStatusType bgaStatus = EnumTypes::BGAStatusType::BGAStatus_Undefined;
    int diskBlock = -1;
    QList<int> disks;
    int id = -1;
    QString name;
    EnumTypes::PDCacheType pdCache = EnumTypes::PDCacheType::PDCache_Undefined;
    int pdCount = 0;
    EnumTypes::RAIDType raid = EnumTypes::RAIDType::RAID_Undefined;
    quint64 size = 0; // bytes
    QList<int> spareDisks;
    EnumTypes::StripeSizeType stripeSize = EnumTypes::StripeSizeType::StripeSize_Undefined;
    QList<int> targetDisks;
    EnumTypes::RAIDType targetRaid = EnumTypes::RAIDType::RAID_Undefined;
    quint64 targetSize = 0; // bytes
    quint64 used = 0;       // bytes
    EnumTypes::VDBGAType vdBGA = EnumTypes::VDBGAType::VDBGA_Undefined;
    EnumTypes::VDCacheType vdCache = EnumTypes::VDCacheType::VDCache_Undefined;
    EnumTypes::VDStatusType vdStatus = EnumTypes::VDStatusType::VDStatus_Undefined; // as the device sent it
    bool encrypted = false;
    QString usbBridgeSerial; // "PlatformSpecific/USBBridgeSerial"
    QList<PackageVDBridgeData::Feature> features;
};

} // namespace Models
