#pragma once
// Fields of the schedule record, its decoding from the "Schedule" element and its binary form.
// Copyable member by member; the model layer's schedule item derives its private part from it.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/ScheduleBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QString>

namespace Models {

class ScheduleBridgeDataPrivate : public AbstractBridgeDataPrivate {
public:
    ScheduleBridgeDataPrivate();
    ScheduleBridgeDataPrivate(const ScheduleBridgeDataPrivate& other);
    ScheduleBridgeDataPrivate& operator=(const ScheduleBridgeDataPrivate& other);
    ~ScheduleBridgeDataPrivate() override;

    static QString rootTagName();
    static QString serializationGUIDMarker();

    bool parseXMLContent(const QString& xml) override;
    bool serialize(QDataStream& stream) const override;
    bool deserialize(QDataStream& stream) override;

    ScheduleBridgeData* q_func() const;

    /** Stores the value and emits the change signal (when there is a record) if it differs. */
    template <typename T> void store(T& field, const T& value, void (ScheduleBridgeData::*changed)())
    {
        if (field == value) {
            return;
        }
        field = value;
        if (ScheduleBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }

    int adapterID = -1;
    QString adapterSN;
    QString creationDateTimeString;
    int id = -1;
    int packageVDID = -1;
    EnumTypes::RAIDType raid = EnumTypes::RAIDType::RAID_Undefined;
    EnumTypes::ErrorType result = EnumTypes::ErrorType::Error_Undefined;
    EnumTypes::ScheduleType scheduleType = EnumTypes::ScheduleType::Schedule_Undefined;
    QString settingDateString;
    int settingDateSupplement = -1;
    QString settingTimeString;
    EnumTypes::ScheduleStatusType status = EnumTypes::ScheduleStatusType::ScheduleStatus_Undefined;
    EnumTypes::VDBGAType vdBGAType = EnumTypes::VDBGAType::VDBGA_Undefined;
    EnumTypes::VDStatusType vdStatus = EnumTypes::VDStatusType::VDStatus_Undefined;
};

} // namespace Models
