/*
 * Reads one object by id through the list calls: a zeroed buffer with a header asking for one
 * record goes to the API, and the record behind the header is copied into a result struct. Results
 * are returned by value and no state is shared between reads. Callers should look at `found` or
 * usable() before using the record bytes.
 */
#include "SingleReads.h"

#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <cstring>

namespace lh = ql::list_header;
namespace hd = ql::hd_info;
using platform::bytes::u32le;
using platform::bytes::u8;

namespace ql {

std::vector<uint8_t> singleList(uint16_t id, uint16_t recordSize)
{
    std::vector<uint8_t> list(lh::kSize + recordSize, 0);
    lh::setType(list.data(), lh::kTypeById);
    lh::setStart(list.data(), id);
    lh::setRequested(list.data(), 1);
    return list;
}

bool DiskRead::usable() const
{
    return status == ql::status::kSuccess && found && u8(record, hd::kPresent) != 0 &&
           u8(record, hd::kDeviceType) != hd::kHiddenDeviceType;
}

bool DiskRead::atapi() const
{
    return extended ? u8(record, hd::kDeviceType) != 0 : (u8(record, hd::kDiskFlags) & 0x08) != 0;
}

uint32_t DiskRead::blockSize() const
{
    // Sizes below 1024, zero included, count as 512: 520 gives 512, while 4096 is kept.
    const uint32_t size = u32le(record, hd::kBlockSize);
    return size < 1024 ? 512 : size;
}

DiskRead readDisk(uint8_t adapter, uint16_t disk, bool basicFallback)
{
    DiskRead result;
    std::vector<uint8_t> list = singleList(disk, hd::kSize);
    result.status = QL_PD_GetHDInfo_Ext(adapter, list.data());
    result.extended = result.status == ql::status::kSuccess;
    if (!result.extended && basicFallback) {
        // The failed call may have written into the list, so the basic request starts from a fresh
        // one.
        list = singleList(disk, hd::kSize);
        result.status = QL_PD_GetHDInfo(adapter, list.data());
    }
    // Success alone is not enough: the header must also report a record, otherwise `record` stays
    // zeroed.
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
    std::memcpy(result.record, list.data() + lh::kSize, sizeof(result.record));
    return result;
}

}  // namespace ql
