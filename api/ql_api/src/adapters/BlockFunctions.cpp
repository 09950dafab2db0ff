// Block lists, tiering (Tandemix) tables, links, battery unit, enclosure stubs, virtual-disk
// OEM data and the debug requests.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "DataPackage.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/QlApi.h"

#include <cstring>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace bi = ql::block_info;

namespace {

bool hasBattery(const uint8_t* r) { return QL_HasAdvancedFeature(r, 0x8); }
bool hasEntryTables(const uint8_t* r) { return QL_HasAdvancedFeature(r, 0x800000); }
bool hasSegments(const uint8_t* r) { return QL_HasAdvancedFeature(r, 0x10000000); }
bool hasOem(const uint8_t* r) { return QL_HasAdvancedFeature(r, 0x40000000); }


// One direct exchange in the given frame, the id (if any) at bytes 2-3.
uint8_t direct(uint8_t adapterNo, FrameVariant variant, CapabilityTest gate, uint8_t cls, uint8_t function,
               uint16_t id, void* data, uint32_t length, uint8_t direction)
{
    return QL_RunFrame(adapterNo, variant, gate, [&](AdapterData* adapter) {
        uint8_t block[16] = {cls, function};
        // The id goes low byte first: 0x0102 becomes 02 01. Requests without an id pass 0, which
        // leaves both bytes zero.
        setU16le(block, 2, id);
        return adapter->process(adapter, block, data, length, direction);
    });
}

uint8_t listOf(uint8_t adapterNo, FrameVariant variant, CapabilityTest gate, uint8_t cls, uint8_t function,
               uint8_t* list, uint16_t recordSize)
{
    if (!list)
        return QL_MissingArgument();
    // Cleared before the frame runs, so a request that is refused there leaves an empty list and
    // not an old count.
    lh::setReturned(list, 0);
    return QL_RunFrame(adapterNo, variant, gate, [&](AdapterData* adapter) {
        uint8_t block[16] = {cls, function};
        return QL_ListExchange(adapter, list, recordSize, block, {}, ListCountAfter::Asked);
    });
}

// The sector count of a debug sector block, refused when the transfer would not fit 32 bits.
bool sectorLength(const uint8_t* sectors, uint32_t* length)
{
    const uint32_t count = u32le(sectors, 8);
    // The largest count accepted is 8388607, which gives 4294966796 bytes. One more would wrap the
    // 32-bit length round to 12.
    if (count > (0xFFFFFFFFu - 12) / 512)
        return false;
    *length = 12 + count * 512;
    return true;
}

// Moves raw sectors in either direction. The buffer holds a 12-byte head, with the sector count at
// offset 8, followed by 512 bytes per sector, and the caller must provide all of it.
uint8_t debugSectors(uint8_t adapterNo, uint8_t function, uint16_t id, uint8_t read, uint8_t* sectors)
{
    uint32_t length = 0;
    // The null test has to stand first, because sectorLength reads the count out of the buffer.
    if (!sectors || !sectorLength(sectors, &length))
        return QL_MissingArgument();
    return QL_RunFrame(adapterNo, FrameVariant::Checked, nullptr, [&](AdapterData* adapter) {
        uint8_t block[16] = {0xF5, function};
        setU16le(block, 2, id);
        // Any nonzero read value is sent as 1, and the same choice sets the transfer direction, so
        // block and transfer agree.
        block[4] = read ? 1 : 0;
        return adapter->process(adapter, block, sectors, length, read ? 1 : 0);
    });
}

}  // namespace

