/*
 * Defines the binary form of an event: a marker followed by the fields in one fixed order, with no
 * names or tags in between. Writing and reading must therefore change together, or the values
 * after the difference land in the wrong fields.
 */
#include "bridgeclient/records/EventBridgeFields.h"

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/RecordStream.h"

namespace Models {

QString EventBridgeFields::serializationGUIDMarker()
{
    // Written ahead of the fields and asked for again on reading; with a changed text, records
    // already stored would no longer match.
    return QStringLiteral("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");
}

bool EventBridgeFields::serializeFields(QDataStream& stream) const
{
    using namespace RecordStream;
    AbstractBridgeDataPrivate::writeSerializationMarker(serializationGUIDMarker(), stream);
    writeInt32(stream, adapterID);
    stream << adapterSN;
    writeInt32(stream, code);
    writeInt32(stream, deviceID);
    // Enums travel as plain numbers, so renumbering an enumerator changes the meaning of records
    // already written.
    writeInt32(stream, evtClass);
    writeInt32(stream, evtSeverity);
    writeInt32(stream, id);
    stream << packageVDName;
    writeIntList(stream, params);
    writeInt32(stream, raidAfterMigration);
    writeInt32(stream, raidBeforeMigration);
    writeInt32(stream, senseDataLength);
    writeIntList(stream, senseDatas);
    stream << timeStamp;
    return stream.status() != QDataStream::WriteFailed;
}

bool EventBridgeFields::deserializeFields(QDataStream& stream)
{
    using namespace RecordStream;
    // A refused marker ends the call before any field is read.
    if (!AbstractBridgeDataPrivate::acceptSerializationMarker(stream, serializationGUIDMarker(),
                                                              "EventBridgeDataPrivate::deserialize")) {
        return false;
    }
    // Read into a copy so that a corrupt record changes nothing.
    EventBridgeFields read(*this);
    readInt32(stream, read.adapterID);
    stream >> read.adapterSN;
    readInt32(stream, read.code);
    readInt32(stream, read.deviceID);
    readInt32(stream, read.evtClass);
    readInt32(stream, read.evtSeverity);
    readInt32(stream, read.id);
    stream >> read.packageVDName;
    readIntList(stream, read.params);
    readInt32(stream, read.raidAfterMigration);
    readInt32(stream, read.raidBeforeMigration);
    readInt32(stream, read.senseDataLength);
    readIntList(stream, read.senseDatas);
    stream >> read.timeStamp;
    if (stream.status() == QDataStream::ReadCorruptData) {
        return false;
    }
    *this = read;
    return true;
}

} // namespace Models
