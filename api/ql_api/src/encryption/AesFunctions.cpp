// Encryption functions: per-port configuration, key entries and links of controllers with
// hardware encryption (AdvancedFeatures bit 12).
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <cstring>
#include <vector>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;

namespace {

// Handed to QL_RunFrame as the requirement of the requests in this file, so they are tied to
// controllers that report the encryption feature.
bool encrypted(const uint8_t* r) { return QL_HasAdvancedFeature(r, 0x1000); }

uint8_t write(uint8_t adapterNo, FrameVariant variant, uint8_t cls, uint8_t function, const uint8_t* record,
              uint32_t length, uint8_t byte2 = 0, uint8_t byte3 = 0, uint8_t byte4 = 0)
{
    // A null record is accepted when the length is 0, as QL_AES_ClearLink uses it; the copy is
    // then empty and process gets nullptr.
    if (!record && length)
        return QL_MissingArgument();
    // Key material is copied only into this request's own buffer and cleared afterwards.
    std::vector<uint8_t> copy(record, record + length);
    const uint8_t status = QL_RunFrame(adapterNo, variant, encrypted, [&](AdapterData* data) {
        // The three optional bytes land in block positions 2 to 4, where commands such as
        // QL_AES_ClearLink put their target instead of in a payload.
        const uint8_t block[16] = {cls, function, byte2, byte3, byte4};
        return data->process(data, block, copy.empty() ? nullptr : copy.data(), length, 0);
    });
    std::fill(copy.begin(), copy.end(), 0);
    return status;
}

// The encryption lists are one read: no header goes ahead of it, whatever the handle needs.
uint8_t list(uint8_t adapterNo, FrameVariant variant, uint8_t function, uint8_t* buffer, uint16_t recordSize)
{
    if (!buffer)
        return QL_MissingArgument();
    return QL_RunFrame(adapterNo, variant, encrypted, [&](AdapterData* data) {
        uint8_t block[16] = {0xF7, function};
        return QL_ListExchange(data, buffer, recordSize, block, {}, ListCountAfter::Asked, false);
    });
}

// The first disk on the port in one page of disks; nullptr when none.
const uint8_t* diskOnPort(const std::vector<uint8_t>& page, uint8_t port)
{
    // The count reported by the controller is limited to the records the page can hold, so the
    // loop stays inside the vector. The pointer returned leads into `page` and is stale once the
    // page is refilled.
    const uint16_t count = lh::returnedWithin(page.data(), (page.size() - lh::kSize) / hd::kSize);
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* r = page.data() + lh::kSize + static_cast<size_t>(i) * hd::kSize;
        if (r[hd::kParentPort] == port)
            return r;
    }
    return nullptr;
}

bool diskInArray(uint8_t adapter, uint16_t disk, uint16_t maxTransferKB)
{
    // A page of blocks is sized from the transfer limit: 256 KB gives 256 * 32 - 1 = 8191 blocks.
    // An adapter that reports 0 gets 512.
    const uint32_t perPage = maxTransferKB ? maxTransferKB * 32u - 1 : 512;
    std::vector<uint8_t> blocks(lh::kSize + static_cast<size_t>(perPage) * ql::block_info::kSize);
    uint16_t start = 0;
    for (;;) {
        std::fill(blocks.begin(), blocks.end(), 0);
        lh::setType(blocks.data(), lh::kTypeFromStart);
        lh::setStart(blocks.data(), start);
        lh::setRequested(blocks.data(), static_cast<uint16_t>(perPage));
        // Preset to the end mark, so a reply that does not fill in a next start ends the search.
        lh::setNextStart(blocks.data(), lh::kEndOfList);
        if (QL_BLK_GetInfo(adapter, blocks.data()) != kSuccess)
            return false;
        const uint16_t count = lh::returnedWithin(blocks.data(), perPage);
        for (uint16_t i = 0; i < count; ++i) {
            const uint8_t* b = blocks.data() + lh::kSize + static_cast<size_t>(i) * ql::block_info::kSize;
            // A disk counts as an array member when one of its blocks has state bit 0x2 set; the
            // id alone is not enough.
            if (u16le(b, ql::block_info::kPDID) == disk && (u16le(b, ql::block_info::kBlockState) & 0x2))
                return true;
        }
        const uint16_t next = lh::nextStart(blocks.data());
        // The next start must grow from page to page, otherwise the same blocks would be read
        // again without end.
        if (next == lh::kEndOfList || next <= start)
            return false;
        start = next;
    }
}

}  // namespace

