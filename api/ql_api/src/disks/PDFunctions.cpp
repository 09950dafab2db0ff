// Physical-disk functions of the controller interface: disk lists with their mapping, settings,
// RAID roles, spares, background activity and the disk OEM block.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "SingleReads.h"
#include "platform/Bytes.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <cstring>
#include <vector>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;
namespace rs = ql::hd_raid_status;
namespace ai = ql::adapter_info;

namespace {

// QL_Spare_GetCurrentInfo returns this when the caller's buffer has no room for another spare.
constexpr uint8_t kNoMemory = 4;

using Premark = std::function<void(uint8_t* list, uint16_t recordSize)>;
using Mapper = std::function<void(AdapterData* adapter, uint8_t* list)>;

// One list request in the lookup frame: premark, exchange, and the mapping after a good read.
// A failed read reports no records, whatever the answer wrote into the header; the requested
// count stays as the controller was asked (only the extended disk list puts the caller's back).
uint8_t listRequest(uint8_t adapterNo, uint8_t* list, uint16_t recordSize, uint8_t cls, uint8_t function,
                    CapabilityTest gate = nullptr, const Premark& premark = {}, const Mapper& map = {},
                    uint8_t byte4 = 0)
{
    // Checked before the frame is entered, so every list function built on this helper can pass
    // its caller's pointer straight through.
    if (!list)
        return QL_MissingArgument();
    return QL_RunFrame(adapterNo, FrameVariant::Lookup, gate, [&](AdapterData* adapter) {
        // The command block is 16 bytes with the class at byte 0 and the function at byte 1; the
        // rest is zero apart from byte 4.
        uint8_t block[16] = {cls, function};
        block[4] = byte4;
        const uint8_t status = QL_ListExchange(
            adapter, list, recordSize, block,
            [&] {
                // The premark runs as part of the exchange rather than ahead of it.
                // QL_PD_GetHDRaidStatus relies on that to learn whether its request got this far.
                if (premark)
                    premark(list, recordSize);
            },
            ListCountAfter::Asked);
        if (status != kSuccess)
            lh::setReturned(list, 0);
        else if (map)
            map(adapter, list);
        return status;
    });
}

// A request without data, direction 0, with the disk id at bytes 2-3.
uint8_t diskCommand(uint8_t adapterNo, uint8_t cls, uint8_t function, uint16_t disk, uint8_t byte4 = 0,
                    uint8_t byte5 = 0, CapabilityTest gate = nullptr)
{
    // Bytes 4 and 5 carry the command's argument, such as a new status or the two halves of a
    // group id.
    return QL_RunFrame(adapterNo, FrameVariant::Lookup, gate, [&](AdapterData* adapter) {
        uint8_t block[16] = {cls, function};
        setU16le(block, 2, disk);
        block[4] = byte4;
        block[5] = byte5;
        return adapter->process(adapter, block, nullptr, 0, 0);
    });
}

// Run before the exchange, so a slot the controller does not fill still reads as not present and
// mapDisks drops it. The caller's buffer must hold as many records as its header requests.
void clearPresent(uint8_t* list, uint16_t recordSize)
{
    for (uint16_t i = 0; i < lh::requested(list); ++i)
        setU8(list + lh::kSize + static_cast<size_t>(i) * recordSize, hd::kPresent, 0);
}

// Turns raw controller records into the form callers see, in place. It must run once per answer,
// because a second pass would scale the sizes again.
void mapDisks(AdapterData* adapter, uint8_t* list)
{
    QL_MapList(list, hd::kSize, [&](uint8_t* r) {
        if (u8(r, hd::kPresent) == 0 || u8(r, hd::kDeviceType) == hd::kHiddenDeviceType || (u8(r, hd::kDiskFlags) & 0x20))
            return ListEntry::Drop;
        setU8(r, hd::kAdapterID, adapter->getDeviceID(adapter));
        uint32_t blockSize = u32le(r, hd::kBlockSize);
        // Anything below 1024, including 0, is taken as 512 and written back, so the reported
        // block size matches the one used for the size below.
        if (blockSize < 1024) {
            blockSize = 512;
            setU32le(r, hd::kBlockSize, blockSize);
        }
        // The size arrives in blocks and leaves in KB: 1000 blocks of 4096 bytes become 4000, and
        // 1000 blocks of 512 become 500.
        setU64le(r, hd::kSize64, (u64le(r, hd::kSize64) * blockSize) >> 10);
        setU8(r, hd::kDiskFlags3, u8(r, hd::kDiskFlags3) & ~0x06);
        // Bit 1 of this byte is kept only while bit 0 is clear.
        if (u8(r, hd::kDiskFlags2) & 0x01)
            setU8(r, hd::kDiskFlags2, u8(r, hd::kDiskFlags2) & ~0x02);
        return ListEntry::Keep;
    });
}

// The RAID-status record of one disk; `found` false when the controller listed none.
struct SingleRaidStatus {
    // Starts as a failure with no bits set, so a reader that looks at `bits` without `found` sees
    // a disk with no role.
    uint8_t status = kFailed;
    bool found = false;
    uint8_t bits = 0;
};

// Asks for a list of one and accepts the record only if its id is the one asked for. A successful
// read without that record keeps kSuccess with `found` false, so callers that need the record must
// test both.
SingleRaidStatus readRaidStatus(uint8_t adapterNo, uint16_t disk)
{
    std::vector<uint8_t> list = ql::singleList(disk, rs::kSize);
    SingleRaidStatus result;
    result.status = QL_PD_GetHDRaidStatus(adapterNo, list.data());
    if (result.status == kSuccess && lh::returned(list.data()) >= 1 && u16le(list.data() + lh::kSize, rs::kDiskID) == disk) {
        result.found = true;
        result.bits = u8(list.data() + lh::kSize, rs::kStatus);
    }
    return result;
}

bool hasExpanders(const uint8_t* record) { return u8(record, ai::kMaxExpander) != 0; }
bool hasPortMultipliers(const uint8_t* record) { return u8(record, ai::kMaxPM) != 0; }
bool hasOem(const uint8_t* record) { return QL_HasAdvancedFeature(record, 0x40000000); }
// Two conditions apply: bit 0 of the feature flags must be set and advanced feature 0x1000000 must
// be absent.
bool sparesAllowed(const uint8_t* record)
{
    return (u8(record, ai::kFeatureFlags) & 0x01) && !QL_HasAdvancedFeature(record, 0x1000000);
}
bool setConfigAllowed(const uint8_t* record) { return !QL_HasAdvancedFeature(record, 0x80000); }

// Encryption-capable adapters: the RAID-status list is rebuilt from the disk list, so every
// present disk shows, and a disk whose port is locked reads as offline.
// `capacity` and `start` are the caller's, read before any answer could rewrite its header.
uint8_t mapEncryptedRaidStatus(uint8_t adapterNo, uint8_t* list, uint16_t capacity, uint16_t start)
{
    lh::setRequested(list, capacity);
    std::vector<uint8_t> disks(lh::kSize + static_cast<size_t>(capacity) * hd::kSize, 0);
    lh::setType(disks.data(), lh::kTypeFromStart);
    lh::setStart(disks.data(), start);
    lh::setRequested(disks.data(), capacity);
    uint8_t status = QL_PD_GetHDInfo_Ext(adapterNo, disks.data());
    // The whole buffer is built again before the basic request, since the failed extended one may
    // have rewritten header or records.
    if (status != kSuccess) {
        std::fill(disks.begin(), disks.end(), 0);
        lh::setType(disks.data(), lh::kTypeFromStart);
        lh::setStart(disks.data(), start);
        lh::setRequested(disks.data(), capacity);
        status = QL_PD_GetHDInfo(adapterNo, disks.data());
    }
    // If both disk lists fail the count is 0, the filter below drops every status record, and the
    // disk list's error is what gets returned.
    const uint16_t diskCount = status == kSuccess ? lh::returnedWithin(disks.data(), capacity) : 0;
    auto diskRecord = [&](uint16_t i) { return disks.data() + lh::kSize + static_cast<size_t>(i) * hd::kSize; };
    uint8_t* records = list + lh::kSize;
    uint16_t count = lh::returnedWithin(list, capacity);

    // First pass: add a free record for each listed disk the status list lacks. Additions stop at
    // the caller's capacity: with room for 4 and 3 records present, only one more goes in.
    for (uint16_t d = 0; d < diskCount; ++d) {
        const uint16_t id = u16le(diskRecord(d), hd::kID);
        bool listed = false;
        for (uint16_t i = 0; i < count && !listed; ++i)
            listed = u16le(records + i * rs::kSize, rs::kDiskID) == id;
        if (!listed && count < capacity) {
            uint8_t* added = records + static_cast<size_t>(count++) * rs::kSize;
            std::memset(added, 0, rs::kSize);
            setU16le(added, rs::kDiskID, id);
            setU8(added, rs::kStatus, rs::kFree);
        }
    }
    // The new count has to be in the header before QL_MapList walks the list, or the added records
    // would be left out of the filtering.
    lh::setReturned(list, count);
    // Second pass: a status record stays only if the disk list holds the same id as a present,
    // unhidden disk.
    QL_MapList(list, rs::kSize, [&](uint8_t* r) {
        for (uint16_t d = 0; d < diskCount; ++d) {
            if (u16le(diskRecord(d), hd::kID) == u16le(r, rs::kDiskID))
                return (u8(diskRecord(d), hd::kPresent) != 0 && u8(diskRecord(d), hd::kDeviceType) != hd::kHiddenDeviceType)
                           ? ListEntry::Keep
                           : ListEntry::Drop;
        }
        return ListEntry::Drop;
    });
    // Paging follows the disk list, because that list and not the status answer decided which
    // disks are on this page.
    lh::setNextStart(list, lh::nextStart(disks.data()));

    // Third pass, on the records that were kept. The count is read again because the filter may
    // have shortened the list.
    const uint16_t kept = lh::returnedWithin(list, capacity);
    for (uint16_t i = 0; i < kept; ++i) {
        uint8_t* r = records + static_cast<size_t>(i) * rs::kSize;
        const uint8_t* disk = nullptr;
        for (uint16_t d = 0; d < diskCount && !disk; ++d)
            if (u16le(diskRecord(d), hd::kID) == u16le(r, rs::kDiskID))
                disk = diskRecord(d);
        if (!disk)
            break;
        // A port whose configuration cannot be read, or comes back without a record, is treated as
        // link 0.
        std::vector<uint8_t> port = ql::singleList(u8(disk, hd::kParentPort), ql::aes_port::kSize);
        status = QL_AES_GetPortConfig(adapterNo, port.data());
        const uint8_t link =
            (status == kSuccess && lh::returned(port.data()) >= 1) ? u8(port.data() + lh::kSize, ql::aes_port::kLink) : 0;
        std::vector<uint8_t> config = ql::singleList(u16le(r, rs::kDiskID), ql::hd_config::kSize);
        status = QL_PD_GetConfig(adapterNo, config.data());
        // Without its configuration a disk keeps the status it had, and the walk goes on to the
        // next one.
        if (status != kSuccess)
            continue;
        const uint8_t flags =
            lh::returned(config.data()) >= 1 ? u8(config.data() + lh::kSize, ql::hd_config::kEncryptionFlags) : 0;
        // On link 1 both low flag bits must be set for the disk to stay online, so flags 0x01 read
        // as offline and 0x03 do not. On other links bit 0 alone makes it offline, so 0x01 is
        // offline and 0x02 is not.
        const bool offline = link == 1 ? (flags & 0x03) != 0x03 : (flags & 0x01) != 0;
        // The offline bit is added to the roles already there, so an assigned disk stays marked as
        // assigned.
        if (offline)
            setU8(r, rs::kStatus, u8(r, rs::kStatus) | rs::kOffline);
    }
    // With no record kept this is the disk list's status; otherwise it is that of the last
    // configuration read.
    return status;
}

}  // namespace

