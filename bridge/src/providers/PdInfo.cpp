/*
 * Joins what several readers know about a physical disk into one record. The single answer looks
 * the disk up first and stops if it is absent, then adds background activity, settings and RAID
 * role by the same disk id, and last the SMART table if the adapter polls SMART. The list walks
 * the disks and needs only the role reader beside them, which is filled once before the loop and
 * searched for each disk.
 */
#include "providers/PdInfo.h"

#include "core/BridgeRegistration.h"
#include "parsers/U16Parser.h"
#include "providers/RecordWriter.h"
#include "readers/APIAdapterConfigData.h"
#include "readers/APIPdBgaInfoData.h"
#include "readers/APIPdConfigData.h"
#include "readers/APIPdInfoData.h"
#include "readers/APIPdRaidStatus.h"
#include "readers/APISMARTData.h"
#include "xml/XMLMiddle.h"

#include "platform/Bytes.h"

#include <algorithm>
#include <utility>

QLBRIDGE_REGISTER_INFO(PdInfo);

namespace bytes = platform::bytes;
namespace hi = ql::hd_info;
namespace rs = ql::hd_raid_status;
namespace bga = ql::hd_bga_status;
namespace sa = smart_array;

namespace {
// "Offline (Assigned)": what the list shows for a disk whose RAID role cannot be read.
constexpr uint8_t kStatusUnknownRole = 10;

// Writes the attribute table as eight parallel lists: position n in every list belongs to the same
// attribute. An entry must therefore add exactly one value to each list, even if its name is
// empty. A count of 0 still writes all eight fields, with no items.
void smartLists(RecordWriter& record, const SmartArrayRecord& smart)
{
    // The count comes from the controller: never more entries than were asked for.
    const size_t count = std::min<size_t>(bytes::u16le(smart.raw, sa::kCount), sa::kMaxEntries);
    std::vector<std::string> ids, names, flags, current, worst, raw0, raw1, threshold;
    for (auto* values : {&ids, &names, &flags, &current, &worst, &raw0, &raw1, &threshold})
        values->reserve(count);
    for (size_t n = 0; n < count; ++n) {
        // Entries have a fixed size and follow each other from kEntries, so entry 2 starts two
        // entry sizes after the first.
        const uint8_t* entry = smart.raw + sa::kEntries + n * sa::kEntrySize;
        ids.push_back(RecordWriter::decimal(entry[sa::kId]));
        names.push_back(RecordWriter::trimmedText(entry + sa::kName, sa::kNameLength));
        flags.push_back(RecordWriter::decimal(entry[sa::kStatusFlagsHigh]));
        current.push_back(RecordWriter::decimal(entry[sa::kCurrent]));
        worst.push_back(RecordWriter::decimal(entry[sa::kWorst]));
        raw0.push_back(RecordWriter::decimal(entry[sa::kRaw0]));
        raw1.push_back(RecordWriter::decimal(entry[sa::kRaw1]));
        threshold.push_back(RecordWriter::decimal(entry[sa::kThreshold]));
    }
    // The vectors are moved into the fields and must not be read after this point.
    record.list("SMARTAttributeName", "AttributeName", std::move(names));
    record.list("SMARTCurrentValue", "CurrentValue", std::move(current));
    record.list("SMARTID", "ID", std::move(ids));
    record.list("SMARTRawValue0", "RawValue0", std::move(raw0));
    record.list("SMARTRawValue1", "RawValue1", std::move(raw1));
    record.list("SMARTStatusFlags", "StatusFlags", std::move(flags));
    record.list("SMARTThresholdValue", "ThresholdValue", std::move(threshold));
    record.list("SMARTWorstValue", "WorstValue", std::move(worst));
}
} // namespace

