/*
 * Holds the state of one PackageVD record and moves it between an XML answer, the fields and a
 * binary stream. parseXMLContent fills the fields and announces changes on the public object
 * reached through q_func, while serialize and deserialize write and read a marked binary record.
 * The status to show depends on raid and vdStatus together, which is why the RAID type has a
 * storing method of its own.
 */
#include "bridgeclient/records/PackageVDBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"
#include "bridgeclient/records/RecordStream.h"

#include <array>
#include <utility>

namespace Models {

namespace {

using PackageVDFeature = PackageVDBridgeData::Feature;

// Element that announces each feature; decoding walks it in feature order.
const std::array<std::pair<PackageVDFeature, const char*>, 16>& vdFeatureElements()
{
    // Built on the first call and shared afterwards. The array size must follow the number of
    // rows: with fewer rows than 16, the remaining entries would hold a null tag.
    static const std::array<std::pair<PackageVDFeature, const char*>, 16> table{{
        {PackageVDBridgeData::FeatureAddSpareDrive, "SupportAddSpareDrive"},
        {PackageVDBridgeData::FeatureBGAControl, "SupportBGAControl"},
        {PackageVDBridgeData::FeatureBGAPercentage, "SupportBGAPercentage"},
        {PackageVDBridgeData::FeatureConsistencyCheck, "SupportConsistencyCheckArray"},
        {PackageVDBridgeData::FeatureConsistencyCheckAndFix, "SupportConsistencyCheckAndFixArray"},
        {PackageVDBridgeData::FeatureDeleteArray, "SupportDeleteArray"},
        {PackageVDBridgeData::FeatureDiskBlock, "SupportDiskBlock"},
        {PackageVDBridgeData::FeatureInitialization, "SupportInitialization"},
        {PackageVDBridgeData::FeatureMigration, "SupportMigration"},
        {PackageVDBridgeData::FeatureModifyArray, "SupportModifyArray"},
        {PackageVDBridgeData::FeatureName, "SupportName"},
        {PackageVDBridgeData::FeaturePDCache, "SupportPDCache"},
        {PackageVDBridgeData::FeatureRebuild, "SupportRebuild"},
        {PackageVDBridgeData::FeatureStripeSize, "SupportStripeSize"},
        {PackageVDBridgeData::FeatureVDCache, "SupportVDCache"},
        {PackageVDBridgeData::FeatureVDInitializedState, "SupportVDInitializedState"},
    }};
    return table;
}

/** The trimmed text of the child `tag` of the record's first "PlatformSpecific"; empty when the
 *  answer has none. */
QString platformSpecificText(const XMLDomParser& parser, const char* tag)
{
    const QDomElement platform = parser.rootElement().firstChildElement(QStringLiteral("PlatformSpecific"));
    if (platform.isNull()) {
        return QString();
    }
    return valueAs<QString>(parser, platform.firstChild(), QLatin1String(tag), QString()).trimmed();
}

} // namespace

PackageVDBridgeDataPrivate::PackageVDBridgeDataPrivate() = default;

// deserialize fills such a copy and assigns it back, so a new member has to suit both defaulted
// copy operations.
PackageVDBridgeDataPrivate::PackageVDBridgeDataPrivate(const PackageVDBridgeDataPrivate& other) = default;

PackageVDBridgeDataPrivate& PackageVDBridgeDataPrivate::operator=(const PackageVDBridgeDataPrivate& other) = default;

PackageVDBridgeDataPrivate::~PackageVDBridgeDataPrivate() = default;

QString PackageVDBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("PackageVD");
}

QString PackageVDBridgeDataPrivate::serializationGUIDMarker()
{
    return QStringLiteral("6C71682B-7122-4C69-94DC-26135A8761EA");
}

// The type behind q_ptr is not checked, and a null pointer stays null; storeRAID and
// parseXMLContent test for that before they emit.
PackageVDBridgeData* PackageVDBridgeDataPrivate::q_func() const
{
    return static_cast<PackageVDBridgeData*>(q_ptr);
}