extern "C" {

// Takes the reserved part off the size and turns block counts into units of 1024 bytes. With
// 512-byte blocks, a size of 2097152 and 2048 reserved become 1047552 and 1024. It must run once
// per record: a second pass would subtract and scale again.
void inter_MapBlockInfo(uint8_t, uint8_t* r)
{
    if (!r)
        return;
    const uint64_t reserved = u32le(r, bi::kReservedSize);
    // Done while both values are still counted in blocks; after the scaling below they would no
    // longer match the local copy.
    setU64le(r, bi::kSize64, u64le(r, bi::kSize64) - reserved);
    uint16_t blockSize = u16le(r, bi::kBlockSize);
    // Any size under 1024, zero included, is taken as 512 and written back, so the record agrees
    // with the factor used for scaling.
    if (blockSize < 1024) {
        blockSize = 512;
        setU16le(r, bi::kBlockSize, blockSize);
    }
    setU64le(r, bi::kSize64, (u64le(r, bi::kSize64) * blockSize) >> 10);
    setU32le(r, bi::kReservedSize, static_cast<uint32_t>((reserved * blockSize) >> 10));
    setU64le(r, bi::kSize2, (u64le(r, bi::kSize2) * blockSize) >> 10);
}

// Fetches block records, drops the unused ones and converts the rest. It drives the package itself
// instead of calling QL_ListExchange, because the start index has to be tested between the size
// check and the first transfer.
uint8_t QL_BLK_GetInfo(uint8_t adapter, uint8_t* list)
{
    if (!list)
        return QL_MissingArgument();
    lh::setReturned(list, 0);
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t block[16] = {0xF2, 0x00};
        DataPackage* package = data->package;
        const uint16_t capacity = lh::requested(list);
        package->addData(package, list, capacity * uint32_t(bi::kSize) + lh::kSize, block);
        const uint8_t fit = package->checkMemorySize(package, bi::kSize);
        if (fit != kSuccess)
            return fit;
        const uint16_t maxBlock = data->getMaxBlock(data);
        // A start at or past the adapter's block limit ends with 12 before anything is sent.
        if (lh::start(list) >= maxBlock)
            return 12;
        // Noted before the exchange, which works on this same buffer, so that the header can be
        // restored afterwards.
        const uint16_t asked = lh::requested(list);
        if (data->needSendHeader(data) == 1)
            package->process(package, 0);
        const uint8_t status = package->process(package, 2);
        QL_RestoreListHeader(list, asked, asked);
        if (status != kSuccess)
            return status;
        uint16_t index = 0;
        QL_MapList(list, bi::kSize, [&](uint8_t* r) {
            // Counts each record looked at, dropped ones too. With a limit of 2 and states 0, 1,
            // 1, the first is dropped, the second kept and the third stops the walk.
            if (index++ >= maxBlock)
                return ListEntry::Stop;
            // Tested before the conversion, so unused records are not scaled.
            if (u16le(r, bi::kBlockState) == 0)
                return ListEntry::Drop;
            inter_MapBlockInfo(adapter, r);
            return ListEntry::Keep;
        });
        return kSuccess;
    });
}

// Lists the block ids per disk. Places are preset first, then filled by the exchange, and at the
// end unlisted records are dropped and the rest limited to the adapter's kMaxPD.
uint8_t QL_BLK_GetHDBlock(uint8_t adapter, uint8_t* list)
{
    namespace hb = ql::hd_block_info;
    if (!list)
        return QL_MissingArgument();
    lh::setReturned(list, 0);
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        // Every place the caller asked for is preset, before the request is fitted.
        for (uint16_t i = 0; i < lh::requested(list); ++i) {
            uint8_t* r = list + lh::kSize + static_cast<size_t>(i) * hb::kSize;
            r[hb::kCleared] = 0;
            // Sets all sixteen ids to 0x00FF, stored as FF 00.
            for (size_t b = 0; b < 16; ++b)
                setU16le(r, hb::kBlockIDs + 2 * b, 0x00FF);
        }
        uint8_t block[16] = {0xF2, 0x01};
        const uint8_t status = QL_ListExchange(data, list, hb::kSize, block, {}, ListCountAfter::Asked);
        if (status != kSuccess)
            return status;
        // Uses the 16-bit limit of the record, which can exceed the 128 at which the kMaxHD byte
        // is capped.
        const uint16_t maxPD = u16le(data->record, ql::adapter_info::kMaxPD);
        uint16_t kept = 0;
        QL_MapList(list, hb::kSize, [&](uint8_t* r) {
            // Unlisted records are dropped before the limit is tested and do not use it up: with a
            // limit of 1 and flags 0, 1, 1, the second record is kept and the third stops the
            // walk. QL_BLK_GetInfo counts differently.
            if (r[hb::kListed] == 0)
                return ListEntry::Drop;
            if (kept >= maxPD)
                return ListEntry::Stop;
            ++kept;
            return ListEntry::Keep;
        });
        return kSuccess;
    });
}

