/*
 * Reads an event from XML and passes binary reading and writing on to serializeFields and
 * deserializeFields. The XML route goes through store and names a change signal for each field;
 * the binary route replaces the fields without store.
 */
#include "bridgeclient/records/EventBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"

namespace Models {

EventBridgeDataPrivate::EventBridgeDataPrivate() = default;

EventBridgeDataPrivate::EventBridgeDataPrivate(const EventBridgeDataPrivate& other) = default;

EventBridgeDataPrivate& EventBridgeDataPrivate::operator=(const EventBridgeDataPrivate& other) = default;

EventBridgeDataPrivate::~EventBridgeDataPrivate() = default;

QString EventBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("Event");
}

EventBridgeData* EventBridgeDataPrivate::q_func() const
{
    // A null q_ptr stays null through this cast.
    return static_cast<EventBridgeData*>(q_ptr);
}

bool EventBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // The root tag and the children are looked at only once setContent has accepted the text.
    // Refusals happen before the first store, so a false return leaves the event unchanged.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    using Q = EventBridgeData;
    auto text = [&](const char* tag) { return valueAs<QString>(parser, node, QLatin1String(tag), QString()); };
    auto number = [&](const char* tag, int missing) { return valueAs<int>(parser, node, QLatin1String(tag), missing); };
    // The enum type is deduced from the fallback, so a call must pass an enumerator of the field's
    // own type, not a plain number.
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
    // Some tags differ from the field names: Index feeds id, Name feeds packageVDName and Serial
    // feeds adapterSN.
    store(id, number("Index", -1), &Q::idChanged);
    store(packageVDName, text("Name"), &Q::packageVDNameChanged);
    store(params, numbers("Params", "Param"), &Q::paramsChanged);
    store(raidAfterMigration, codeOf("After", EnumTypes::RAIDType::RAID_Undefined), &Q::RAIDAfterMigrationChanged);
    store(raidBeforeMigration, codeOf("Before", EnumTypes::RAIDType::RAID_Undefined), &Q::RAIDBeforeMigrationChanged);
    // Unlike the IDs, the length falls back to 0, which fits an event without sense data.
    store(senseDataLength, number("SenseDataLength", 0), &Q::senseDataLengthChanged);
    store(senseDatas, numbers("SenseDatas", "SenseData"), &Q::senseDatasChanged);
    store(timeStamp, valueAs<quint64>(parser, node, QStringLiteral("TimeStamp"), 0), &Q::timeStampChanged);
    return true;
}

bool EventBridgeDataPrivate::serialize(QDataStream& stream) const
{
    return serializeFields(stream);
}

bool EventBridgeDataPrivate::deserialize(QDataStream& stream)
{
    return deserializeFields(stream);
}

} // namespace Models
