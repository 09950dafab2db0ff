/*
 * Holds a drive's fields and moves them in from XML and in and out of a binary stream. Parsing
 * hands nearly all values to store with their change signals, then rebuilds the feature list from
 * a fixed table. The binary form is a marker plus values in a fixed order without names, so
 * serialize and deserialize must stay in step line for line. Both reading routes check the kind of
 * input before they change the object: the XML route by root tag, the binary route by marker.
 */
#include "bridgeclient/records/PDBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"
#include "bridgeclient/records/RecordStream.h"

#include <array>
#include <utility>

namespace Models {

namespace {

using PDFeature = PDBridgeData::Feature;

// Element that announces each feature; decoding walks it in feature order.
const std::array<std::pair<PDFeature, const char*>, 7>& pdFeatureElements()
{
    // Built once on the first call and shared afterwards. The size 7 must match the rows: an extra
    // row does not compile, while a missing row would leave a last pair with a null tag.
    static const std::array<std::pair<PDFeature, const char*>, 7> table{{
        {PDBridgeData::FeatureBGAControl, "SupportBGAControl"},
        {PDBridgeData::FeatureBGAPercentage, "SupportBGAPercentage"},
        {PDBridgeData::FeatureMediaPatrol, "SupportMediaPatrol"},
        {PDBridgeData::FeatureMigration, "SupportMigration"},
        {PDBridgeData::FeaturePerformanceControl, "SupportPerformanceControl"},
        {PDBridgeData::FeatureSMARTStatus, "SupportSMARTStatus"},
        {PDBridgeData::FeatureSpare, "SupportSpare"},
    }};
    return table;
}

} // namespace

PDBridgeDataPrivate::PDBridgeDataPrivate() = default;

PDBridgeDataPrivate::PDBridgeDataPrivate(const PDBridgeDataPrivate& other) = default;

PDBridgeDataPrivate& PDBridgeDataPrivate::operator=(const PDBridgeDataPrivate& other) = default;

PDBridgeDataPrivate::~PDBridgeDataPrivate() = default;

QString PDBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("PD");
}

QString PDBridgeDataPrivate::serializationGUIDMarker()
{
    // serialize writes this text and deserialize asks for it, which tells a drive record from
    // other records such as events.
    return QStringLiteral("E9C4D079-4DBB-4088-8C47-79BE373B82B1");
}

PDBridgeData* PDBridgeDataPrivate::q_func() const
{
    // Yields null when no owner is attached, which parseXMLContent checks before it emits.
    return static_cast<PDBridgeData*>(q_ptr);
}

bool PDBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // XML that cannot be parsed or has another root stops here, before the first store, so the
    // drive keeps its earlier values. A bare PD element without children is refused as well.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    using Q = PDBridgeData;
    auto text = [&](const char* tag) { return valueAs<QString>(parser, node, QLatin1String(tag), QString()); };
    auto number = [&](const char* tag, int missing) { return valueAs<int>(parser, node, QLatin1String(tag), missing); };
    auto flag = [&](const char* tag) { return valueAs<bool>(parser, node, QLatin1String(tag), false); };
    // The fallback also fixes the result type: passing BGAStatus_Undefined makes valueAs work with
    // BGAStatusType.
    auto code = [&](const char* tag, auto missing) { return valueAs(parser, node, QLatin1String(tag), missing); };
    auto numbers = [&](const char* listTag, const char* itemTag) {
        return valueListAs<int>(parser, node, QLatin1String(listTag), QLatin1String(itemTag));
    };

    // Only the ends are cut: "  AB 12 " becomes "AB 12", with the inner space kept.
    const QString firmwareText = text("Firmware").trimmed();
    const QString serialText = text("Serial").trimmed();
    const QString modelText = text("Model").trimmed();

    store(adapterId, number("AdapterID", -1), &Q::adapterIdChanged);
    store(bgaPercentage, number("BGAPercentage", 0), &Q::bgaPercentageChanged);
    store(bgaStatus, code("BGAStatus", EnumTypes::BGAStatusType::BGAStatus_Undefined), &Q::bgaStatusChanged);
    store(currentSpeed, number("CurrentSpeed", 0), &Q::currentSpeedChanged);
    store(deviceType, code("DeviceType", EnumTypes::DeviceType::Device_Undefined), &Q::deviceTypeChanged);
    store(firmware, firmwareText, &Q::firmwareChanged);
    store(id, number("ID", -1), &Q::idChanged);
    store(model, modelText, &Q::modelChanged);
    store(packageVDID, number("PackageVDID", -1), &Q::packageVDIDChanged);
    store(pdBGA, code("PDBGAType", EnumTypes::PDBGAType::PDBGA_Undefined), &Q::pdBGAChanged);
    store(pdCache, code("PDCache", EnumTypes::PDCacheType::PDCache_Undefined), &Q::pdCacheChanged);
    // Read as quint32 and not through number, since a value with the top bit set, such as
    // 2147483648, does not fit an int.
    store(pdFeature, valueAs<quint32>(parser, node, QStringLiteral("Feature"), 0u), &Q::pdFeatureChanged);
    // Assigned without store, so a change here goes unannounced.
    smartStatus = number("SMARTStatus", -1);
    store(pdSMART, flag("PDSMART"), &Q::pdSMARTChanged, Always);
    store(pdStatus, code("PDStatus", EnumTypes::PDStatusType::PDStatus_Undefined), &Q::pdStatusChanged);
    store(serial, serialText, &Q::serialChanged);
    // Read as quint64 because a count of KiB can pass the int range: 2 TiB is already 2147483648
    // KiB.
    store(size, kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Size"), 0)), &Q::sizeChanged);

    QStringList names =
        valueListAs<QString>(parser, node, QStringLiteral("SMARTAttributeName"), QStringLiteral("AttributeName"));
    // The reference lets the loop trim the names in place; with a copy the list would stay as it
    // was.
    for (QString& name : names) {
        name = name.trimmed();
    }
    store(smartAttributeNames, names, &Q::smartAttributeNamesChanged);
    store(smartCurrentValues, numbers("SMARTCurrentValue", "CurrentValue"), &Q::smartCurrentValuesChanged);
    // The item tag ID is also the tag of the drive's own id; the enclosing SMARTID tag marks these
    // as list entries.
    store(smartIDs, numbers("SMARTID", "ID"), &Q::smartIDsChanged);
    store(smartRAWValues0, numbers("SMARTRawValue0", "RawValue0"), &Q::smartRAWValues0Changed);
    store(smartRAWValues1, numbers("SMARTRawValue1", "RawValue1"), &Q::smartRAWValues1Changed);
    store(smartStatusFlags, numbers("SMARTStatusFlags", "StatusFlags"), &Q::smartStatusFlagsChanged);
    store(smartThresholdValues, numbers("SMARTThresholdValue", "ThresholdValue"), &Q::smartThresholdValuesChanged);
    store(smartWorstValues, numbers("SMARTWorstValue", "WorstValue"), &Q::smartWorstValuesChanged);

    // Clearing first keeps features of an earlier parse from staying or doubling. The result
    // follows table order, not XML order: with only SupportSpare and SupportMigration set, the
    // list is FeatureMigration, then FeatureSpare.
    features.clear();
    for (const auto& entry : pdFeatureElements()) {
        if (flag(entry.second)) {
            features.append(entry.first);
        }
    }
    // Sent once the list is complete, and on each successful parse even if the list is the same as
    // before.
    if (PDBridgeData* q = q_func()) {
        emit q->featuresChanged();
    }
    return true;
}