uint8_t QL_BBU_GetInfo(void) { return kNotSupported; }

uint8_t QL_BBU_SetThreshold(uint8_t adapter, uint8_t selector, uint16_t first, uint16_t second)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, hasBattery, [&](AdapterData* data) {
        uint8_t block[16] = {0xF0, 0x06, selector};
        // Both thresholds go high byte first, unlike the ids elsewhere: 0x0102 is stored as 01 02
        // at bytes 3 and 4.
        setU16be(block, 3, first);
        setU16be(block, 5, second);
        return data->process(data, block, nullptr, 0, 0);
    });
}

uint8_t QL_BBU_ChangePower(uint8_t adapter, uint8_t value)
{
    // The value travels in the id field, so it lands in byte 2 and byte 3 stays zero.
    return direct(adapter, FrameVariant::Checked, hasBattery, 0xF0, 0x07, value, nullptr, 0, 0);
}

uint8_t QL_BBU_SetStatus(uint8_t adapter, uint8_t value)
{
    return direct(adapter, FrameVariant::Checked, hasBattery, 0xF0, 0x0A, value, nullptr, 0, 0);
}

// These fixed answers use neither the manager nor a controller, so they are the same before and
// after start.
uint8_t QL_ENC_GetEnclosureInfo(void) { return kNotSupported; }
uint8_t QL_ENC_GetElementInfo(void) { return kNotSupported; }
uint8_t QL_ENC_GetElementConfig(void) { return kNotSupported; }
uint8_t QL_LocateArrayDevice(void) { return kNotSupported; }
uint8_t QL_Tandmix_GetLinkInfo(void) { return 59; }
uint8_t QL_Tandmix_GetVDLink(void) { return 59; }
uint8_t QL_Tandmix_GetVDMagic(void) { return 59; }
uint8_t QL_Tandmix_GetHDLink(void) { return 55; }
uint8_t QL_Tandmix_GetHDMagic(void) { return 55; }

uint8_t QL_Tandmix_GetFreeSize(uint8_t adapter, uint8_t* block16)
{
    if (!block16)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        const uint8_t block[16] = {0xF1, 0x31};
        return QL_ExchangeRecord(data, block, block16, 16);
    });
}

// Sends entries of 16 bytes each, with the header in front. The list is input here, so its
// returned count is not cleared as in the list reads.
uint8_t QL_Tandemix_AddFSEntries(uint8_t adapter, uint16_t id, uint8_t* list, uint8_t value)
{
    if (!list)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, hasEntryTables, [&](AdapterData* data) -> uint8_t {
        uint8_t block[16] = {0xF1, 0x32, value};
        // The count goes high byte first and the id low byte first: three entries for id 0x0102
        // with value 1 give F1 32 01 00 00 03 02 01.
        setU16be(block, 4, lh::requested(list));
        setU16le(block, 6, id);
        DataPackage* package = data->package;
        package->addData(package, list, lh::requested(list) * 16u + lh::kSize, block);
        const uint8_t fit = package->checkMemorySize(package, 16);
        if (fit != kSuccess)
            return fit;
        // Step 1 is used here, where the list reads use step 2, and no separate header step comes
        // before it.
        return package->process(package, 1);
    });
}

uint8_t QL_Tandemix_GetEntriesTableInfo(uint8_t adapter, uint16_t id, uint8_t* block40)
{
    if (!block40)
        return QL_MissingArgument();
    return direct(adapter, FrameVariant::Checked, hasEntryTables, 0xF1, 0x34, id, block40, 40, 0);
}

uint8_t QL_Tandemix_RemoveEntriesTable(uint8_t adapter, uint16_t id)
{
    return direct(adapter, FrameVariant::Checked, hasEntryTables, 0xF1, 0x33, id, nullptr, 0, 0);
}

