/*
 * Tells whether given disks or virtual disks hold the running system, by matching their serials
 * against the host's system disks. OSCheckManagement_init must run first, because it fills the
 * scanner that the checks read and they fail without it. A disk that is free is compared by its
 * own serial, while an assigned one is traced through its blocks to virtual disks, which are
 * compared instead. Controller errors are passed back to the caller as they are.
 */
#include "OSCheckManagement.h"

#include "DriveIdentification.h"
#include "ListHeader.h"
#include "SingleReads.h"
#include "SystemDiskScanner.h"
#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <vector>

using namespace ql::status;
using platform::bytes::u16le;
namespace lh = ql::list_header;

// Owned here: OSCheckManagement_init creates it and OSCheckManagement_finally deletes it. Null
// means the checks have no list to compare with.
SystemDiskScanner* globalSystemDiskScanner = nullptr;

namespace {

constexpr uint8_t kVDHoldsSystem = 158;
constexpr uint8_t kDiskHoldsSystem = 159;

bool matchesSystemDisk(const DriveIdentification& identification)
{
    for (const auto& disk : globalSystemDiskScanner->getList())
        if (identification.equal(*disk))
            return true;
    return false;
}

// Gives 158 on a match, the query's own status if that fails, and success when no record comes
// back or nothing matches.
uint8_t checkOneVD(uint8_t adapter, uint16_t vd)
{
    std::vector<uint8_t> list = ql::singleList(vd, ql::ld_info::kSize);
    const uint8_t status = QL_LD_GetInfo(adapter, list.data());
    if (status != kSuccess || lh::returned(list.data()) == 0)
        return status;
    return matchesSystemDisk(VDIdentification(adapter, list.data() + lh::kSize)) ? kVDHoldsSystem : kSuccess;
}

}  // namespace

extern "C" {

void OSCheckManagement_init(void)
{
    // Dropping an earlier scanner first lets init be called again without leaking it, and the new
    // list starts empty.
    OSCheckManagement_finally();
    globalSystemDiskScanner = getSystemDiskScannerInstance();
    globalSystemDiskScanner->scan();
}

void OSCheckManagement_finally(void)
{
    delete globalSystemDiskScanner;
    globalSystemDiskScanner = nullptr;
}

uint8_t OSCheckManagement_checkVD(uint8_t adapter, uint8_t count, const uint16_t* ids)
{
    if (!globalSystemDiskScanner)
        return kFailed;
    uint8_t status = kSuccess;
    // The loop ends at the first status other than success, so a match or an error hides the ids
    // after it. A null id array or a count of 0 gives success.
    for (uint8_t i = 0; i < count && ids && status == kSuccess; ++i)
        status = checkOneVD(adapter, ids[i]);
    return status;
}

uint8_t OSCheckManagement_checkHD(uint8_t adapter, uint8_t count, const uint16_t* ids)
{
    if (!globalSystemDiskScanner)
        return kFailed;
    uint8_t result = kSuccess;
    for (uint8_t i = 0; i < count && ids && result == kSuccess; ++i) {
        // Each id is sorted anew by its RAID status, so one call may mix free and assigned disks.
        result = inter_isFreeDisk(adapter, ids[i]) ? inter_OSCheckManagement_checkFreeHD(adapter, ids[i])
                                                    : inter_OSCheckManagement_checkMemberHD(adapter, ids[i]);
    }
    return result;
}

} // extern "C"

bool inter_isFreeDisk(uint8_t adapter, uint16_t disk)
{
    std::vector<uint8_t> list = ql::singleList(disk, ql::hd_raid_status::kSize);
    // A disk whose RAID status cannot be read is treated as free, and is then compared by its own
    // serial.
    if (QL_PD_GetHDRaidStatus(adapter, list.data()) != kSuccess || lh::returned(list.data()) == 0)
        return true;
    return (list[lh::kSize + ql::hd_raid_status::kStatus] & ql::hd_raid_status::kAssigned) == 0;
}

uint8_t inter_OSCheckManagement_checkFreeHD(uint8_t adapter, uint16_t disk)
{
    std::vector<uint8_t> list = ql::singleList(disk, ql::hd_info::kSize);
    uint8_t status = QL_PD_GetHDInfo_Ext(adapter, list.data());
    if (status != kSuccess) {
        // The failed call may have altered the list, so the older query gets a new one.
        list = ql::singleList(disk, ql::hd_info::kSize);
        status = QL_PD_GetHDInfo(adapter, list.data());
    }
    if (status != kSuccess || lh::returned(list.data()) == 0)
        return status;
    return matchesSystemDisk(HDIdentification(list.data() + lh::kSize)) ? kDiskHoldsSystem : kSuccess;
}

uint8_t inter_OSCheckManagement_checkMemberHD(uint8_t adapter, uint16_t disk)
{
    std::vector<uint8_t> blocks = ql::singleList(disk, ql::hd_block_info::kSize);
    uint8_t status = QL_BLK_GetHDBlock(adapter, blocks.data());
    if (status != kSuccess || lh::returned(blocks.data()) == 0)
        return status;
    const uint8_t* record = blocks.data() + lh::kSize;
    // The count comes from the record and is capped at 16: a value of 20 reads 16 block ids.
    const uint8_t count = record[3] < 16 ? record[3] : 16;
    for (uint8_t i = 0; i < count && status == kSuccess; ++i) {
        std::vector<uint8_t> block = ql::singleList(u16le(record, ql::hd_block_info::kBlockIDs + 2u * i), ql::block_info::kSize);
        status = QL_BLK_GetInfo(adapter, block.data());
        // After a failed query the loop condition ends the loop and the error is returned; an
        // empty answer only moves on to the next block.
        if (status != kSuccess || lh::returned(block.data()) == 0)
            continue;
        const uint16_t group = u16le(block.data() + lh::kSize, ql::block_info::kDGID);
        // 255 and 0xFFFF are passed over, so such a block adds no check and leaves the status at
        // success.
        if (group != 255 && group != 0xFFFF)
            status = checkOneVD(adapter, group);
    }
    return status;
}
