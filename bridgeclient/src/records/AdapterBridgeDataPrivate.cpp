/*
 * Decodes an adapter record from XML and moves it to and from a binary stream. XML decoding looks
 * up each element by tag, substitutes a default for a missing one and passes the values to store
 * with their change signals. The binary form has no tags, so serialize and deserialize must handle
 * the same fields in the same order after the marker. deserialize assigns the fields directly and
 * sends no change signals.
 */
#include "bridgeclient/records/AdapterBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"
#include "bridgeclient/records/RecordStream.h"

#include <array>
#include <utility>

namespace Models {

namespace {

using AdapterFeature = AdapterBridgeData::Feature;
using Signal = void (AdapterBridgeData::*)();

// Element that announces each feature; decoding walks it in feature order.
const std::array<std::pair<AdapterFeature, const char*>, 13>& adapterFeatureElements()
{
    // The size 13 stands in the return type and here, and must follow the number of rows. A row
    // too many does not compile; a row too few leaves an entry with a null tag name that the
    // decoding loop would use.
    static const std::array<std::pair<AdapterFeature, const char*>, 13> table{{
        {AdapterBridgeData::FeatureAlias, "SupportAlias"},
        {AdapterBridgeData::FeatureAudibleAlarm, "SupportAudibleAlarm"},
        {AdapterBridgeData::FeatureAutoRebuild, "SupportAutoRebuild"},
        {AdapterBridgeData::FeatureIdentify, "SupportIdentify"},
        {AdapterBridgeData::FeatureLowPowerMode, "SupportLowPowerMode"},
        {AdapterBridgeData::FeatureMute, "SupportMute"},
        {AdapterBridgeData::FeatureNXPFirmwareUpdate, "SupportNXPFirmwareUpdate"},
        {AdapterBridgeData::FeaturePerformanceControl, "SupportPerformanceControl"},
        {AdapterBridgeData::FeatureRAIDFirmwareUpdate, "SupportRAIDFirmwareUpdate"},
        {AdapterBridgeData::FeatureSMARTStatus, "SupportSMARTStatus"},
        {AdapterBridgeData::FeatureUSBConnectionType, "SupportUSBConnectionType"},
        {AdapterBridgeData::FeatureEncryption, "SupportEncryption"},
        {AdapterBridgeData::FeatureOEMCommandImmediatelyExecuting, "SupportOEMCommandImmediatelyExecuting"},
    }};
    return table;
}

} // namespace

AdapterBridgeDataPrivate::AdapterBridgeDataPrivate() = default;

AdapterBridgeDataPrivate::AdapterBridgeDataPrivate(const AdapterBridgeDataPrivate& other) = default;

AdapterBridgeDataPrivate& AdapterBridgeDataPrivate::operator=(const AdapterBridgeDataPrivate& other) = default;

AdapterBridgeDataPrivate::~AdapterBridgeDataPrivate() = default;

QString AdapterBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("Adapter");
}

QString AdapterBridgeDataPrivate::serializationGUIDMarker()
{
    // Written at the start of each binary record and compared on reading. Changing it makes
    // existing records unreadable.
    return QStringLiteral("B7854C9E-0B82-4EDF-97D2-01E903DED81F");
}

AdapterBridgeData* AdapterBridgeDataPrivate::q_func() const
{
    // The base stores a pointer to the abstract record; the cast recovers the concrete type that
    // has the signals.
    return static_cast<AdapterBridgeData*>(q_ptr);
}

