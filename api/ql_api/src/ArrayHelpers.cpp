/*
 * Shared helpers for the array functions: the disk-count rules of the RAID levels, and reads of a
 * single disk or virtual disk. The reads build a one-record list with singleList, pass it to the
 * public list function, and copy the record out from behind the list header. Callers get the
 * status and a found flag together.
 */
#include "ArrayHelpers.h"

#include "AdapterManagement.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <cstring>

using namespace platform::bytes;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;

namespace ql::array {

// Returns 0 when the counts suit the level, and also for levels not listed. For example, level 16
// accepts n = 6 but not 5, level 17 accepts 5 but not 6, and level 6 accepts n = 4 with p = 2 but
// not n = 3 with p = 3.
uint8_t checkLevelRules(uint8_t level, unsigned n, unsigned p)
{
    bool broken = false;
    switch (level) {
    case 1:
        broken = n != 2;
        break;
    case 16:
        broken = n % 2 != 0 || n < 4;
        break;
    case 17:
        broken = n % 2 == 0 || n < 3;
        break;
    case 5:
        broken = n < 3;
        break;
    case 80:
        broken = n % 2 != 0 || n < 6;
        break;
    case 6:
        broken = n < 3 || p < 2 || p >= n;
        break;
    case 96:
        broken = n % 2 != 0 || n < 6 || p < 4;
        break;
    default:
        break;
    }
    return broken ? ql::array_status::kLevelRule : 0;
}

uint8_t readAdapterRecord(uint8_t adapter, _Adapter_Info* info)
{
    return QL_ReadAdapterRecord(adapter, info);
}

bool DiskRead::atapi() const
{
    // The two record forms mark this differently, so the flag set by readDisk decides which field
    // is read.
    return extended ? u8(record, hd::kDeviceType) != 0 : (u8(record, hd::kDiskFlags) & 0x08) != 0;
}

uint32_t DiskRead::blockSize() const
{
    return effectiveBlockSize(u32le(record, hd::kBlockSize));
}

std::vector<uint8_t> singleList(uint16_t id, uint16_t recordSize)
{
    std::vector<uint8_t> list(lh::kSize + recordSize, 0);
    lh::setType(list.data(), lh::kTypeById);
    lh::setStart(list.data(), id);
    lh::setRequested(list.data(), 1);
    return list;
}

DiskRead readDisk(uint8_t adapter, uint16_t disk)
{
    DiskRead result;
    std::vector<uint8_t> list = singleList(disk, hd::kSize);
    result.status = QL_PD_GetHDInfo_Ext(adapter, list.data());
    result.extended = result.status == ql::status::kSuccess;
    if (!result.extended) {
        // The list is built afresh because the failed extended call may have changed its header or
        // records. The status kept is then that of the plain call.
        list = singleList(disk, hd::kSize);
        result.status = QL_PD_GetHDInfo(adapter, list.data());
    }
    result.found = result.status == ql::status::kSuccess && lh::returned(list.data()) >= 1;
    if (result.found)
        std::memcpy(result.record, list.data() + lh::kSize, hd::kSize);
    return result;
}

VirtualDiskRead readVirtualDisk(uint8_t adapter, uint16_t id)
{
    VirtualDiskRead result;
    std::vector<uint8_t> list = singleList(id, sizeof(result.record));
    result.status = QL_LD_GetInfo(adapter, list.data());
    result.found = result.status == ql::status::kSuccess && lh::returned(list.data()) >= 1;
    // Copied even when nothing was found, so callers must test found before using the record.
    std::memcpy(result.record, list.data() + lh::kSize, sizeof(result.record));
    return result;
}

} // namespace ql::array