// Worked out on each call from raid and vdStatus and not stored, so a change of either can change
// the result. The raw vdStatus field stays untouched.
EnumTypes::VDStatusType PackageVDBridgeDataPrivate::shownVDStatus() const
{
    // A RAID 0 array has no redundancy to initialise: "not initialised" is its normal state. Any
    // other status, a failure above all, is shown as the device reports it.
    if (raid == EnumTypes::RAIDType::RAID_0 &&
        vdStatus == EnumTypes::VDStatusType::VDStatus_FunctionalButNotInitialized) {
        return EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized;
    }
    return vdStatus;
}

// A new RAID type can change the shown status while vdStatus stays the same. Leaving RAID_0 with
// VDStatus_FunctionalButNotInitialized stored turns the shown status from initialized to not
// initialized, so vdStatusChanged has to follow raidChanged.
void PackageVDBridgeDataPrivate::storeRAID(EnumTypes::RAIDType value)
{
    if (raid == value) {
        return;
    }
    // Taken before raid is overwritten, because the old shown status cannot be worked out
    // afterwards.
    const EnumTypes::VDStatusType shownBefore = shownVDStatus();
    raid = value;
    if (PackageVDBridgeData* q = q_func()) {
        emit q->raidChanged();
        if (shownVDStatus() != shownBefore) {
            emit q->vdStatusChanged();
        }
    }
}

// An element the answer lacks resets its field to the fallback instead of leaving the old value.
// Signals go out while the fields are still being filled: a slot run directly from raidChanged
// still finds the old size and vdStatus.
bool PackageVDBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // These tests come before the first store, so a refused answer leaves the record as it was. A
    // root element without children is refused too.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    using Q = PackageVDBridgeData;
    // Absent IDs, disk counts and DiskBlock become -1, which sets them apart from a real 0,
    // whereas an absent BGAPercentage reads as 0.
    auto number = [&](const char* tag, int missing) { return valueAs<int>(parser, node, QLatin1String(tag), missing); };
    auto bytes = [&](const char* tag) { return kibToBytes(valueAs<quint64>(parser, node, QLatin1String(tag), 0)); };
    auto ids = [&](const char* tag) {
        return valueListAs<int>(parser, node, QLatin1String(tag), QStringLiteral("ID"));
    };
    auto flag = [&](const char* tag) { return valueAs<bool>(parser, node, QLatin1String(tag), false); };
    auto code = [&](const char* tag, auto missing) { return valueAs(parser, node, QLatin1String(tag), missing); };

    store(available, bytes("Available"), &Q::availableChanged);
    store(bgaPercentage, number("BGAPercentage", 0), &Q::bgaPercentageChanged);
    store(bgaStatus, code("BGAStatus", EnumTypes::BGAStatusType::BGAStatus_Undefined), &Q::bgaStatusChanged);
    store(diskBlock, number("DiskBlock", -1), &Q::diskBlockChanged);
    store(disks, ids("Disks"), &Q::disksChanged);
    store(id, number("ID", -1), &Q::idChanged);
    store(name, valueAs<QString>(parser, node, QStringLiteral("Name"), QString()), &Q::nameChanged);
    store(pdCache, code("PDCache", EnumTypes::PDCacheType::PDCache_Undefined), &Q::pdCacheChanged);
    store(pdCount, number("PDCount", -1), &Q::pdCountChanged);
    // Runs before vdStatus is stored, so a status change announced from here is judged with the
    // previous vdStatus.
    storeRAID(code("RAID", EnumTypes::RAIDType::RAID_Undefined));
    store(size, bytes("Size"), &Q::sizeChanged);
    store(spareDisks, ids("SpareDisks"), &Q::spareDisksChanged);
    store(stripeSize, code("StripeSize", EnumTypes::StripeSizeType::StripeSize_Undefined), &Q::stripeSizeChanged);
    store(targetDisks, ids("TargetDisks"), &Q::targetDisksChanged);
    store(targetRaid, code("TargetRAID", EnumTypes::RAIDType::RAID_Undefined), &Q::targetRAIDChanged);
    store(targetSize, bytes("TargetSize"), &Q::targetSizeChanged);
    store(used, bytes("Used"), &Q::usedChanged);
    store(vdBGA, code("VDBGAType", EnumTypes::VDBGAType::VDBGA_Undefined), &Q::vdBGAChanged);
    store(vdCache, code("VDCache", EnumTypes::VDCacheType::VDCache_Undefined), &Q::vdCacheChanged);
    store(vdStatus, code("VDStatus", EnumTypes::VDStatusType::VDStatus_Undefined), &Q::vdStatusChanged);
    store(encrypted, flag("Encrypted"), &Q::encryptedChanged);
    usbBridgeSerial = platformSpecificText(parser, "USBBridgeSerial");

    // Emptied first so that features of an earlier answer do not linger. The list follows the
    // table, not the XML: SupportName ahead of SupportDeleteArray in the answer still gives
    // FeatureDeleteArray, then FeatureName.
    features.clear();
    for (const auto& entry : vdFeatureElements()) {
        if (flag(entry.second)) {
            features.append(entry.first);
        }
    }
    // The new list is not compared with the old one, so an accepted answer signals here even when
    // the features are the same.
    if (PackageVDBridgeData* q = q_func()) {
        emit q->featuresChanged();
    }
    return true;
}