bool AdapterBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // Malformed text, another root tag or a root without children is refused before the first
    // store call, so the record keeps its old values.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    using Q = AdapterBridgeData;
    // The three helpers fix the parser and node, so that a line below needs just the tag and, for
    // numbers, the value used when the element is missing.
    auto text = [&](const char* tag) { return valueAs<QString>(parser, node, QLatin1String(tag), QString()); };
    auto number = [&](const char* tag, int missing) { return valueAs<int>(parser, node, QLatin1String(tag), missing); };
    auto flag = [&](const char* tag) { return valueAs<bool>(parser, node, QLatin1String(tag), false); };

    // Firmware and serial are stripped of surrounding white space; the other texts are taken as
    // they come.
    const QString firmwareText = text("Firmware").trimmed();
    const QString serialText = text("Serial").trimmed();

    store(adapterLinkType,
          valueAs<EnumTypes::AdapterLinkType>(parser, node, QStringLiteral("AdapterLinkType"),
                                              EnumTypes::AdapterLinkType::AdapterLink_Undefined),
          &Q::adapterLinkTypeChanged);
    // These flags pass Always, matching their setters in AdapterBridgeData.
    store(alarmStatus, flag("AlarmStatus"), &Q::alarmStatusChanged, Always);
    store(autoRebuild, flag("AutoRebuild"), &Q::autoRebuildChanged, Always);
    // The tag is spelled Bootloader, unlike the field; tags must be kept exactly as the XML has
    // them.
    store(bootLoader, text("Bootloader"), &Q::bootLoaderChanged);
    // Missing numbers fall back to -1 for ids and counts, but to 0 for the speeds.
    store(device, number("Device", -1), &Q::deviceChanged);
    store(diskCheckSpeed, number("DiskCheckSpeed", 0), &Q::diskCheckSpeedChanged);
    store(driver, text("Driver"), &Q::driverChanged);
    store(firmware, firmwareText, &Q::firmwareChanged);
    store(id, number("ID", -1), &Q::idChanged);
    store(initSpeed, number("InitSpeed", 0), &Q::initSpeedChanged);
    store(lowPowerMode, flag("LowPowerMode"), &Q::lowPowerModeChanged);
    store(maxParityDisks, number("MaxParityDisks", -1), &Q::maxParityDisksChanged);
    store(maxPD, number("MaxPD", -1), &Q::maxPDChanged);
    store(migrateSpeed, number("MigrateSpeed", 0), &Q::migrateSpeedChanged);
    store(nxpVersion, text("NXPVersion"), &Q::nxpVersionChanged);
    store(portCount, number("PortCount", -1), &Q::portCountChanged);
    store(rebuildSpeed, number("RebuildSpeed", 0), &Q::rebuildSpeedChanged);
    store(revision, text("Revision"), &Q::revisionChanged);
    store(serial, serialText, &Q::serialChanged);
    // The element is SMARTPoll while the field is smartPoll.
    store(smartPoll, flag("SMARTPoll"), &Q::smartPollChanged, Always);
    store(subDevice,
          valueAs<EnumTypes::SubDeviceType>(parser, node, QStringLiteral("SubDevice"),
                                            EnumTypes::SubDeviceType::SubDevice_Undefined),
          &Q::subDeviceChanged);
    store(subVendor, text("SubVendor"), &Q::subVendorChanged);
    // The outer element holds one RAID child per level; the stripe sizes below follow the same
    // pattern with StripeSize.
    store(supportRAIDMode,
          valueListAs<EnumTypes::RAIDType>(parser, node, QStringLiteral("SupportRAIDMode"), QStringLiteral("RAID")),
          &Q::supportRAIDModeChanged);
    store(supportStripeSize,
          valueListAs<EnumTypes::StripeSizeType>(parser, node, QStringLiteral("SupportStripeSize"),
                                                 QStringLiteral("StripeSize")),
          &Q::supportStripeSizeChanged);
    store(syncSpeed, number("SyncSpeed", 0), &Q::syncSpeedChanged);
    // Stored as the decimal text received; the public getter makes it hexadecimal.
    store(vendor, text("Vendor"), &Q::vendorChanged);
    store(alias, text("Alias"), &Q::aliasChanged);
    store(encrypted, flag("Encrypted"), &Q::encryptedChanged);

    // The list is rebuilt from scratch, otherwise decoding twice would list features twice.
    features.clear();
    for (const auto& entry : adapterFeatureElements()) {
        // A missing element reads as false, so a feature has to be announced explicitly to be
        // listed.
        if (flag(entry.second)) {
            features.append(entry.first);
        }
    }
    // A private object without a public owner can still be decoded; it just has nobody to signal.
    if (AdapterBridgeData* q = q_func()) {
        emit q->featuresChanged();
    }
    return true;
}

