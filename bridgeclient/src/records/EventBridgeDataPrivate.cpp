#include "bridgeclient/records/EventBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"
#include "bridgeclient/records/RecordStream.h"

namespace Models {

EventBridgeDataPrivate::EventBridgeDataPrivate() = default;

EventBridgeDataPrivate::EventBridgeDataPrivate(const EventBridgeDataPrivate& other) = default;

EventBridgeDataPrivate& EventBridgeDataPrivate::operator=(const EventBridgeDataPrivate& other) = default;

EventBridgeDataPrivate::~EventBridgeDataPrivate() = default;

QString EventBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("Event");
}

QString EventBridgeDataPrivate::serializationGUIDMarker()
{
    return QStringLiteral("168B468C-7E91-4B6C-AB2E-4CFCECD164E2");
}

EventBridgeData* EventBridgeDataPrivate::q_func() const
{
    return static_cast<EventBridgeData*>(q_ptr);
}

bool EventBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    using Q = EventBridgeData;
    auto text = [&](const char* tag) { return valueAs<QString>(parser, node, QLatin1String(tag), QString()); };
    auto number = [&](const char* tag, int missing) { return valueAs<int>(parser, node, QLatin1String(tag), missing); };
    auto codeOf = [&](const char* tag, auto missing) { return valueAs(parser, node, QLatin1String(tag), missing); };
    auto numbers = [&](const char* listTag, const char* itemTag) {
        return valueListAs<int>(parser, node, QLatin1String(listTag), QLatin1String(itemTag));
    };

    store(adapterID, number("AdapterID", -1), &Q::adapterIDChanged);
    store(adapterSN, text("Serial"), &Q::adapterSNChanged);
    store(code, number("Code", -1), &Q::codeChanged);
    store(deviceID, number("DeviceID", -1), &Q::deviceIDChanged);
    store(evtClass, codeOf("Class", EnumTypes::EvtClassType::EvtClass_Undefined), &Q::evtClassChanged);
    store(evtSeverity, codeOf("Severity", EnumTypes::EvtSeverityType::EvtSeverity_Undefined), &Q::evtSeverityChanged);
    store(id, number("Index", -1), &Q::idChanged);
    store(packageVDName, text("Name"), &Q::packageVDNameChanged);
    store(params, numbers("Params", "Param"), &Q::paramsChanged);
    store(raidAfterMigration, codeOf("After", EnumTypes::RAIDType::RAID_Undefined), &Q::RAIDAfterMigrationChanged);
    store(raidBeforeMigration, codeOf("Before", EnumTypes::RAIDType::RAID_Undefined), &Q::RAIDBeforeMigrationChanged);
    store(senseDataLength, number("SenseDataLength", 0), &Q::senseDataLengthChanged);
    store(senseDatas, numbers("SenseDatas", "SenseData"), &Q::senseDatasChanged);
    store(timeStamp, valueAs<quint64>(parser, node, QStringLiteral("TimeStamp"), 0), &Q::timeStampChanged);
    return true;
}

bool EventBridgeDataPrivate::serialize(QDataStream& stream) const
{
    using namespace RecordStream;
    writeSerializationMarker(serializationGUIDMarker(), stream);
    writeInt32(stream, adapterID);
    stream << adapterSN;
    writeInt32(stream, code);
    writeInt32(stream, deviceID);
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

bool EventBridgeDataPrivate::deserialize(QDataStream& stream)
{
    using namespace RecordStream;
    if (!acceptSerializationMarker(stream, serializationGUIDMarker(), "EventBridgeDataPrivate::deserialize")) {
        return false;
    }
    // Read into a copy so that a corrupt record changes nothing.
    EventBridgeDataPrivate read(*this);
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
