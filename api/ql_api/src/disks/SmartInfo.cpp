// SMART verdict and attribute table of one disk, through the ATA or the SCSI pass-through.
#include "SmartInfo.h"

#include "ListHeader.h"
#include "RequestFrame.h"
#include "SingleReads.h"
#include "platform/Bytes.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;

namespace {

// Names are found by position: entry i belongs to id first + i. Inserting or removing a name
// shifts the ids of all names after it, so the "Invalid" entries have to stay as fillers.
struct NameRange {
    uint8_t first;
    std::vector<const char*> names;
};

const std::vector<NameRange>& diskRanges()
{
    // Built once, on the first call. The entries point to string literals, so a name handed out by
    // smartAttributeName stays valid for the life of the program.
    static const std::vector<NameRange> ranges = {
        {0, {"Invalid            ", "Read Error Rate    ", "Throughput         ", "Spin-Up Time       ",
             "Start/Stop Count   ", "Reallocated Sectors ", "Read channel margin", "Seek Error Rate    ",
             "Seek timer          ", "Power-On Hours Count", "Spin Retry Count    ", "Calibration retry   ",
             "Power Cycle Count   ", "Soft read error rate"}},
        {180, {"Used Reserved Block(Total)", "Invalid              ", "Invalid              ",
               "SATA Downshift Error", "End-to-End error    ", "Head Stability      ", "OpVibration Detection",
               "Reported Uncorrectable", "Command Timeout      ", "High Fly Writes      ", "Temperature Diff     ",
               "G-sense error rate  ", "Power-off retract   ", "Load/Unload cycle   ", "HDA temperature     ",
               "ECC recovered       ", "Reallocation count  ", "Current pending     ", "Offline scan wrong  ",
               "UDMA CRC error rate ", "Write error rate    ", "Soft read error rate", "Address Mark errors",
               "Run out cancel      ", "Soft ECC correction  ", "Thermal asperity rate", "Flying height        ",
               "Spin high current    ", "Spin buzz            ", "Offline seek        ", "Vibration During Write",
               "Vibration During Write", "Shock During Write"}},
        {220, {"Disk shift          ", "G-sense error rate  ", "Loaded hours        ", "Load/unload retry   ",
               "Load friction       ", "Load/Unload cycle   ", "Load-in time        ", "Torque amplification",
               "Power-off retract   ", "Invalid             ", "GMR head amplitude  ", "Temperature         ",
               "Endurance Remaining ", "Power-On Hours"}},
        {240, {"Head flying hours   ", "Total LBAs Written  ", "Total LBAs Read     ", "Invalid             ",
               "Invalid             ", "Invalid             ", "Invalid             ", "Invalid             ",
               "Invalid             ", "Invalid             ", "Read error retry rate", "Invalid             ",
               "Invalid             ", "Invalid             ", "Free Fall Protection"}},
    };
    return ranges;
}

const std::vector<NameRange>& solidStateRanges()
{
    // Ids 170 to 179 have names only in this family: 177 is "Wear Leveling Count" here and
    // "Unknown" for a rotating disk.
    static const std::vector<NameRange> ranges = {
        diskRanges()[0],
        {170, {"Grown Bad Blocks", "Program Fail Count(Total)", "Erase Fail Count(Total)",
               "Average Program/Erase Count", "Unexpected Power Loss Count", "Program Fail Count(Worst)",
               "Erase Fail Count(Worst)", "Wear Leveling Count", "Used Reserved Blocks(Worst)",
               "Used Reserved Blocks(Total)"}},
        {180, {"Unused Reserved Block", "Program Fail Count (Total)", "Erase Fail Count (Total)",
               "Runtime Bad Block (Total)", "End-to-End Data Errors Corrected", "Head Stability      ",
               "OpVibration Detection", "Uncorrectable Error Count", "Command Timeout      ", "High Fly Writes      ",
               "Airflow Temperature", "G-sense error rate  ", "Unsafe Shutdown Count", "Load/Unload cycle   ",
               "SSD Temperature     ", "ECC Error Rate", "Reallocation count  ", "Current Pending Sector Count",
               "Uncorrectable Sector Count", "CRC Error Count", "Write error rate    ", "Soft read error rate",
               "Address Mark errors", "Run out cancel      ", "Soft ECC correction  ", "Thermal asperity rate",
               "Flying height        ", "Spin high current    ", "Spin buzz            ", "Offline seek        ",
               "Vibration During Write", "Vibration During Write", "Shock During Write"}},
        {220, {"Disk shift          ", "G-sense error rate  ", "Loaded hours        ", "Load/unload retry   ",
               "Load friction       ", "Load/Unload cycle   ", "Load-in time        ", "Torque amplification",
               "Power-off retract   ", "Invalid             ", "GMR head amplitude  ", "Vendor Specific",
               "Available Reserved Space", "NAND GB written", "Vendor Specific", "POR Recovery Count"}},
        {240, {"Head flying hours   ", "Total Host Written  ", "Total Host Read     ", "Invalid             ",
               "Invalid             ", "Life Remaining      ", "Invalid             ", "Invalid             ",
               "Invalid             ", "Invalid             ", "Read error retry rate", "Invalid             ",
               "Invalid             ", "Invalid             ", "Free Fall Protection"}},
    };
    return ranges;
}

// The values are the ATA SMART feature codes themselves; smartCommand casts the step straight into
// the feature byte.
enum class SmartStep : uint8_t { ReturnStatus = 0xDA, Enable = 0xD8, ReadData = 0xD0, ReadThresholds = 0xD1 };

constexpr size_t kAtaHead = 16;
constexpr size_t kScsiHead = 56;
// Distance between two output entries. The code fills bytes 0 to 43 of each and leaves the last
// four as the caller had them.
constexpr size_t kEntrySize = 48;

// Builds one SMART command in the ATA or SCSI pass-through record and sends it; `lbaMid` gets
// the disk's answer register, `sector` the 512 data bytes when the step reads a sector.
uint8_t smartCommand(uint8_t adapter, uint16_t disk, bool scsi, SmartStep step, uint8_t* lbaMid, uint8_t* sector)
{
    const uint8_t feature = static_cast<uint8_t>(step);
    // The two read steps move one sector. The others announce a data length of 0, so the
    // pass-through exchanges the header alone.
    const uint8_t sectors = (step == SmartStep::ReadData || step == SmartStep::ReadThresholds) ? 1 : 0;
    // Room for a sector is kept for all steps: 568 bytes in the SCSI form, 528 in the ATA form.
    std::vector<uint8_t> record((scsi ? kScsiHead : kAtaHead) + 512, 0);
    uint8_t* r = record.data();
    uint8_t status;
    if (scsi) {
        // This is an ATA command wrapped in a SCSI one: 0xB0 is SMART, and 0x4F with 0xC2 is the
        // signature SMART commands must carry. Byte 6 holds the first signature byte, and the
        // answer is read back from that same place.
        const uint8_t cdb[12] = {0xA1, 0x08, 0x0D, feature, sectors, 0x00, 0x4F, 0xC2, 0x00, 0xB0, 0x00, 0x08};
        std::memcpy(r, cdb, sizeof(cdb));
        // QL_PassThrough_SCSI reads this field to size the exchange: 512 + 56 covers the whole
        // record.
        setU16le(r, 16, static_cast<uint16_t>(sectors * 512));
        r[18] = 0;
        r[19] = 12;
        setU32le(r, 20, 0xFFFFFFFF);
        status = QL_PassThrough_SCSI(adapter, disk, r);
        *lbaMid = r[6];
    } else {
        r[0] = feature;
        r[1] = sectors;
        r[3] = 0x4F;
        r[4] = 0xC2;
        r[5] = 0xA0;
        r[6] = 0xB0;
        // The ATA form keeps its length at offset 8, where QL_PassThrough_ATA looks for it; 512 +
        // 16 covers the record.
        setU16le(r, 8, static_cast<uint16_t>(sectors * 512));
        status = QL_PassThrough_ATA(adapter, r, disk);
        *lbaMid = r[3];
    }
    // On failure `sector` is not written, so callers must check the status before reading it.
    // `lbaMid` is set in either case and means something only after success.
    if (status == kSuccess && sector && sectors)
        std::memcpy(sector, r + (scsi ? kScsiHead : kAtaHead), 512);
    return status;
}

bool readSolidState(uint8_t adapter, uint16_t disk)
{
    // When no record comes back the answer is false, and the attributes get their rotating-disk
    // names.
    const ql::DiskRead read = ql::readDisk(adapter, disk);
    return read.found && read.record[ql::hd_info::kSolidState] != 0;
}

}  // namespace

