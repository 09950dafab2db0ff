/*
 * Turns action records into JSON items and hands them to m_wrapper as one message with a header. A
 * record passes the consent filter in canAddAction, then prepare picks the builder for its type,
 * and the builders stack fields on top of prepareRequired. An empty JSON object means "nothing to
 * send" throughout. Records about the selected adapter rely on m_currentFields, so
 * changeCurrentItem has to run before they are written. The describe overloads turn numeric codes
 * into names, and an empty name marks an unknown code.
 */
#include "telemetrymanager/StorageDatabaseWriter.h"

#include "telemetry/ApplicationUpdateData.h"
#include "telemetry/FirmwareUpdateData.h"
#include "telemetrymanager/MachineFingerprintGenerator.h"
#include "telemetry/TelemetryStatusData.h"
#include "telemetry/TelemetryUtils.h"

#include "telemetry/DeviceConnectedData.h"

#include "platform/Clock.h"

#include <QOperatingSystemVersion>
#include <QSysInfo>

#include <chrono>

namespace Telemetry {

namespace {

// Goes out as twl_current_version. TelvaneWrapper.cpp stamps app_version from its own constant
// with the same text, so the two agree only while both are edited together.
const QString kAppVersion = QStringLiteral("2.10.0.67");

// The client UUID wins; the machine fingerprint stands in when there is none, so host_uuid and
// host_id then carry the same text.
QString platformUuidOrFingerprint()
{
    const std::string uuid = GetClientUuid();
    return uuid.empty() ? StorageDatabaseWriter::systemUniqueId() : QString::fromStdString(uuid);
}

int64_t writerNowMs()
{
    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

// Leaves the key out altogether instead of sending an empty string, which is how unknown codes
// vanish from an item.
void insertIfNotEmpty(QJsonObject* item, const char* key, const QString& text)
{
    if (!text.isEmpty())
        item->insert(QLatin1String(key), text);
}

// -1 stands for "not given". Zero is a real count and is still inserted.
void insertIfGiven(QJsonObject* item, const char* key, int32_t count)
{
    if (count != -1)
        item->insert(QLatin1String(key), count);
}

// Builds the fields from the record itself, so a connected device is described even when another
// adapter, or none, is selected.
StorageDatabaseWriter::RequiredFields fieldsOf(const DeviceConnectedData& device)
{
    return {device.serial(), EnumTypes::SubDeviceType(device.subDevice()),
            EnumTypes::AdapterLinkType(device.linkType())};
}

} // namespace

// Valid means a serial is present and both codes have a name in describe. A subDevice of 5 fails
// because no case covers it, even with a good serial and link type.
bool StorageDatabaseWriter::RequiredFields::isValid() const
{
    return !serial.isEmpty() && !describe(subDevice).isEmpty() && !describe(linkType).isEmpty();
}

// The id is worked out once here and reused for host_uuid and the header's client_id, so the two
// match within a message.
StorageDatabaseWriter::StorageDatabaseWriter() : m_clientId(platformUuidOrFingerprint()) {}

// Replaces all three fields together, so a serial is not paired with the previous adapter's type
// or link. Records already written keep the old values.
void StorageDatabaseWriter::changeCurrentItem(const QString& serial, EnumTypes::SubDeviceType subDevice,
                                              EnumTypes::AdapterLinkType linkType)
{
    m_currentFields = {serial, subDevice, linkType};
}

// Telemetry status passes whatever the consent flag says, so that switching telemetry off can be
// reported. Other types need consent and a code from 0 to 9: code 10 is refused even when enabled.
bool StorageDatabaseWriter::canAddAction(ActionType type, bool enabled) const
{
    const int code = static_cast<int>(type);
    if (code == static_cast<int>(ActionType::TelemetryStatus))
        return true;
    return code >= 0 && code <= 9 && enabled;
}

// True means the item was handed to the wrapper, not that it was delivered. False covers a null
// record, a filtered type and a record that prepare could not turn into an item.
bool StorageDatabaseWriter::write(const ActionData::Ptr& record, bool enabled) const
{
    if (!record || !canAddAction(record->type(), enabled))
        return false;
    const QJsonObject item = prepare(*record);
    if (item.isEmpty())
        return false;
    writePayloads(QJsonArray{item});
    return true;
}

bool StorageDatabaseWriter::write(const std::vector<ActionData::Ptr>& records, bool enabled) const
{
    QJsonArray items;
    // Unusable records are skipped one by one, so a batch of three with one null still sends the
    // other two in a single message and returns true.
    for (const ActionData::Ptr& record : records) {
        if (!record || !canAddAction(record->type(), enabled))
            continue;
        const QJsonObject item = prepare(*record);
        if (!item.isEmpty())
            items.append(item);
    }
    if (items.isEmpty())
        return false;
    writePayloads(items);
    return true;
}

// Picks the builder by type, then checks with dynamic_cast that the record's class fits it. A type
// paired with the wrong class gives null and so an empty object, which write treats as a refusal.
// A new action type needs a case here and must also fit the code range tested below and in
// canAddAction.
QJsonObject StorageDatabaseWriter::prepare(const ActionData& record) const
{
    const ActionType type = record.type();
    const int code = static_cast<int>(type);
    const int64_t time = record.timestamp();
    if (code < 0 || code > 9)
        return {};
    // Array and firmware records are about the adapter selected in the interface.
    if (code <= 5 && !m_currentFields.isValid())
        return {};
    switch (type) {
    case ActionType::Undefined:
        return {};
    case ActionType::RaidVolumeCreate:
    case ActionType::RaidVolumeDelete:
    case ActionType::RaidVolumeModify:
        if (const auto* volume = dynamic_cast<const BaseRAIDVolumeData*>(&record))
            return prepareRaidVolume(time, type, true, describe(EnumTypes::RAIDType(volume->raidType())),
                                     volume->driveQuantity());
        return {};
    case ActionType::RaidAlert:
        // An alert needs the extended class because the volume status is read from it; a plain
        // BaseRAIDVolumeData record is dropped.
        if (const auto* volume = dynamic_cast<const ExtendedRAIDVolumeData*>(&record))
            return prepareRaidVolumeExtended(time, type, true, describe(EnumTypes::RAIDType(volume->raidType())),
                                             describe(EnumTypes::VDStatusType(volume->vdStatus())),
                                             volume->driveQuantity());
        return {};
    case ActionType::SystemFirmwareUpdate:
    case ActionType::RaidFirmwareUpdate:
        if (const auto* firmware = dynamic_cast<const FirmwareUpdateData*>(&record))
            return prepareFirmwareUpdate(time, type, true, firmware->initialVersion(), firmware->finalVersion());
        return {};
    case ActionType::ApplicationInstall:
    case ActionType::ApplicationUpdate:
        if (const auto* update = dynamic_cast<const ApplicationUpdateData*>(&record))
            return prepareApplicationUpdate(time, type, true, update->version());
        return {};
    case ActionType::TelemetryStatus:
        if (const auto* status = dynamic_cast<const TelemetryStatusData*>(&record))
            return prepareTelemetryStatus(time, type, true, status->enabled());
        return {};
    case ActionType::DeviceConnected:
        // Its own adapter, not the selected one.
        if (const auto* device = dynamic_cast<const DeviceConnectedData*>(&record))
            return prepareAdapterHardware(fieldsOf(*device), time, type, true);
        return {};
    }
    return {};
}

// The base of all items. The timestamp is when the action happened, as opposed to the header's
// request_ts, and status is 0 for success and 1 for failure.
QJsonObject StorageDatabaseWriter::prepareRequired(int64_t timestamp, ActionType type, bool ok) const
{
    return QJsonObject{
        {QStringLiteral("activity_ts"), static_cast<qint64>(timestamp)},
        {QStringLiteral("twl_current_version"), kAppVersion},
        {QStringLiteral("host_id"), systemUniqueId()},
        {QStringLiteral("host_uuid"), m_clientId},
        {QStringLiteral("status"), ok ? 0 : 1},
        {QStringLiteral("host_os"), detectOS()},
        {QStringLiteral("host_os_version"), detectOSVersion()},
        {QStringLiteral("action"), describe(type)},
    };
}

// Takes the adapter as a parameter because callers differ: RAID and firmware items pass
// m_currentFields, while a connected device passes its own. Fields without a name or serial are
// left out.
QJsonObject StorageDatabaseWriter::prepareAdapterRequired(const RequiredFields& fields, int64_t timestamp,
                                                          ActionType type, bool ok) const
{
    QJsonObject item = prepareRequired(timestamp, type, ok);
    insertIfNotEmpty(&item, "product_type", describe(fields.subDevice));
    insertIfNotEmpty(&item, "product_sn", fields.serial);
    insertIfNotEmpty(&item, "connection", describe(fields.linkType));
    return item;
}

namespace {
// Inserts its keys unconditionally, so a value the generator returns as an empty string still
// shows up in the item, unlike the optional fields elsewhere.
void addHardware(QJsonObject* item)
{
    item->insert(QStringLiteral("host_model_name"),
                 QString::fromStdString(MachineFingerprintGenerator::getBaseBoard()));
    item->insert(QStringLiteral("cpu"), QString::fromStdString(MachineFingerprintGenerator::getCpuBrand()));
    item->insert(QStringLiteral("memory"), QString::fromStdString(MachineFingerprintGenerator::getMemoryChip()));
    item->insert(QStringLiteral("os_storage_name"),
                 QString::fromStdString(MachineFingerprintGenerator::getDiskDriveModel()));
    item->insert(QStringLiteral("os_storage_size"),
                 static_cast<qint64>(MachineFingerprintGenerator::getDiskDriveSize()));
}
} // namespace

QJsonObject StorageDatabaseWriter::prepareHardware(int64_t timestamp, ActionType type, bool ok) const
{
    QJsonObject item = prepareRequired(timestamp, type, ok);
    addHardware(&item);
    return item;
}

// Same hardware block as prepareHardware, but on top of the adapter fields.
QJsonObject StorageDatabaseWriter::prepareAdapterHardware(const RequiredFields& fields, int64_t timestamp,
                                                          ActionType type, bool ok) const
{
    QJsonObject item = prepareAdapterRequired(fields, timestamp, type, ok);
    addHardware(&item);
    return item;
}

// raid_mode is missing for an unknown RAID code and drive_quantity is missing for -1; the item is
// still sent without them.
QJsonObject StorageDatabaseWriter::prepareRaidVolume(int64_t timestamp, ActionType type, bool ok,
                                                     const QString& raidMode, int32_t driveQuantity) const
{
    QJsonObject item = prepareAdapterRequired(m_currentFields, timestamp, type, ok);
    insertIfNotEmpty(&item, "raid_mode", raidMode);
    insertIfGiven(&item, "drive_quantity", driveQuantity);
    return item;
}

// Adds raid_status to the plain volume fields; a status code without a name drops that key alone.
QJsonObject StorageDatabaseWriter::prepareRaidVolumeExtended(int64_t timestamp, ActionType type, bool ok,
                                                             const QString& raidMode, const QString& raidStatus,
                                                             int32_t driveQuantity) const
{
    QJsonObject item = prepareAdapterRequired(m_currentFields, timestamp, type, ok);
    insertIfNotEmpty(&item, "raid_mode", raidMode);
    insertIfNotEmpty(&item, "raid_status", raidStatus);
    insertIfGiven(&item, "drive_quantity", driveQuantity);
    return item;
}

QJsonObject StorageDatabaseWriter::prepareFirmwareUpdate(int64_t timestamp, ActionType type, bool ok,
                                                         const QString& initialVersion,
                                                         const QString& finalVersion) const
{
    QJsonObject item = prepareAdapterRequired(m_currentFields, timestamp, type, ok);
    // The chipset follows from the action type, since the record carries just the two versions.
    // Another type would give an empty string and no chipset key.
    const QString chipset = type == ActionType::SystemFirmwareUpdate ? QStringLiteral("System")
                            : type == ActionType::RaidFirmwareUpdate ? QStringLiteral("Willow")
                                                                     : QString();
    insertIfNotEmpty(&item, "chipset", chipset);
    insertIfNotEmpty(&item, "initial_version", initialVersion);
    insertIfNotEmpty(&item, "final_version", finalVersion);
    return item;
}

// Carries two versions: twl_current_version is this build's constant, and twl_new_version comes
// from the record.
QJsonObject StorageDatabaseWriter::prepareApplicationUpdate(int64_t timestamp, ActionType type, bool ok,
                                                            const QString& version) const
{
    QJsonObject item = prepareHardware(timestamp, type, ok);
    insertIfNotEmpty(&item, "twl_new_version", version);
    return item;
}

QJsonObject StorageDatabaseWriter::prepareTelemetryStatus(int64_t timestamp, ActionType type, bool ok,
                                                          bool enabled) const
{
    QJsonObject item = prepareRequired(timestamp, type, ok);
    // Inserted directly so that false is sent as well; it is the value that reports an opt-out.
    item.insert(QStringLiteral("telemetry_enabled"), enabled);
    return item;
}

// request_ts is taken at sending time, so it can be later than the activity_ts of the items it
// covers.
QJsonObject StorageDatabaseWriter::makeHeader() const
{
    return QJsonObject{
        {QStringLiteral("request_ts"), static_cast<qint64>(writerNowMs())},
        {QStringLiteral("request_type"), QStringLiteral("KelvorTarnwell")},
        {QStringLiteral("client_id"), m_clientId},
    };
}

// Single records and batches both end here, so the payload is an array even for one item.
void StorageDatabaseWriter::writePayloads(const QJsonArray& payloads) const
{
    m_wrapper.send(QJsonObject{{QStringLiteral("header"), makeHeader()}, {QStringLiteral("payload"), payloads}});
}

void StorageDatabaseWriter::flush() const
{
    m_wrapper.flush();
}

QString StorageDatabaseWriter::describe(ActionType type)
{
    return actionTypeName(type);
}

// Codes are not the RAID level itself above 6: 16 gives Raid10, while 10 matches nothing and
// returns an empty string, which removes raid_mode from the item.
QString StorageDatabaseWriter::describe(EnumTypes::RAIDType type)
{
    switch (static_cast<int>(type)) {
    case 0:
        return QStringLiteral("Raid0");
    case 1:
        return QStringLiteral("Raid1");
    case 5:
        return QStringLiteral("Raid5");
    case 6:
        return QStringLiteral("Raid6");
    case 16:
        return QStringLiteral("Raid10");
    case 80:
        return QStringLiteral("Raid50");
    case 96:
        return QStringLiteral("Raid60");
    case 255:
        return QStringLiteral("RaidJBOD");
    }
    return QString();
}

// Zero is not the plain healthy state: 0 means usable but not initialized, and 15 gives "Ok".
QString StorageDatabaseWriter::describe(EnumTypes::VDStatusType status)
{
    switch (static_cast<int>(status)) {
    case 0:
        return QStringLiteral("Ok but not initialized");
    case 1:
        return QStringLiteral("Degraded");
    case 4:
        return QStringLiteral("Broken");
    case 15:
        return QStringLiteral("Ok");
    }
    return QString();
}

// An empty result does more than drop product_type: it makes RequiredFields invalid, so a new
// device code needs a case here before records about it as the selected adapter are accepted.
QString StorageDatabaseWriter::describe(EnumTypes::SubDeviceType subDevice)
{
    switch (static_cast<int>(subDevice)) {
    case 1:
        return QStringLiteral("Octvane");
    case 2:
        return QStringLiteral("Pentvane");
    case 3:
        return QStringLiteral("Hexvane");
    case 4:
        return QStringLiteral("Dodvane");
    case 128:
        return QStringLiteral("Bivane");
    case 129:
        return QStringLiteral("Hazel");
    case 130:
        return QStringLiteral("Bivane RAID");
    case 131:
        return QStringLiteral("Juniper");
    case 132:
        return QStringLiteral("Cedar");
    // Both codes share one name, so the items do not tell them apart.
    case 133:
    case 134:
        return QStringLiteral("Bivane Dock v2");
    }
    return QString();
}

// Zero is a valid link type, which is why "no adapter" is passed as -1.
QString StorageDatabaseWriter::describe(EnumTypes::AdapterLinkType linkType)
{
    switch (static_cast<int>(linkType)) {
    case 0:
        return QStringLiteral("Thunderbolt");
    case 1:
        return QStringLiteral("USB");
    }
    return QString();
}

QString StorageDatabaseWriter::systemUniqueId()
{
    return QString::fromStdString(MachineFingerprintGenerator::getSystemUniqueId());
}

QString StorageDatabaseWriter::detectOS()
{
    switch (QOperatingSystemVersion::current().type()) {
    case QOperatingSystemVersion::Windows:
        return QStringLiteral("windows");
    case QOperatingSystemVersion::MacOS:
        return QStringLiteral("mac");
    // Other systems report Qt's own product name, for example a Linux distribution's id.
    default:
        return QSysInfo::productType();
    }
}

QString StorageDatabaseWriter::detectOSVersion()
{
    return QSysInfo::productVersion();
}

} // namespace Telemetry