bool PDBridgeDataPrivate::serialize(QDataStream& stream) const
{
    using namespace RecordStream;
    writeSerializationMarker(serializationGUIDMarker(), stream);
    writeInt32(stream, adapterId);
    writeInt32(stream, bgaPercentage);
    writeInt32(stream, bgaStatus);
    writeInt32(stream, currentSpeed);
    writeInt32(stream, deviceType);
    stream << firmware;
    writeInt32(stream, id);
    stream << model;
    writeInt32(stream, packageVDID);
    writeInt32(stream, pdBGA);
    writeInt32(stream, pdCache);
    // These go out in the width of their declared types, 4 bytes and 1 byte, so a changed
    // declaration changes the format.
    stream << pdFeature << pdSMART;
    writeInt32(stream, pdStatus);
    stream << serial << size;
    writeStringList(stream, smartAttributeNames);
    writeIntList(stream, smartCurrentValues);
    writeIntList(stream, smartIDs);
    writeIntList(stream, smartRAWValues0);
    writeIntList(stream, smartRAWValues1);
    writeIntList(stream, smartStatusFlags);
    writeIntList(stream, smartThresholdValues);
    writeIntList(stream, smartWorstValues);
    return stream.status() != QDataStream::WriteFailed;
}

bool PDBridgeDataPrivate::deserialize(QDataStream& stream)
{
    using namespace RecordStream;
    if (!acceptSerializationMarker(stream, serializationGUIDMarker(), "PDBridgeDataPrivate::deserialize")) {
        return false;
    }
    // Read into a copy so that a corrupt record changes nothing; the features are not in the
    // binary form and keep their value.
    PDBridgeDataPrivate read(*this);
    // The copy starts with the current values, so smartStatus, which is not in the stream either,
    // is carried over too.
    readInt32(stream, read.adapterId);
    readInt32(stream, read.bgaPercentage);
    readInt32(stream, read.bgaStatus);
    readInt32(stream, read.currentSpeed);
    readInt32(stream, read.deviceType);
    stream >> read.firmware;
    readInt32(stream, read.id);
    stream >> read.model;
    readInt32(stream, read.packageVDID);
    readInt32(stream, read.pdBGA);
    readInt32(stream, read.pdCache);
    stream >> read.pdFeature >> read.pdSMART;
    readInt32(stream, read.pdStatus);
    stream >> read.serial >> read.size;
    readStringList(stream, read.smartAttributeNames);
    readIntList(stream, read.smartCurrentValues);
    readIntList(stream, read.smartIDs);
    readIntList(stream, read.smartRAWValues0);
    readIntList(stream, read.smartRAWValues1);
    readIntList(stream, read.smartStatusFlags);
    readIntList(stream, read.smartThresholdValues);
    readIntList(stream, read.smartWorstValues);
    if (stream.status() == QDataStream::ReadCorruptData) {
        return false;
    }
    *this = read;
    // The assignment bypasses store, so the fields are replaced without their change signals being
    // passed along.
    return true;
}

} // namespace Models