const char* ql::smartAttributeName(uint8_t id, bool solidState)
{
    if (id != 255) {
        // The ranges do not overlap, so the first match is the right one. Id 194 gives index 194 -
        // 180 = 14, "HDA temperature" or "SSD Temperature"; id 215 falls between two ranges and
        // ends as "Unknown".
        for (const NameRange& range : solidState ? solidStateRanges() : diskRanges()) {
            if (id >= range.first && id < range.first + range.names.size())
                return range.names[id - range.first];
        }
    }
    return "Unknown";
}

extern "C" {

// Output layout: verdict in byte 0, entry count in bytes 2 and 3, entries of 48 bytes from byte 4.
// The caller's buffer must hold 4 + maxCount * 48 bytes; at most 30 entries are written, which
// take 1444.
uint8_t QL_PD_GET_SMART_INFO(uint8_t adapter, uint16_t disk, uint8_t maxCount, uint8_t* smart)
{
    if (!smart)
        return QL_MissingArgument();
    // Verdict and count are cleared before anything can fail, so an early return leaves an empty
    // table rather than old values.
    smart[0] = 0;
    setU16le(smart, 2, 0);
    _Adapter_Info info {};
    if (QL_ReadAdapterRecord(adapter, &info) != kSuccess) {
        // An unknown adapter offers no pass-through at all.
        if (!gAdapterManagement)
            return kNotInitialized;
        return kNotSupported;
    }
    const bool ata = QL_HasAdvancedFeature(info.raw, 0x8000000);
    const bool scsiOffered = QL_HasAdvancedFeature2(info.raw, 0x4);
    if (!ata && !scsiOffered)
        return kNotSupported;

    bool scsi = false;
    uint8_t lbaMid = 0;
    uint8_t status = kSuccess;
    // The SCSI route is tried first and chosen only if it succeeds with 0x4F; otherwise the ATA
    // route is asked. `scsi` then fixes the route for all later steps.
    if (scsiOffered) {
        status = smartCommand(adapter, disk, true, SmartStep::ReturnStatus, &lbaMid, nullptr);
        if (status == kSuccess && lbaMid == 0x4F) {
            scsi = true;
            smart[0] = 0x4F;
        }
    }
    if (!scsi) {
        status = smartCommand(adapter, disk, false, SmartStep::ReturnStatus, &lbaMid, nullptr);
        if (status == kSuccess)
            smart[0] = lbaMid;
    }
    // A disk that passes returns the signature byte 0x4F unchanged. With another verdict the table
    // is not read: the caller sees that value in byte 0, a count of 0 and the status of the
    // command.
    if (smart[0] != 0x4F)
        return status;

    uint8_t sector[512];
    // ATA disks refuse the SMART reads while SMART is disabled, so it is enabled before the data
    // is asked for.
    status = smartCommand(adapter, disk, scsi, SmartStep::Enable, &lbaMid, nullptr);
    if (status != kSuccess)
        return status;
    const bool solidState = readSolidState(adapter, disk);
    status = smartCommand(adapter, disk, scsi, SmartStep::ReadData, &lbaMid, sector);
    if (status != kSuccess)
        return status;
    uint16_t entries = 0;
    for (int slot = 0; slot < 30; ++slot) {
        // Slots of 12 bytes follow a 2-byte revision; slot 29 covers bytes 350 to 361, well inside
        // the sector. Empty slots are skipped, not taken as the end, since used ones may follow.
        const uint8_t* s = sector + 2 + slot * 12;
        if (s[0] == 0 || entries >= maxCount)
            continue;
        uint8_t* e = smart + 4 + static_cast<size_t>(entries) * kEntrySize;
        e[0] = s[0];
        // The field is zeroed and at most 31 characters are copied, so it always ends with a zero.
        // "End-to-End Data Errors Corrected" has 32 characters and loses its last one.
        std::memset(e + 1, 0, 32);
        const char* name = ql::smartAttributeName(s[0], solidState);
        std::memcpy(e + 1, name, std::min<size_t>(std::strlen(name), 31));
        std::memcpy(e + 33, s + 1, 2);  // flags
        e[35] = s[3];                   // current
        e[36] = s[4];                   // worst
        std::memcpy(e + 37, s + 5, 6);  // raw
        e[43] = 0;
        ++entries;
    }
    // The count is stored before the thresholds are read. If that read fails, the caller gets the
    // error together with usable entries whose thresholds are 0.
    setU16le(smart, 2, entries);
    status = smartCommand(adapter, disk, scsi, SmartStep::ReadThresholds, &lbaMid, sector);
    if (status != kSuccess)
        return status;
    for (int slot = 0; slot < 30; ++slot) {
        const uint8_t* s = sector + 2 + slot * 12;
        if (s[0] == 0)
            continue;
        for (uint16_t i = 0; i < entries; ++i) {
            uint8_t* e = smart + 4 + static_cast<size_t>(i) * kEntrySize;
            // Thresholds are matched by id, not by slot, so the two sectors may list attributes in
            // a different order. Ids left out because of maxCount find no entry and are ignored.
            if (e[0] == s[0]) {
                e[43] = s[1];
                break;
            }
        }
    }
    return status;
}

} // extern "C"