extern "C" {

uint8_t QL_PD_GetHDInfo(uint8_t adapter, uint8_t* list)
{
    return listRequest(adapter, list, hd::kSize, 0xF3, 0x00, nullptr, clearPresent, mapDisks);
}

uint8_t QL_PD_GetHDInfo_Ext(uint8_t adapter, uint8_t* list)
{
    // Saved before the request because the exchange leaves the asked count in the header, and put
    // back on success and failure alike. A null list is left for listRequest to refuse.
    const uint16_t capacity = list ? lh::requested(list) : 0;
    const uint8_t status = listRequest(adapter, list, hd::kSize, 0xF3, 0x09, nullptr, clearPresent, mapDisks);
    if (list)
        lh::setRequested(list, capacity);
    return status;
}

uint8_t QL_PD_GetExpanderInfo(uint8_t adapter, uint8_t* list)
{
    return listRequest(adapter, list, 132, 0xF3, 0x01, hasExpanders, {}, [](AdapterData* a, uint8_t* l) {
        QL_MapList(l, 132, [&](uint8_t* r) {
            // A zero at byte 38 marks an empty record, here and in the port multiplier list.
            if (r[38] == 0)
                return ListEntry::Drop;
            r[64] = a->getDeviceID(a);
            r[80] = r[97] = r[102] = r[111] = 0;
            // The byte is inverted for callers: 0 becomes 1, and any other value becomes 0.
            r[66] = r[66] == 0 ? 1 : 0;
            return ListEntry::Keep;
        });
    });
}

uint8_t QL_PD_GetPMInfo(uint8_t adapter, uint8_t* list)
{
    return listRequest(adapter, list, 80, 0xF3, 0x02, hasPortMultipliers, {}, [](AdapterData* a, uint8_t* l) {
        QL_MapList(l, 80, [&](uint8_t* r) {
            if (r[38] == 0)
                return ListEntry::Drop;
            r[64] = a->getDeviceID(a);
            return ListEntry::Keep;
        });
    });
}

uint8_t QL_PD_GetFreeSpaceInfo(uint8_t adapter, uint8_t* list)
{
    namespace fs = ql::free_space;
    return listRequest(adapter, list, fs::kSize, 0xF1, 0x14, nullptr, {}, [](AdapterData* a, uint8_t* l) {
        QL_MapList(l, fs::kSize, [&](uint8_t* r) {
            // Disk id 255 ends the walk here, while the SMART list below drops such a record and
            // carries on.
            if (u16le(r, fs::kDiskID) == 255)
                return ListEntry::Stop;
            setU8(r, fs::kAdapterID, a->getDeviceID(a));
            uint16_t blockSize = u16le(r, fs::kBlockSize);
            // Same rule and same conversion to KB as in mapDisks, but the block size field in this
            // record is 16 bits wide.
            if (blockSize < 1024) {
                blockSize = 512;
                setU16le(r, fs::kBlockSize, blockSize);
            }
            setU64le(r, fs::kSize64, (u64le(r, fs::kSize64) * blockSize) >> 10);
            return ListEntry::Keep;
        });
    });
}

uint8_t QL_PD_GetConfig(uint8_t adapter, uint8_t* list)
{
    namespace hc = ql::hd_config;
    const uint8_t status = listRequest(
        adapter, list, hc::kSize, 0xF3, 0x03, nullptr,
        [](uint8_t* l, uint16_t size) {
            // Every requested slot is marked with id 0xFFFF first, so the mapping can tell slots
            // the controller left alone from disk 0.
            for (uint16_t i = 0; i < lh::requested(l); ++i)
                setU16le(l + lh::kSize + static_cast<size_t>(i) * size, hc::kDiskID, 0xFFFF);
        },
        [&](AdapterData*, uint8_t* l) {
            QL_MapList(l, hc::kSize, [&](uint8_t* r) {
                const uint16_t id = u16le(r, hc::kDiskID);
                // Each record that was filled in costs a further disk read, and those whose disk
                // is not usable are dropped.
                return (id != 0xFFFF && ql::readDisk(adapter, id).usable()) ? ListEntry::Keep : ListEntry::Drop;
            });
        });
    return status;
}

uint8_t QL_PD_GetSmartStatus(uint8_t adapter, uint8_t* list)
{
    // Records are 8 bytes with the disk id at bytes 2-3, where 255 marks one to drop. The final
    // argument goes into byte 4 of the command.
    return listRequest(
        adapter, list, 8, 0xF3, 0x08, nullptr, {},
        [](AdapterData*, uint8_t* l) {
            QL_MapList(l, 8, [](uint8_t* r) { return u16le(r, 2) == 255 ? ListEntry::Drop : ListEntry::Keep; });
        },
        4);
}

uint8_t QL_PD_GetHDRaidStatus(uint8_t adapter, uint8_t* list)
{
    if (!list)
        return QL_MissingArgument();
    // Both are taken now because the exchange may change the header, and mapEncryptedRaidStatus
    // needs the values as the caller set them.
    const uint16_t capacity = lh::requested(list);
    const uint16_t start = lh::start(list);
    bool asked = false; // the package took the request: not refused before anything was sent
    const uint8_t status =
        listRequest(adapter, list, rs::kSize, 0xF1, 0x0E, nullptr, [&](uint8_t*, uint16_t) { asked = true; });
    // A request refused before the premark ran returns its own status here, ahead of the adapter
    // and disk reads that follow.
    if (!asked)
        return status;
    _Adapter_Info info {};
    const bool encrypted = QL_ReadAdapterRecord(adapter, &info) == kSuccess &&
                           QL_HasAdvancedFeature(info.raw, 0x1000);
    // Taken even when the status request failed: listRequest has then set the count to 0, and the
    // list is rebuilt from the disk list alone.
    if (encrypted)
        return mapEncryptedRaidStatus(adapter, list, capacity, start);
    if (status != kSuccess)
        return status;
    uint8_t lastRead = kSuccess;
    // Unlike the other lists, this filter runs after listRequest has returned, because the
    // encrypted case must see the records unfiltered.
    QL_MapList(list, rs::kSize, [&](uint8_t* r) {
        const uint16_t id = u16le(r, rs::kDiskID);
        if (id == 0xFFFF)
            return ListEntry::Drop;
        const ql::DiskRead disk = ql::readDisk(adapter, id);
        lastRead = disk.status;
        return disk.usable() ? ListEntry::Keep : ListEntry::Drop;
    });
    // One kept record is enough for success. If all were dropped, the status of the last disk read
    // explains why; a list that was empty from the start stays a success.
    return lh::returned(list) > 0 ? kSuccess : lastRead;
}

uint8_t QL_PD_GetBGAStatus(uint8_t adapter, uint8_t* list)
{
    namespace bs = ql::hd_bga_status;
    return listRequest(adapter, list, bs::kSize, 0xF1, 0x1E, nullptr, {}, [](AdapterData*, uint8_t* l) {
        QL_MapList(l, bs::kSize, [](uint8_t* r) { return r[bs::kUnused] == 0xFF ? ListEntry::Drop : ListEntry::Keep; });
    });
}

uint8_t QL_PD_SetConfig(uint8_t adapter, uint16_t disk, const uint8_t* config8)
{
    namespace hc = ql::hd_config;
    if (!config8)
        return QL_MissingArgument();
    // The command is sent from a local copy, so the caller's const buffer is not handed to the
    // package.
    uint8_t copy[hc::kSize];
    std::memcpy(copy, config8, sizeof(copy));
    return QL_RunFrame(adapter, FrameVariant::Lookup, setConfigAllowed, [&](AdapterData* data) -> uint8_t {
        const ql::DiskRead single = ql::readDisk(adapter, disk);
        if (single.status != kSuccess)
            return single.status;
        // The extended record identifies a plain disk by device type 0, the basic one by flag 0x08
        // being clear. A read that finds no record passes this test.
        if (single.found && (single.extended ? u8(single.record, hd::kDeviceType) != 0
                                             : (u8(single.record, hd::kDiskFlags) & 0x08) != 0))
            return kInvalidParameter;  // not a plain hard disk
        std::vector<uint8_t> current = ql::singleList(disk, hc::kSize);
        // Calls back into a list function while already inside a frame for the same adapter, so
        // the frame must allow nested entry. Only the write-cache byte is compared: a record that
        // differs elsewhere alone is not sent.
        if (QL_PD_GetConfig(adapter, current.data()) != kSuccess || lh::returned(current.data()) != 1 ||
            u8(current.data() + lh::kSize, hc::kWriteCache) == copy[hc::kWriteCache])
            return kSuccess;  // nothing to change
        uint8_t block[16] = {0xF3, 0x04};
        setU16le(block, 2, disk);
        // Paging controllers take the record behind a marked block; the others take it as a
        // plain 8-byte write (their package would send from behind a header it does not have).
        if (u16le(data->record, ai::kMaxTransferKB) > 0)
            block[15] = 1;
        return data->process(data, block, copy, hc::kSize, 0);
    });
}

uint8_t QL_PD_WipeHDMDD(uint8_t adapter, uint16_t disk, uint8_t flag)
{
    // Any non-zero flag is sent as 1.
    return diskCommand(adapter, 0xF1, 0x0D, disk, flag ? 1 : 0);
}

uint8_t QL_PD_SetHDStatus(uint8_t adapter, uint16_t disk, uint8_t status)
{
    if (!gAdapterManagement)
        return kNotInitialized;
    // The current roles are read for every request, not just for status 3, so a disk whose RAID
    // status cannot be read gets no command.
    const SingleRaidStatus current = readRaidStatus(adapter, disk);
    if (current.status != kSuccess)
        return current.status;
    // A disk without a record has no bits set and is refused here as well.
    if (status == 3 && !(current.bits & rs::kOffline))
        return 84;  // only an offline disk can be brought online
    return diskCommand(adapter, 0xF1, 0x12, disk, status);
}

uint8_t QL_PD_FreeHD2GlobalSpare(uint8_t adapter, uint16_t disk)
{
    return diskCommand(adapter, 0xF1, 0x0F, disk, 0, 0, sparesAllowed);
}

uint8_t QL_PD_FreeHD2DGSpare(uint8_t adapter, uint16_t disk, uint16_t diskGroup)
{
    // The group id is split with its low byte first: group 0x0102 sends 0x02 in byte 4 and 0x01 in
    // byte 5.
    return diskCommand(adapter, 0xF1, 0x29, disk, static_cast<uint8_t>(diskGroup), static_cast<uint8_t>(diskGroup >> 8),
                       sparesAllowed);
}

uint8_t QL_PD_Spare2FreeHD(uint8_t adapter, uint16_t disk)
{
    if (!gAdapterManagement)
        return kNotInitialized;
    const SingleRaidStatus current = readRaidStatus(adapter, disk);
    if (current.status != kSuccess)
        return current.status;
    // A disk with no record, or one holding neither spare role, fails here without a command being
    // sent.
    if (!current.found || !(current.bits & (rs::kGlobalSpare | rs::kDedicatedSpare)))
        return kFailed;
    return diskCommand(adapter, 0xF1, 0x11, disk);
}

uint8_t QL_PD_GetMBRInfo(uint8_t adapter, uint8_t* mbr)
{
    namespace mb = ql::mbr;
    if (!mbr)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, nullptr, [&](AdapterData* data) {
        // The count byte can say up to 255; there are 128 values.
        const size_t clear = u8(mbr, mb::kCount) < mb::kEntries ? u8(mbr, mb::kCount) : mb::kEntries;
        // Only as many values as the caller's count byte names are cleared before the exchange.
        std::memset(mbr + mb::kValues, 0, clear);
        const uint8_t block[16] = {0xF1, 0x15};
        const uint8_t status = QL_ExchangeRecord(data, block, mbr, mb::kSize);
        // The count is read again, now as the answer left it, and every later entry gets id 0xFFFF
        // and value 0xFF. With a count of 3, entries 3 to 127 are filled. This also happens after
        // a failed exchange.
        for (size_t i = u8(mbr, mb::kCount); i < mb::kEntries; ++i) {
            setU16le(mbr, mb::kDiskIDs + 2 * i, 0xFFFF);
            setU8(mbr, mb::kValues + i, 0xFF);
        }
        return status;
    });
}

