#pragma once
// Fields of the disk record, its decoding from the "PD" element and its binary form. Copyable
// member by member; the model layer's disk item derives its private part from it.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/PDBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace Models {

class PDBridgeDataPrivate : public AbstractBridgeDataPrivate {
public:
    PDBridgeDataPrivate();
    PDBridgeDataPrivate(const PDBridgeDataPrivate& other);
    PDBridgeDataPrivate& operator=(const PDBridgeDataPrivate& other);
    ~PDBridgeDataPrivate() override;

    static QString rootTagName();
    static QString serializationGUIDMarker();

    bool parseXMLContent(const QString& xml) override;
    bool serialize(QDataStream& stream) const override;
    bool deserialize(QDataStream& stream) override;

    PDBridgeData* q_func() const;

    static constexpr bool Always = true;
    /** Stores the value and emits the change signal (when there is a record) if it differs, or
     *  always; lists compare element by element. */
    template <typename T> void store(T& field, const T& value, void (PDBridgeData::*changed)(), bool always = false)
    {
        if (!always && field == value) {
            return;
        }
        field = value;
        if (PDBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }

    int adapterId = -1;
    int bgaPercentage = 0;
    EnumTypes::BGAStatusType bgaStatus = EnumTypes::BGAStatusType::BGAStatus_Undefined;
    int currentSpeed = 0;
    EnumTypes::DeviceType deviceType = EnumTypes::DeviceType::Device_Undefined;
    QString firmware;
    int id = -1;
    QString model;
    int packageVDID = -1;
    EnumTypes::PDBGAType pdBGA = EnumTypes::PDBGAType::PDBGA_Undefined;
    EnumTypes::PDCacheType pdCache = EnumTypes::PDCacheType::PDCache_Undefined;
    quint32 pdFeature = 0; // bit set of EnumTypes::PDFeatureType
    bool pdSMART = false;
    /** "SMARTStatus": the disk's answer to SMART RETURN STATUS (0x4F within its thresholds); -1
     *  when SMART was not read. Not in the binary form, like the features. */
    int smartStatus = -1;
    EnumTypes::PDStatusType pdStatus = EnumTypes::PDStatusType::PDStatus_Undefined;
    QString serial;
    quint64 size = 0; // bytes
    QStringList smartAttributeNames;
    QList<int> smartCurrentValues;
    QList<int> smartIDs;
    QList<int> smartRAWValues0;
    QList<int> smartRAWValues1;
    QList<int> smartStatusFlags;
    QList<int> smartThresholdValues;
    QList<int> smartWorstValues;
    QList<PDBridgeData::Feature> features;
};

} // namespace Models
