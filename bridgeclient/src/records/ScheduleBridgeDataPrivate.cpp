/*
 * Holds the fields of one Schedule record, fills them from an XML answer, and writes and reads
 * them as a marked binary record. parseXMLContent passes its values through store together with
 * the signals of the public object, while deserialize works on a copy and assigns it as a whole.
 * serialize and deserialize rely on each other for the field order.
 */
#include "bridgeclient/records/ScheduleBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"
#include "bridgeclient/records/RecordStream.h"

namespace Models {

ScheduleBridgeDataPrivate::ScheduleBridgeDataPrivate() = default;

ScheduleBridgeDataPrivate::ScheduleBridgeDataPrivate(const ScheduleBridgeDataPrivate& other) = default;

ScheduleBridgeDataPrivate& ScheduleBridgeDataPrivate::operator=(const ScheduleBridgeDataPrivate& other) = default;

ScheduleBridgeDataPrivate::~ScheduleBridgeDataPrivate() = default;

QString ScheduleBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("Schedule");
}

// serialize writes this text ahead of the fields and deserialize passes the same text to its
// check, so both take it from here.
QString ScheduleBridgeDataPrivate::serializationGUIDMarker()
{
    return QStringLiteral("BE60EBD0-6379-4F3F-B6A5-4F6899411429");
}

// The cast is unchecked, so q_ptr has to point at a ScheduleBridgeData or be null.
ScheduleBridgeData* ScheduleBridgeDataPrivate::q_func() const
{
    return static_cast<ScheduleBridgeData*>(q_ptr);
}

// An element the answer lacks resets its field: texts become empty, numbers -1, and codes the
// Undefined value of their enum. A field therefore does not keep what an earlier answer gave it.
bool ScheduleBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // Tested before the first store, so a refused answer changes nothing.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    using Q = ScheduleBridgeData;
    auto text = [&](const char* tag) { return valueAs<QString>(parser, node, QLatin1String(tag), QString()); };
    // The fallback -1 keeps an absent ID apart from an ID of 0.
    auto number = [&](const char* tag) { return valueAs<int>(parser, node, QLatin1String(tag), -1); };
    // The enum to read is deduced from the fallback, which must therefore have the field's own
    // type.
    auto codeOf = [&](const char* tag, auto missing) { return valueAs(parser, node, QLatin1String(tag), missing); };

    store(adapterID, number("AdapterID"), &Q::adapterIDChanged);
    store(adapterSN, text("AdapterSN"), &Q::adapterSNChanged);
    store(creationDateTimeString, text("StartTime"), &Q::creationDateTimeStringChanged);
    store(id, number("Index"), &Q::idChanged);
    store(packageVDID, number("PackageVDID"), &Q::packageVDIDChanged);
    store(raid, codeOf("RAID", EnumTypes::RAIDType::RAID_Undefined), &Q::raidChanged);
    store(result, codeOf("Result", EnumTypes::ErrorType::Error_Undefined), &Q::resultChanged);
    store(scheduleType, codeOf("ScheduleType", EnumTypes::ScheduleType::Schedule_Undefined), &Q::scheduleTypeChanged);
    store(settingDateString, text("SettingDate"), &Q::settingDateStringChanged);
    store(settingDateSupplement, number("SettingDateSupplement"), &Q::settingDateSupplementChanged);
    store(settingTimeString, text("SettingTime"), &Q::settingTimeStringChanged);
    store(status, codeOf("Status", EnumTypes::ScheduleStatusType::ScheduleStatus_Undefined), &Q::statusChanged);
    store(vdBGAType, codeOf("VDBGAType", EnumTypes::VDBGAType::VDBGA_Undefined), &Q::vdBGATypeChanged);
    store(vdStatus, codeOf("VDStatus", EnumTypes::VDStatusType::VDStatus_Undefined), &Q::vdStatusChanged);
    return true;
}

// The stream holds values without names, so the order is the format. A field added, removed or
// moved here needs the same change in deserialize.
bool ScheduleBridgeDataPrivate::serialize(QDataStream& stream) const
{
    using namespace RecordStream;
    writeSerializationMarker(serializationGUIDMarker(), stream);
    writeInt32(stream, adapterID);
    stream << adapterSN << creationDateTimeString;
    writeInt32(stream, id);
    writeInt32(stream, packageVDID);
    writeInt32(stream, raid);
    writeInt32(stream, result);
    writeInt32(stream, scheduleType);
    stream << settingDateString;
    writeInt32(stream, settingDateSupplement);
    stream << settingTimeString;
    writeInt32(stream, status);
    writeInt32(stream, vdBGAType);
    writeInt32(stream, vdStatus);
    // QDataStream keeps its first error status until it is reset, so one test at the end covers
    // the writes above.
    return stream.status() != QDataStream::WriteFailed;
}

bool ScheduleBridgeDataPrivate::deserialize(QDataStream& stream)
{
    using namespace RecordStream;
    // Leaves before a field is read, so a stream with the wrong marker does not alter this record.
    if (!acceptSerializationMarker(stream, serializationGUIDMarker(), "ScheduleBridgeDataPrivate::deserialize")) {
        return false;
    }
    // Read into a copy so that a corrupt record changes nothing.
    ScheduleBridgeDataPrivate read(*this);
    readInt32(stream, read.adapterID);
    stream >> read.adapterSN >> read.creationDateTimeString;
    readInt32(stream, read.id);
    readInt32(stream, read.packageVDID);
    readInt32(stream, read.raid);
    readInt32(stream, read.result);
    readInt32(stream, read.scheduleType);
    stream >> read.settingDateString;
    readInt32(stream, read.settingDateSupplement);
    stream >> read.settingTimeString;
    readInt32(stream, read.status);
    readInt32(stream, read.vdBGAType);
    readInt32(stream, read.vdStatus);
    if (stream.status() == QDataStream::ReadCorruptData) {
        return false;
    }
    *this = read;
    return true;
}

} // namespace Models