bool PdInfo::getSingle(unsigned int adapter, const std::string& id, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    U16Parser parser;
    parser.parse(id);
    // Starts at 0 so that the id is defined even if setValue does not write it.
    uint16_t diskId = 0;
    parser.setValue(diskId);

    APIPdInfoData disks;
    disks.readSingle(a);
    bool found = false;
    const HDInfoRecord disk = *disks.getData(diskId, found);
    // Checked before the other readers are started, so an unknown id costs one lookup and leaves
    // `out` untouched.
    if (!found)
        return false;
    APIPdBgaInfoData activities;
    APIPdConfigData settings;
    APIPdRaidStatus roles;
    activities.readSingle(a);
    settings.readSingle(a);
    roles.readSingle(a);
    // Shared by the lookups whose outcome does not affect the result. The role has its own flag
    // because the return value rests on it.
    bool ok = false;
    const HDBgaStatusRecord activity = *activities.getData(diskId, ok);
    const HDConfigRecord config = *settings.getData(diskId, ok);
    bool roleFound = false;
    const HDRaidStatusRecord role = *roles.getData(diskId, roleFound);

    XMLMiddle document;
    RecordWriter record(*document.addStruct("PD"));
    const uint8_t* d = disk.raw;
    const uint8_t status = role.raw[rs::kStatus];
    record.u8("AdapterID", d[hi::kAdapterID]);
    record.u16("BGAPercentage", bytes::u16le(activity.raw, bga::kPercentage));
    record.u8("BGAStatus", activity.raw[bga::kState]);
    record.u8("CurrentSpeed", config.raw[ql::hd_config::kCurrentSpeed]);
    record.u8("DeviceType", d[hi::kDeviceType]);
    record.u32("Feature", bytes::u32le(d, hi::kFeature));
    record.text("Firmware", RecordWriter::rawText(d + hi::kFirmware, hi::kFirmwareLength));
    record.u16("ID", diskId);
    record.text("Model", RecordWriter::rawText(d + hi::kModel, hi::kModelLength));
    record.u8("PDBGAType", activity.raw[bga::kType]);
    record.u8("PDStatus", status);
    // The status is tested as a bit mask here, though it is written as a plain number above. The
    // group id is given only for a dedicated spare, since that is the role tied to one group.
    if (status & rs::kDedicatedSpare)
        record.u16("PackageVDID", bytes::u16le(role.raw, rs::kDiskGroup));
    record.u8("ParentDeviceType", d[hi::kParentDeviceType]);
    record.u16("ParentID", bytes::u16le(d, hi::kParentID));
    record.u8("ParentPort", d[hi::kParentPort]);
    record.text("Serial", RecordWriter::rawText(d + hi::kSerial, hi::kSerialLength));
    record.u64("Size", bytes::u64le(d, hi::kSize64));

    APIAdapterConfigData adapterSettings;
    adapterSettings.readSingle(a);
    const _Adapter_Config_V2* adapterConfig = adapterSettings.getData(a, ok);
    // With polling off, no SMART request is sent to the disk. PDSMART is then 0, the same value a
    // failed read gives, and SMARTStatus is absent in both cases.
    if (adapterConfig->raw[ql::adapter_config::kSMARTPoll] == 0) {
        record.u8("PDSMART", 0);
    } else {
        APISMARTData smart;
        smart.readSingle(a);
        bool smartRead = false;
        // A reference and not a copy, so it is used only inside the block where `smart` lives.
        const SmartArrayRecord& table = *smart.getData(diskId, smartRead);
        record.u8("PDSMART", smartRead ? 1 : 0);
        if (smartRead) {
            // A disk past its thresholds answers the read with no attribute at all: only its
            // answer to the status request tells it from a disk without attributes.
            record.u8("SMARTStatus", table.raw[sa::kStatus]);
            smartLists(record, table);
        }
    }

    out = document.toString();
    // The record is written even when the role was not found; only this result tells the caller.
    return roleFound;
}

void PdInfo::getArray(unsigned int adapter, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    APIPdInfoData disks;
    disks.readRange(a);
    APIPdRaidStatus roles;
    // One read serves the whole loop, so all entries show roles from the same reading.
    roles.readSingle(a);
    XMLMiddle document("PDs");
    for (; !disks.isEnd(); disks.moveToNext()) {
        bool found = false;
        const HDInfoRecord disk = *disks.getData(disks.getID(), found);
        // The id for the role lookup and the answer comes from the disk record itself; getID only
        // gives the reader's position key.
        const uint16_t diskId = bytes::u16le(disk.raw, hi::kID);
        bool roleFound = false;
        const HDRaidStatusRecord* role = roles.getData(diskId, roleFound);
        RecordWriter record(*document.addStruct("PD"));
        record.u16("ID", diskId);
        const uint8_t status = roleFound ? role->raw[rs::kStatus] : kStatusUnknownRole;
        record.u8("PDStatus", status);
        // The check of roleFound comes first so that the substitute status 10 is never tested as a
        // mask and the role record is not used when it was not found.
        if (roleFound && (status & rs::kDedicatedSpare))
            record.u16("PackageVDID", bytes::u16le(role->raw, rs::kDiskGroup));
        record.u64("Size", bytes::u64le(disk.raw, hi::kSize64));
    }
    out = document.toString();
}