uint8_t QL_Tandemix_AddSegment(uint8_t adapter, const uint8_t* segment24)
{
    if (!segment24)
        return QL_MissingArgument();
    uint8_t copy[24];
    // The shared helper takes a writable buffer, so the const segment is copied first.
    std::memcpy(copy, segment24, sizeof(copy));
    return direct(adapter, FrameVariant::Lookup, hasSegments, 0xF1, 0x35, 0, copy, 24, 0);
}

uint8_t QL_Tandemix_GetSegment(uint8_t adapter, uint8_t* list)
{
    return listOf(adapter, FrameVariant::Lookup, hasSegments, 0xF1, 0x36, list, 24);
}

uint8_t QL_Tandemix_RemoveSegments(uint8_t adapter, uint16_t id)
{
    return direct(adapter, FrameVariant::Lookup, hasSegments, 0xF1, 0x37, id, nullptr, 0, 0);
}

uint8_t QL_VDHDD_AddLink(uint8_t adapter, const uint8_t* link8)
{
    if (!link8)
        return QL_MissingArgument();
    uint8_t copy[8];
    std::memcpy(copy, link8, sizeof(copy));
    return direct(adapter, FrameVariant::Lookup, nullptr, 0xF1, 0x39, 0, copy, 8, 0);
}

uint8_t QL_VDHDD_GetLink(uint8_t adapter, uint8_t* list)
{
    return listOf(adapter, FrameVariant::Lookup, nullptr, 0xF1, 0x38, list, 8);
}

// The block describes its own request: the word at offset 6 is sent as the id and the word at
// offset 0 is the number of bytes to exchange. The caller's buffer must be at least that long.
uint8_t QL_VD_OEMData(uint8_t adapter, uint8_t* block)
{
    if (!block)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, hasOem, [&](AdapterData* data) {
        uint8_t request[16] = {0xF1, 0x3B};
        setU16le(request, 2, u16le(block, 6));
        return QL_ExchangeRecord(data, request, block, u16le(block, 0));
    });
}

uint8_t QL_DBG_PDWR(uint8_t adapter, uint16_t disk, uint8_t read, uint8_t* sectors)
{
    return debugSectors(adapter, 0x00, disk, read, sectors);
}

uint8_t QL_DBG_LDWR(uint8_t adapter, uint16_t vd, uint8_t read, uint8_t* sectors)
{
    return debugSectors(adapter, 0x02, vd, read, sectors);
}

uint8_t QL_DBG_RCT(uint8_t adapter, uint16_t id, uint8_t kind, uint8_t* block16)
{
    if (!block16)
        return QL_MissingArgument();
    // An unknown kind would go out as F5 00, the raw sector request: refused instead.
    if (kind < 1 || kind > 3)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        // Kinds 1, 2 and 3 become functions 03, 04 and 05.
        uint8_t block[16] = {0xF5, static_cast<uint8_t>(0x02 + kind)};
        setU16le(block, 2, id);
        // Cleared in the caller's block beforehand, so an old value there is not taken for an
        // answer if the exchange fails.
        setU16le(block16, 6, 0);
        return QL_ExchangeRecord(data, block, block16, 16);
    });
}

uint8_t QL_DBG_ErrorInjection(uint8_t adapter, uint16_t id, uint8_t kind, uint8_t* records)
{
    if (!records)
        return QL_MissingArgument();
    // Keeps the function byte between 06 and 09. A kind of 0 would give F5 05, which is the
    // QL_DBG_RCT request of kind 3.
    if (kind < 1 || kind > 4)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        uint8_t block[16] = {0xF5, static_cast<uint8_t>(0x05 + kind)};
        setU16le(block, 2, id);
        // Kind 4 exchanges sixteen records, 384 bytes, and the other kinds a single one of 24, so
        // the buffer the caller needs depends on the kind.
        return QL_ExchangeRecord(data, block, records, 24u * (kind == 4 ? 16u : 1u));
    });
}

uint8_t QL_DBG_Map(uint8_t adapter, uint8_t* block56)
{
    if (!block56)
        return QL_MissingArgument();
    return direct(adapter, FrameVariant::Checked, nullptr, 0xF5, 0x01, 0, block56, 56, 1);
}

}  // extern "C"