extern "C" {

// Pages through the disks to find the one on the port, then asks diskInArray about its id.
// QL_AES_SetLink and QL_AES_SetPortConfig call it before they write.
bool isMemberDisk(uint8_t adapter, uint8_t port)
{
    _Adapter_Info info {};
    if (QL_ReadAdapterRecord(adapter, &info) != kSuccess)
        return false;
    const uint16_t maxTransferKB = u16le(info.raw, ql::adapter_info::kMaxTransferKB);
    // As many whole disk records as fit into one transfer after 16 bytes are set aside; 128 when
    // the adapter reports no limit.
    const uint32_t perPage = maxTransferKB ? (maxTransferKB * 1024u - 16) / hd::kSize : 128;
    std::vector<uint8_t> page(lh::kSize + static_cast<size_t>(perPage) * hd::kSize);
    uint16_t start = 0;
    for (;;) {
        // Zeroing also resets the next start. If a read leaves it at 0, the test at the bottom
        // ends the loop, as 0 is not above any start.
        std::fill(page.begin(), page.end(), 0);
        lh::setType(page.data(), lh::kTypeFromStart);
        lh::setStart(page.data(), start);
        lh::setRequested(page.data(), static_cast<uint16_t>(perPage));
        if (QL_PD_GetHDInfo_Ext(adapter, page.data()) == kSuccess) {
            if (const uint8_t* disk = diskOnPort(page, port))
                if (diskInArray(adapter, u16le(disk, hd::kID), maxTransferKB))
                    return true;
        }
        // A controller whose next start does not move on would keep this loop forever.
        const uint16_t next = lh::nextStart(page.data());
        if (next == lh::kEndOfList || next <= start)
            return false;
        start = next;
    }
}

uint8_t QL_AES_GetEntryInfo(uint8_t adapter, uint8_t* buffer20)
{
    if (!buffer20)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, encrypted, [&](AdapterData* data) {
        const uint8_t block[16] = {0xF7, 0x00};
        return data->process(data, block, buffer20, 20, 0);
    });
}

uint8_t QL_AES_SetLink(uint8_t adapter, const uint8_t* link40)
{
    if (!link40)
        return QL_MissingArgument();
    if (!gAdapterManagement)
        return kNotInitialized;
    if (adapter >= QL_Adapter_GetCount())
        return kInvalidAdapter;
    // The first byte of the link is the port. The refusal uses the same code as a bad adapter
    // number, so the caller cannot tell the two apart by status.
    if (isMemberDisk(adapter, link40[0]))
        return kInvalidAdapter;  // the port's disk belongs to an array
    return write(adapter, FrameVariant::Checked, 0xF7, 0x01, link40, 40);
}

uint8_t QL_AES_ClearLink(uint8_t adapter, uint8_t port)
{
    // There is no payload; the port travels in byte 2 of the block.
    return write(adapter, FrameVariant::Checked, 0xF7, 0x02, nullptr, 0, port);
}

uint8_t QL_AES_GetPortConfig(uint8_t adapter, uint8_t* buffer)
{
    return list(adapter, FrameVariant::Checked, 0x03, buffer, ql::aes_port::kSize);
}