uint8_t QL_PD_RCT_GetCount(uint8_t adapter, uint16_t disk, uint32_t* count)
{
    if (!count)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, nullptr, [&](AdapterData* data) {
        uint8_t block[16] = {0xF1, 0x1A};
        setU16le(block, 2, disk);
        // Starts at zero and is copied out whatever the status, so callers must check the status
        // before trusting a count of 0.
        uint8_t answer[4] = {};
        const uint8_t status = data->process(data, block, answer, 4, 1);
        *count = u32le(answer, 0);
        return status;
    });
}

uint8_t QL_PD_GetRCT(uint8_t adapter, uint16_t disk, uint8_t* entries, uint32_t entryCount)
{
    // Entries are 16 bytes, and the limit keeps the byte length within 32 bits: 0x0FFFFFFF entries
    // give 0xFFFFFFF0, while one more would wrap to 0.
    if (!entries || entryCount > 0x0FFFFFFF)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, nullptr, [&](AdapterData* data) {
        uint8_t block[16] = {0xF1, 0x1B};
        setU16le(block, 2, disk);
        return data->process(data, block, entries, entryCount * 16, 1);
    });
}

uint8_t QL_PD_BGAControl(uint8_t adapter, uint16_t disk, uint8_t action)
{
    if (!gAdapterManagement)
        return kNotInitialized;
    // Other actions get 153 without reaching the controller.
    if (action != 2 && action != 3 && action != 4 && action != 7)
        return 153;
    return diskCommand(adapter, 0xF1, 0x1D, disk, action);
}