bool AdapterBridgeDataPrivate::serialize(QDataStream& stream) const
{
    using namespace RecordStream;
    // The result can be ignored, because QDataStream keeps its first error until it is reset and
    // the final check sees it.
    writeSerializationMarker(serializationGUIDMarker(), stream);
    // From here on the order is the file format. Inserting, removing or swapping a field needs the
    // same change in deserialize and a way to tell old records apart.
    writeInt32(stream, adapterLinkType);
    stream << alarmStatus << autoRebuild << bootLoader;
    writeInt32(stream, device);
    writeInt32(stream, diskCheckSpeed);
    stream << driver << firmware;
    writeInt32(stream, id);
    writeInt32(stream, initSpeed);
    writeInt32(stream, maxParityDisks);
    writeInt32(stream, maxPD);
    writeInt32(stream, migrateSpeed);
    stream << nxpVersion;
    writeInt32(stream, portCount);
    writeInt32(stream, rebuildSpeed);
    stream << revision << serial << smartPoll;
    writeInt32(stream, subDevice);
    // reservedFlag is not set by XML decoding. It is written to hold its place in the layout and
    // to carry a value read earlier.
    stream << subVendor << reservedFlag;
    writeEnumList(stream, supportRAIDMode);
    writeEnumList(stream, supportStripeSize);
    writeInt32(stream, syncSpeed);
    stream << vendor;
    return stream.status() != QDataStream::WriteFailed;
}

bool AdapterBridgeDataPrivate::deserialize(QDataStream& stream)
{
    using namespace RecordStream;
    // On refusal the helper has already marked the stream as corrupt, and this record is
    // unchanged.
    if (!acceptSerializationMarker(stream, serializationGUIDMarker(), "AdapterBridgeDataPrivate::deserialize")) {
        return false;
    }
    // Read into a copy so that a corrupt record changes nothing; lowPowerMode, alias, encrypted
    // and the features are not in the binary form and keep their values.
    AdapterBridgeDataPrivate read(*this);
    // Mirrors serialize field by field; with no tags in the stream, one read out of order would
    // shift those after it.
    readInt32(stream, read.adapterLinkType);
    stream >> read.alarmStatus >> read.autoRebuild >> read.bootLoader;
    readInt32(stream, read.device);
    readInt32(stream, read.diskCheckSpeed);
    stream >> read.driver >> read.firmware;
    readInt32(stream, read.id);
    readInt32(stream, read.initSpeed);
    readInt32(stream, read.maxParityDisks);
    readInt32(stream, read.maxPD);
    readInt32(stream, read.migrateSpeed);
    stream >> read.nxpVersion;
    readInt32(stream, read.portCount);
    readInt32(stream, read.rebuildSpeed);
    stream >> read.revision >> read.serial >> read.smartPoll;
    readInt32(stream, read.subDevice);
    // The flag must be read even though XML never fills it, or the RAID list would start at the
    // wrong byte.
    stream >> read.subVendor >> read.reservedFlag;
    readEnumList(stream, read.supportRAIDMode);
    readEnumList(stream, read.supportStripeSize);
    readInt32(stream, read.syncSpeed);
    stream >> read.vendor;
    // Tested before the copy is assigned back, so a failure here just drops the copy.
    if (stream.status() == QDataStream::ReadCorruptData) {
        return false;
    }
    *this = read;
    return true;
}

} // namespace Models
