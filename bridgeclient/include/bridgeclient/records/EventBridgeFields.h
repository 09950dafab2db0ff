#pragma once
// The fields of one event as plain values, without an object around them, and their binary form
// (marker, version and the fourteen fields ending with the time stamp). The event record keeps its
// fields here; the model layer's event log keeps one of these per stored event.

#include <vocabulary/EnumTypes.h>

#include <QDataStream>
#include <QList>
#include <QString>

namespace Models {

struct EventBridgeFields {
    int adapterID = -1;
    int code = -1;
    int deviceID = -1;
    EnumTypes::EvtClassType evtClass = EnumTypes::EvtClassType::EvtClass_Undefined;
    EnumTypes::EvtSeverityType evtSeverity = EnumTypes::EvtSeverityType::EvtSeverity_Undefined;
    int id = -1;
    EnumTypes::RAIDType raidAfterMigration = EnumTypes::RAIDType::RAID_Undefined;
    EnumTypes::RAIDType raidBeforeMigration = EnumTypes::RAIDType::RAID_Undefined;
    int senseDataLength = 0;
    QString adapterSN;
    QString packageVDName;
    QList<int> params;
    QList<int> senseDatas;
    quint64 timeStamp = 0; // seconds since 1970-01-01

    static QString serializationGUIDMarker();

    /** Marker, version 1 and the fields; false when the stream failed to write. */
    bool serializeFields(QDataStream& stream) const;
    /** The inverse. False, with ReadCorruptData, for another marker or version; false too when a
     *  field reads corrupt, and then nothing changes. A stream that ends inside the fields keeps
     *  ReadPastEnd and gives true with the fields read so far. */
    bool deserializeFields(QDataStream& stream);
};

} // namespace Models