uint8_t QL_PD_StartDataScrub(uint8_t adapter, uint16_t disk) { return diskCommand(adapter, 0xF1, 0x1C, disk); }
uint8_t QL_PD_StartMediaPatrol(uint8_t adapter, uint16_t disk) { return diskCommand(adapter, 0xF1, 0x18, disk); }

uint8_t QL_PD_OEMData(uint8_t adapter, uint8_t* block)
{
    if (!block)
        return QL_MissingArgument();
    return QL_RunFrame(
        adapter, FrameVariant::Lookup, hasOem,
        [&](AdapterData* data) {
            // The caller's block states its own length in its first two bytes, so the buffer must
            // really be that long. Bytes 6-7 are passed on in the command.
            const uint16_t length = u16le(block, 0);
            uint8_t request[16] = {0xF3, 0x0F};
            setU16le(request, 2, u16le(block, 6));
            return QL_ExchangeRecord(data, request, block, length);
        },
        kNotSupported);
}

// The summary starts with the buffer size at byte 0, supplied by the caller. The entry count goes
// to byte 4, the GiB total of assigned spares to byte 8, and 16-byte entries follow from byte 16.
uint8_t QL_Spare_GetCurrentInfo(uint8_t adapter, uint8_t* summary)
{
    if (!gAdapterManagement)
        return kNotInitialized;
    _Adapter_Info info {};
    // An adapter that is not there is the null adapter, whose zeroed record gives no page size.
    if (QL_ReadAdapterRecord(adapter, &info) != kSuccess)
        info = {};
    const uint32_t pageSize = u16le(info.raw, ai::kMaxTransferKB) * 1024u;
    // Tested before the summary pointer, so an adapter without a page size answers kNotSupported
    // even for a null summary.
    if (pageSize == 0)
        return kNotSupported;
    if (!summary)
        return kInvalidParameter;
    const uint32_t bufferSize = u32le(summary, 0);
    const uint16_t perPage = static_cast<uint16_t>((pageSize - lh::kSize) / rs::kSize);
    std::vector<uint8_t> page(lh::kSize + static_cast<size_t>(perPage) * rs::kSize);
    // The header fields are cleared whatever the stated size, so the buffer must hold at least 16
    // bytes.
    setU16le(summary, 4, 0);
    setU64le(summary, 8, 0);
    // `used` counts the header and every spare met, while `entries` counts only those written. A
    // spare whose disk read fails uses up room without leaving an entry.
    uint32_t used = 16;
    uint16_t entries = 0;
    uint64_t assignedGiB = 0;
    uint16_t start = 0;
    uint8_t status = kSuccess;
    for (;;) {
        std::fill(page.begin(), page.end(), 0);
        lh::setType(page.data(), lh::kTypeFromStart);
        lh::setStart(page.data(), start);
        lh::setRequested(page.data(), perPage);
        status = QL_PD_GetHDRaidStatus(adapter, page.data());
        if (status != kSuccess)
            break;
        const uint16_t count = lh::returnedWithin(page.data(), perPage);
        for (uint16_t i = 0; i < count; ++i) {
            const uint8_t* r = page.data() + lh::kSize + static_cast<size_t>(i) * rs::kSize;
            if (!(u8(r, rs::kStatus) & (rs::kGlobalSpare | rs::kDedicatedSpare)))
                continue;
            // A read that succeeds without a record counts with the zeroed record it asked with.
            const ql::DiskRead disk = ql::readDisk(adapter, u16le(r, rs::kDiskID), false);
            if (disk.status == kSuccess) {
                // The disk size is in KB here, so a shift by 20 gives whole GiB, rounded down:
                // 1048576 KB is 1.
                const uint64_t gib = u64le(disk.record, hd::kSize64) >> 20;
                // Only spares that also carry the assigned role count towards the total, and they
                // do so even if their entry no longer fits.
                if (u8(r, rs::kStatus) & rs::kAssigned)
                    assignedGiB += gib;
                // A 48-byte buffer holds the header and two entries; a third would need 64 bytes,
                // so it is left out and the check below reports kNoMemory.
                if (16u + (entries + 1u) * 16u <= bufferSize) {
                    uint8_t* entry = summary + 16 + static_cast<size_t>(entries) * 16;
                    std::memset(entry, 0, 16);
                    setU16le(entry, 0, u16le(r, rs::kDiskID));
                    setU64le(entry, 8, gib);
                    ++entries;
                }
            }
            if (used + 16 > bufferSize) {
                status = kNoMemory;
                break;
            }
            used += 16;
        }
        const uint16_t next = lh::nextStart(page.data());
        // The inner break leaves only the page walk, so the status is tested again here. A next
        // start that does not advance also ends the loop, which would otherwise read the same page
        // again.
        if (status != kSuccess || next == lh::kEndOfList || next <= start)
            break;
        start = next;
    }
    // Written on every way out of the loop, so after an error the summary describes the spares
    // handled up to that point.
    setU16le(summary, 4, entries);
    setU64le(summary, 8, assignedGiB);
    return status;
}

// Answers 0 for every disk without asking the controller.
uint8_t QL_DiskHasOS(uint8_t, uint16_t) { return 0; }

}  // extern "C"