// The fields carry no names in the stream, so deserialize finds them by position: a field added
// here needs the same place there. vdStatus is written as stored, not as shown, since the shown
// status can be derived again from raid.
bool PackageVDBridgeDataPrivate::serialize(QDataStream& stream) const
{
    using namespace RecordStream;
    writeSerializationMarker(serializationGUIDMarker(), stream);
    stream << available;
    writeInt32(stream, bgaPercentage);
    writeInt32(stream, bgaStatus);
    writeInt32(stream, diskBlock);
    writeIntList(stream, disks);
    writeInt32(stream, id);
    stream << name;
    writeInt32(stream, pdCache);
    writeInt32(stream, pdCount);
    writeInt32(stream, raid);
    stream << size;
    writeIntList(stream, spareDisks);
    writeInt32(stream, stripeSize);
    writeIntList(stream, targetDisks);
    writeInt32(stream, targetRaid);
    stream << targetSize << used;
    writeInt32(stream, vdBGA);
    writeInt32(stream, vdCache);
    writeInt32(stream, vdStatus);
    return stream.status() != QDataStream::WriteFailed;
}

bool PackageVDBridgeDataPrivate::deserialize(QDataStream& stream)
{
    using namespace RecordStream;
    if (!acceptSerializationMarker(stream, serializationGUIDMarker(), "PackageVDBridgeDataPrivate::deserialize")) {
        return false;
    }
    // Read into a copy so that a corrupt record changes nothing; encrypted, the bridge serial and
    // the features are not in the binary form and keep their values.
    PackageVDBridgeDataPrivate read(*this);
    stream >> read.available;
    readInt32(stream, read.bgaPercentage);
    readInt32(stream, read.bgaStatus);
    readInt32(stream, read.diskBlock);
    readIntList(stream, read.disks);
    readInt32(stream, read.id);
    stream >> read.name;
    readInt32(stream, read.pdCache);
    readInt32(stream, read.pdCount);
    readInt32(stream, read.raid);
    stream >> read.size;
    readIntList(stream, read.spareDisks);
    readInt32(stream, read.stripeSize);
    readIntList(stream, read.targetDisks);
    readInt32(stream, read.targetRaid);
    stream >> read.targetSize >> read.used;
    readInt32(stream, read.vdBGA);
    readInt32(stream, read.vdCache);
    readInt32(stream, read.vdStatus);
    if (stream.status() == QDataStream::ReadCorruptData) {
        return false;
    }
    *this = read;
    return true;
}

} // namespace Models