// Two checks come before the write: the disk on the port must not hold an operating system, unless
// the adapter has feature 0x400000, and it must not belong to an array.
uint8_t QL_AES_SetPortConfig(uint8_t adapter, const uint8_t* port8)
{
    if (!port8)
        return QL_MissingArgument();
    if (!gAdapterManagement)
        return kNotInitialized;
    if (adapter >= QL_Adapter_GetCount())
        return kInvalidAdapter;
    _Adapter_Info info {};
    QL_ReadAdapterRecord(adapter, &info);
    std::vector<uint8_t> page(lh::kSize + 128 * hd::kSize, 0);
    auto firstPage = [&page] {
        std::fill(page.begin(), page.end(), 0);
        lh::setType(page.data(), lh::kTypeFromStart);
        lh::setRequested(page.data(), 128);
    };
    firstPage();
    uint8_t status = QL_PD_GetHDInfo_Ext(adapter, page.data());
    // The basic form is tried after failures other than 55. The page is prepared anew because the
    // first call may have changed it.
    if (status != kSuccess && status != 55) {
        firstPage();
        status = QL_PD_GetHDInfo(adapter, page.data());
    }
    const uint8_t* disk = status == kSuccess ? diskOnPort(page, port8[ql::aes_port::kPort]) : nullptr;
    if (disk && !QL_HasAdvancedFeature(info.raw, 0x400000)) {
        // A nonzero answer is passed on unchanged as the status of this call, and nothing is
        // written to the controller.
        const uint8_t hasOs = QL_DiskHasOS(adapter, u16le(disk, hd::kID));
        if (hasOs != 0)
            return hasOs;
    }
    // Refused for an array member's port with a code of its own, not a silent success.
    if (isMemberDisk(adapter, port8[ql::aes_port::kPort]))
        return kInvalidAdapter;
    return write(adapter, FrameVariant::Checked, 0xF7, 0x04, port8, 8);
}

uint8_t QL_AES_GetEntryConfig(uint8_t adapter, uint8_t* buffer)
{
    // Entries are listed as 72-byte records, the same size QL_AES_SetEntryConfig sends for one
    // entry.
    return list(adapter, FrameVariant::Checked, 0x05, buffer, 72);
}

uint8_t QL_AES_SetEntryConfig(uint8_t adapter, const uint8_t* record72)
{
    return write(adapter, FrameVariant::Checked, 0xF7, 0x06, record72, 72);
}

uint8_t QL_AES_VerifyKey(uint8_t adapter, uint8_t* key72)
{
    if (!key72)
        return QL_MissingArgument();
    // Does not go through write(): that helper sends a private copy and drops it, while here the
    // exchange works directly on the caller's 72 bytes.
    return QL_RunFrame(adapter, FrameVariant::Checked, encrypted, [&](AdapterData* data) {
        const uint8_t block[16] = {0xF7, 0x07};
        return data->process(data, block, key72, 72, 2);
    });
}

uint8_t QL_AES_ChangePwd(uint8_t adapter, const uint8_t* key72)
{
    return write(adapter, FrameVariant::Checked, 0xF7, 0x08, key72, 72);
}

uint8_t QL_AES_OnlyGetPortInfo(uint8_t adapter, uint8_t* buffer)
{
    // This list and the next use the Lookup variant and 8-byte records, unlike the Checked lists
    // above, so a caller must size its buffer differently.
    return list(adapter, FrameVariant::Lookup, 0x09, buffer, 8);
}

uint8_t QL_AES_OnlyGetEntryInfo(uint8_t adapter, uint8_t* buffer)
{
    return list(adapter, FrameVariant::Lookup, 0x0A, buffer, 8);
}

uint8_t QL_AES_ForcePDOnline(uint8_t adapter, const uint8_t* key72, uint8_t disk, uint8_t mode)
{
    // Uses class 0xF3 instead of 0xF7 but still asks for the encryption feature, through write().
    // The disk id is a single byte, so ids above 255 cannot be addressed.
    return write(adapter, FrameVariant::Checked, 0xF3, 0x0D, key72, 72, disk, 1, mode);
}

}  // extern "C"
