// Disk-group functions of the controller interface: creation in one step (package virtual disk)
// or as group and virtual disk, listing, settings, migration, rebuild, background activity and
// deletion.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "ArrayHelpers.h"
#include "LibraryUtilities.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <cstring>
#include <vector>

using namespace ql::status;
using namespace ql::array_status;
using namespace ql::array;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace ai = ql::adapter_info;
namespace dp = ql::dg_param;
namespace vp = ql::vd_param;
namespace di = ql::dg_info;

namespace {

constexpr uint32_t kOneStepBit = 0x2; // AdvancedFeatures2: one-step package create and delete

uint16_t maxPD(const uint8_t* info)
{
    return u16le(info, ai::kMaxPD);
}
// A SupportRAIDMode field of zero means no RAID. The three creation functions turn that into
// kOneStepUnsupported; the migration path does not ask.
bool raidSupported(const uint8_t* info)
{
    return u16le(info, ai::kSupportRAIDMode) != 0;
}

// The name check of the library on a fixed 16-byte field, which need not be terminated.
bool nameAccepted(const uint8_t* field)
{
    // The 17th byte stays zero after the 16-byte copy, so a name that fills its whole field still
    // reaches the check as a terminated string.
    char name[17] = {};
    std::memcpy(name, field, 16);
    return onlycharandnum(name) != 0;
}

// Member count of a group record: above MaxPD, or above the record's room for member ids (the
// count byte could otherwise make the disk checks read past the record), is refused.
uint8_t checkMemberCount(const uint8_t* info, unsigned count)
{
    // Only the upper limits are tested. A count of 0 passes here and has to be judged by the later
    // checks.
    return count > maxPD(info) || count > dp::kMemberRoom ? kLevelRule : kSuccess;
}

// Span and parity of a group-shaped record (group record, or the virtual-disk record with disk
// count 0 so the half rule does not apply). Writes SpanCount and the fixed parity of RAID 5/50.
uint8_t setSpanAndParity(uint8_t adapter, uint8_t* record, size_t levelAt, size_t spanAt, size_t parityAt,
                         uint8_t diskCount)
{
    const uint8_t level = record[levelAt];
    // The span count is written before the RAID 6 check, because that check takes it as input. A
    // refused record therefore already carries the new value.
    record[spanAt] = spanCountOf(level);
    if (level == ql::raid::kRaid6 || level == ql::raid::kRaid60) {
        const uint8_t status = inter_Check_RAID6_Param(level, record[spanAt], record[parityAt], diskCount, adapter);
        if (status != kSuccess)
            return status;
    }
    // For these two levels the caller's parity count is overwritten rather than checked. RAID 6
    // and 60 keep the caller's value, which has just been tested, and the other levels keep theirs
    // untested.
    if (level == ql::raid::kRaid5)
        record[parityAt] = 1;
    else if (level == ql::raid::kRaid50)
        record[parityAt] = 2;
    return kSuccess;
}

// The usable-disk check over the member ids of a group record; the disks' block size goes out.
uint8_t checkMembers(uint8_t adapter, const uint8_t* group, uint32_t* blockSize)
{
    const uint8_t count = group[dp::kPDCount];
    // This bound protects both the local id array and the reads from the record, so it must stay
    // ahead of the loop.
    if (count > dp::kMemberRoom)
        return kLevelRule;
    uint16_t ids[dp::kMemberRoom] = {};
    // Ids are 16-bit little-endian values two bytes apart: member 3 is read at kPDIDs + 6. Slots
    // past the count stay 0 and are not part of the check, which gets the count as well.
    for (uint8_t i = 0; i < count; ++i)
        ids[i] = u16le(group, dp::kPDIDs + 2u * i);
    return CheckUsabePdAndGetBlockSize(adapter, count, ids, blockSize);
}

// Stripe and size of a group or virtual-disk record into blocks of its block size.
void toBlocks(uint8_t* record, size_t stripeAt, size_t sizeAt, uint32_t blockSize)
{
    // Both fields are converted in place, so this may run only once per request. A second pass
    // would take block counts for the caller's units and scale them again.
    setU16le(record, stripeAt, stripeToBlocks(u16le(record, stripeAt), blockSize));
    setU64le(record, sizeAt, mibToBlocks(u64le(record, sizeAt), blockSize));
}

// The way back for the caller. It uses the block size stored in the record itself, so that field
// must still be valid after the exchange with the controller.
void sizeToKiB(uint8_t* record, size_t sizeAt, size_t blockSizeAt)
{
    setU64le(record, sizeAt, blocksToKiB(u64le(record, sizeAt), effectiveBlockSize(u32le(record, blockSizeAt))));
}

uint8_t command(uint8_t adapterNo, uint8_t function, uint16_t id, uint8_t byte4 = 0)
{
    return QL_RunFrame(adapterNo, FrameVariant::Checked, nullptr, [&](AdapterData* adapter) {
        // Byte 1 selects the function and bytes 2-3 hold the id, low byte first: id 0x0105 goes
        // out as 05 01. The rest of the block stays zero apart from byte 4.
        uint8_t block[16] = {0xF1, function};
        setU16le(block, 2, id);
        block[4] = byte4;
        return adapter->process(adapter, block, nullptr, 0, 0);
    });
}

uint8_t writeRecord(uint8_t adapterNo, uint8_t function, uint16_t id, const void* record, uint32_t length)
{
    // The caller's record is const while the transfer takes a writable buffer, so a private copy
    // goes out. It is made before the frame opens, so the record must really hold length bytes
    // even when the adapter is then refused.
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(record), static_cast<const uint8_t*>(record) + length);
    return QL_RunFrame(adapterNo, FrameVariant::Checked, nullptr, [&](AdapterData* adapter) {
        uint8_t block[16] = {0xF1, function};
        setU16le(block, 2, id);
        return adapter->process(adapter, block, copy.data(), length, 0);
    });
}

bool validAction(uint8_t action)
{
    // The accepted codes are not a continuous range: 1, 5, 6 and everything above 7 are turned
    // down.
    return action == 0 || action == 2 || action == 3 || action == 4 || action == 7;
}

} // namespace

extern "C" {

// Takes no arguments and examines nothing, so a success from here says nothing about the members
// of a group.
uint8_t inter_CHKDGVDMember(void)
{
    return kSuccess;
}

uint8_t inter_CHKDGCreate(uint8_t adapter, _CreateOrModify_DG_Param* record)
{
    if (!record)
        return kInvalidParameter;
    uint8_t* group = record->raw;
    if (!nameAccepted(group + dp::kName))
        return kNameRefused;
    uint32_t blockSize = 512;
    // The default goes in before the members are read, so a record refused by the member check
    // holds 512 and not whatever the caller left there.
    setU32le(group, dp::kBlockSize, blockSize);
    const uint8_t status = checkMembers(adapter, group, &blockSize);
    if (status != kSuccess)
        return status;
    // The size found on the members replaces the default. inter_MapDGCreate converts with this
    // field, which is why the check has to run before the mapping.
    setU32le(group, dp::kBlockSize, blockSize);
    return kSuccess;
}

// Shared by group creation and group migration. It expects the block size to be in the record
// already, put there by inter_CHKDGCreate or inter_CHKDGMigrate, and it leaves level, stripe and
// size in the controller's terms.
void inter_MapDGCreate(uint8_t, _CreateOrModify_DG_Param* record)
{
    if (!record)
        return;
    uint8_t* group = record->raw;
    // The level is translated only now because setSpanAndParity has to see the untranslated one.
    // Swapping the two steps could pick the wrong span and parity.
    group[dp::kRAIDMode] = controllerLevel(group[dp::kRAIDMode]);
    toBlocks(group, dp::kStripeSize, dp::kSizeField, u32le(group, dp::kBlockSize));
}

uint8_t inter_CHK_PackageVD_Create(uint8_t adapter, _Create_PackageVD_Param* record)
{
    if (!record)
        return kInvalidParameter;
    // One package record holds a virtual-disk part and a group part at fixed offsets. Both
    // pointers lead into the caller's buffer, so every write below is visible to the caller.
    uint8_t* disk = record->raw + ql::package_param::kVDPart;
    uint8_t* group = record->raw + ql::package_param::kDGPart;
    if (!nameAccepted(disk + vp::kName) || !nameAccepted(group + dp::kName))
        return kNameRefused;
    uint32_t blockSize = 512;
    setU32le(disk, vp::kBlockSize, blockSize);
    setU32le(group, dp::kBlockSize, blockSize);
    // The member ids are in the group part, so the disk check runs on that part alone.
    const uint8_t status = checkMembers(adapter, group, &blockSize);
    if (status != kSuccess)
        return status;
    setU32le(group, dp::kBlockSize, blockSize);
    return kSuccess;
}

void inter_Map_PackageVD_Create(uint8_t, _Create_PackageVD_Param* record)
{
    if (!record)
        return;
    uint8_t* disk = record->raw + ql::package_param::kVDPart;
    uint8_t* group = record->raw + ql::package_param::kDGPart;
    // The decision rests on the group's level alone, and both parts are then set to RAID 1
    // together so that they cannot disagree. The span count was derived earlier from the original
    // level and is not touched here.
    if (group[dp::kRAIDMode] == ql::raid::kRaid10 || group[dp::kRAIDMode] == ql::raid::kRaid1E) {
        group[dp::kRAIDMode] = ql::raid::kRaid1;
        disk[vp::kRAIDMode] = ql::raid::kRaid1;
    }
    // The block size must be settled before toBlocks divides by it two lines further down.
    setU32le(disk, vp::kBlockSize, effectiveBlockSize(u32le(disk, vp::kBlockSize)));
    disk[vp::kByte43] = 1;
    toBlocks(disk, vp::kStripeSize, vp::kSizeField, u32le(disk, vp::kBlockSize));
    toBlocks(group, dp::kStripeSize, dp::kSizeField, u32le(group, dp::kBlockSize));
    // RAID 0 holds no parity or mirror copy that a background run could bring into step, so that
    // type is sent as a quick initialisation.
    if (disk[vp::kRAIDMode] == ql::raid::kRaid0 && disk[vp::kInitType] == ql::raid::kInitBackground)
        disk[vp::kInitType] = ql::raid::kInitQuick;
}

// Checks the name, the size, the creation flags and the rounding minimum, all in the caller's
// units. It changes nothing in the record and must run before inter_Map_LD_Create turns the size
// into blocks.
uint8_t inter_CHK_LD_Create(uint8_t, _CreateOrModify_VD_Param* record)
{
    if (!record)
        return kInvalidParameter;
    const uint8_t* disk = record->raw;
    if (!nameAccepted(disk + vp::kName))
        return kNameRefused;
    const uint64_t size = u64le(disk, vp::kSizeField);
    // Zero passes as a size of its own kind and 100 is the smallest other value, so only 1 to 99
    // are refused.
    if (size >= 1 && size <= 99)
        return kInvalidParameter;
    // The mask keeps bits 0, 1 and 3 and ignores the others. Flags of 0x14 mask to 0 and pass,
    // while 0x03 stays 3 and is refused, as are 2 and 9.
    const uint8_t flags = disk[vp::kCreateFlags] & 0x0B;
    if (flags != 0 && flags != 1 && flags != 8)
        return kInvalidParameter;
    const uint8_t rounding = disk[vp::kRoundingScheme];
    // Each rounding scheme needs a size at least as large as its step. A size of 5000 passes with
    // scheme 1, whose minimum is 1000, but not with scheme 2, whose minimum is 10000; a size of 0
    // is exempt.
    if (size != 0 && ((rounding == 1 && size < 1000) || (rounding == 2 && size < 10000)))
        return kInvalidParameter;
    return kSuccess;
}

void inter_Map_LD_Create(uint8_t, _CreateOrModify_VD_Param* record)
{
    if (!record)
        return;
    uint8_t* disk = record->raw;
    setU32le(disk, vp::kBlockSize, effectiveBlockSize(u32le(disk, vp::kBlockSize)));
    disk[vp::kByte43] = 1;
    toBlocks(disk, vp::kStripeSize, vp::kSizeField, u32le(disk, vp::kBlockSize));
    disk[vp::kRAIDMode] = controllerLevel(disk[vp::kRAIDMode]);
    // This comparison sees the level after controllerLevel has translated it, so it has to stay
    // below that line.
    if (disk[vp::kRAIDMode] == ql::raid::kRaid0 && disk[vp::kInitType] == ql::raid::kInitBackground)
        disk[vp::kInitType] = ql::raid::kInitQuick;
}

// Turns one raw group record into the caller's form in place. It must run exactly once per record,
// since sizes and stripe would otherwise be converted twice.
void inter_MapDGInfo(uint8_t adapter, uint8_t* r)
{
    if (!r)
        return;
    r[di::kAdapterID] = adapter;
    const uint32_t blockSize = effectiveBlockSize(u32le(r, di::kBlockSize));
    // The effective block size is written back, so the caller sees the same value that the
    // conversions below used.
    setU32le(r, di::kBlockSize, blockSize);
    for (size_t at : {di::kSizeField, di::kFreeSize, di::kSize3})
        setU64le(r, at, blocksToKiB(u64le(r, at), blockSize));
    // The count comes from the record and may exceed the room for sizes, so it is capped at
    // kVDIDCount. Without the cap the loop would rewrite bytes beyond the size array.
    const uint8_t sizes = r[di::kVDCount] < di::kVDIDCount ? r[di::kVDCount] : di::kVDIDCount;
    for (uint8_t i = 0; i < sizes; ++i)
        setU64le(r, di::kVDSizes + 8u * i, blocksToKiB(u64le(r, di::kVDSizes + 8u * i), blockSize));
    setU16le(r, di::kStripeSize, stripeToKiB(u16le(r, di::kStripeSize), blockSize));
    // The flag is only ever set here. With any other word value it keeps what the controller
    // delivered.
    if (u16le(r, di::kWord660) == 1)
        r[di::kFlag56] = 1;
    r[di::kName + 15] = 0;
}

uint8_t inter_CHKDGMigrate(uint8_t adapter, _CreateOrModify_DG_Param* record)
{
    if (!record)
        return kInvalidParameter;
    uint8_t* group = record->raw;
    // The count is cut to the record's room instead of being refused. QL_DG_StartMigration has
    // already turned away larger counts, so the cap matters for direct callers.
    const uint8_t count = group[dp::kPDCount] < dp::kMemberRoom ? group[dp::kPDCount] : dp::kMemberRoom;
    for (uint8_t i = 0; i < count; ++i) {
        const DiskRead disk = readDisk(adapter, u16le(group, dp::kPDIDs + 2u * i));
        if (disk.status != kSuccess)
            return disk.status;
        if (disk.atapi())
            return kAtapiMember;
        // Each member overwrites the block size, so the last one read supplies the value that
        // inter_MapDGCreate converts with.
        setU32le(group, dp::kBlockSize, disk.blockSize());
    }
    return kSuccess;
}

// Runs in a strict order: support, member count, span and parity, check, mapping, exchange. The
// caller's record is the working buffer throughout, so after a refusal it may already hold a new
// span count, parity or block size.
uint8_t QL_Create_PackageVD(uint8_t adapter, _Create_PackageVD_Param* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        const uint8_t* info = data->record;
        if (!QL_HasAdvancedFeature2(info, kOneStepBit) || !raidSupported(info))
            return kOneStepUnsupported;
        uint8_t* disk = record->raw + ql::package_param::kVDPart;
        uint8_t* group = record->raw + ql::package_param::kDGPart;
        uint8_t status = checkMemberCount(info, group[dp::kPDCount]);
        if (status != kSuccess)
            return status;
        status = setSpanAndParity(adapter, group, dp::kRAIDMode, dp::kSpanCount, dp::kParityCount, group[dp::kPDCount]);
        // The span is copied before the status is looked at, so both parts agree even in a record
        // that is refused.
        disk[vp::kSpanCount] = group[dp::kSpanCount];
        if (status != kSuccess)
            return status;
        // setSpanAndParity wrote the fixed parity of these levels into the group part only, and
        // the virtual-disk part needs the same number.
        if (group[dp::kRAIDMode] == ql::raid::kRaid5 || group[dp::kRAIDMode] == ql::raid::kRaid50)
            disk[vp::kParityCount] = group[dp::kParityCount];
        status = inter_CHK_PackageVD_Create(adapter, record);
        if (status != kSuccess)
            return status;
        inter_Map_PackageVD_Create(adapter, record);
        const uint8_t block[16] = {0xF0, 0x14};
        status = QL_ExchangeRecord(data, block, record->raw, ql::package_param::kSize);
        // Since the mapping the size has been in blocks. These two outcomes convert the group's
        // size to KiB for the caller; after any other failure the field is left unconverted.
        if (status == kSuccess || status == kNoMemory)
            sizeToKiB(group, dp::kSizeField, dp::kBlockSize);
        return status;
    });
}

uint8_t QL_PackageVD_Delete(uint8_t adapter, uint16_t id, uint8_t clearBootRecord)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        // Refused before anything is touched: the boot record is cleared only for a delete that
        // is actually sent.
        if (!QL_HasAdvancedFeature2(data->record, kOneStepBit))
            return kOneStepUnsupported;
        // This opens a second frame on the same adapter inside the current one, so QL_RunFrame has
        // to allow nested calls.
        if (clearBootRecord)
            QL_LD_StartINIT(adapter, id, ql::raid::kInitClearBootRecord); // its status is not looked at
        // The payload is two 16-byte requests back to back. The first carries the codes that
        // QL_DG_Delete sends and the second those of QL_LD_Delete, and both use the same id, so
        // group and virtual disk must share their number.
        uint8_t payload[32] = {0xF1, 0x21};
        setU16le(payload, 2, id);
        payload[16] = 0xF1;
        payload[17] = 0x04;
        setU16le(payload, 18, id);
        // Byte 4 of the second request, the same place where QL_LD_Delete passes this flag.
        payload[20] = clearBootRecord;
        const uint8_t block[16] = {0xF0, 0x15};
        return QL_ExchangeRecord(data, block, payload, sizeof(payload));
    });
}

uint8_t QL_CreateOrModify_DG(uint8_t adapter, _CreateOrModify_DG_Param* record, uint8_t query)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        const uint8_t* info = data->record;
        if (!raidSupported(info))
            return kOneStepUnsupported;
        uint8_t* group = record->raw;
        uint8_t status = checkMemberCount(info, group[dp::kPDCount]);
        // Each step runs only while the status is still good, so the caller gets the first
        // failure. The member count has to pass before the ids are read.
        if (status == kSuccess)
            status =
                setSpanAndParity(adapter, group, dp::kRAIDMode, dp::kSpanCount, dp::kParityCount, group[dp::kPDCount]);
        if (status == kSuccess)
            status = inter_CHKDGCreate(adapter, record);
        if (status != kSuccess)
            return status;
        inter_MapDGCreate(adapter, record);
        // Any nonzero query becomes exactly 1 in byte 2. Checks and mapping are the same with and
        // without it.
        const uint8_t block[16] = {0xF1, 0x1F, static_cast<uint8_t>(query ? 1 : 0)};
        status = QL_ExchangeRecord(data, block, group, dp::kSize);
        if (status == kSuccess || status == kNoMemory)
            sizeToKiB(group, dp::kSizeField, dp::kBlockSize);
        return status;
    });
}

uint8_t QL_CreateOrModify_VD(uint8_t adapter, _CreateOrModify_VD_Param* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (!raidSupported(data->record))
            return kOneStepUnsupported;
        uint8_t* disk = record->raw;
        // This record has no member list, so the disk count is passed as 0.
        uint8_t status = setSpanAndParity(adapter, disk, vp::kRAIDMode, vp::kSpanCount, vp::kParityCount, 0);
        if (status != kSuccess)
            return status;
        // A stripe of 0 means that the group's own stripe is taken over. It is fetched before the
        // mapping because QL_DG_GetInfo returns it in KiB, the unit that toBlocks expects.
        if (u16le(disk, vp::kStripeSize) == 0) {
            std::vector<uint8_t> list = singleList(u16le(disk, vp::kDGID), di::kSize);
            // Whatever goes wrong in the lookup is answered with kFailed; the detailed status of
            // the read does not reach the caller.
            if (QL_DG_GetInfo(adapter, list.data()) != kSuccess)
                return kFailed;
            setU16le(disk, vp::kStripeSize, u16le(list.data() + lh::kSize, di::kStripeSize));
        }
        status = inter_CHK_LD_Create(adapter, record);
        if (status != kSuccess)
            return status;
        inter_Map_LD_Create(adapter, record);
        const uint8_t block[16] = {0xF1, 0x20};
        status = QL_ExchangeRecord(data, block, disk, vp::kSize);
        if (status == kSuccess || status == kNoMemory)
            sizeToKiB(disk, vp::kSizeField, vp::kBlockSize);
        return status;
    });
}

uint8_t QL_DG_GetInfo(uint8_t adapter, uint8_t* list)
{
    if (!list)
        return QL_MissingArgument();
    // The caller's count is remembered because the exchange works on the same header. The returned
    // count is cleared before the frame, so an adapter that is refused leaves an empty list.
    const uint16_t wanted = lh::requested(list);
    lh::setReturned(list, 0);
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t block[16] = {0xF1, 0x22};
        // The prefill puts 0xFFFF into every id slot, so slots the controller does not write
        // cannot be mistaken for id 0.
        const uint8_t status = QL_ListExchange(data, list, di::kSize, block, [&] {
            for (uint16_t i = 0; i < wanted; ++i) {
                uint8_t* r = list + lh::kSize + static_cast<size_t>(i) * di::kSize;
                for (size_t k = 0; k < di::kPDIDCount; ++k)
                    setU16le(r, di::kPDIDs + 2 * k, 0xFFFF);
                for (size_t k = 0; k < di::kVDIDCount; ++k)
                    setU16le(r, di::kVDIDs + 2 * k, 0xFFFF);
                for (size_t k = 0; k < di::kSpareIDCount; ++k)
                    setU16le(r, di::kSpareIDs + 2 * k, 0xFFFF);
            }
        });
        // The buffer has room for the requested records only. If 4 were asked for and the header
        // said 9, the mapping loop below would write past the end without this cap.
        if (lh::returned(list) > wanted)
            lh::setReturned(list, wanted);
        // The loop follows the returned count and not the status, so it does nothing when the
        // count is still 0.
        for (uint16_t i = 0; i < lh::returned(list); ++i)
            inter_MapDGInfo(data->getDeviceID(data), list + lh::kSize + static_cast<size_t>(i) * di::kSize);
        return status; // the exchange put the caller's count back once a request went out
    });
}

uint8_t QL_DG_GetConfig(uint8_t adapter, uint8_t* list)
{
    if (!list)
        return QL_MissingArgument();
    lh::setReturned(list, 0);
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        uint8_t block[16] = {0xF1, 0x2A};
        const uint8_t status = QL_ListExchange(data, list, ql::dg_config::kSize, block, {}, ListCountAfter::Asked);
        if (status != kSuccess)
            lh::setReturned(list, 0); // a failed list reports no records
        return status;
    });
}

// The group id travels in the command block, not in the record, which is sent as a private copy.
uint8_t QL_DG_SetConfig(uint8_t adapter, uint16_t group, const _DG_CONFIG* record)
{
    if (!record)
        return QL_MissingArgument();
    return writeRecord(adapter, 0x2B, group, record->raw, ql::dg_config::kSize);
}

uint8_t QL_DG_Delete(uint8_t adapter, uint16_t group)
{
    return command(adapter, 0x21, group);
}

uint8_t QL_DG_BGAControl(uint8_t adapter, uint16_t group, uint8_t action)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        // Tested inside the frame, so if the frame refuses the adapter, that answer comes before
        // one about the action.
        if (!validAction(action))
            return kRefused;
        uint8_t block[16] = {0xF1, 0x27};
        setU16le(block, 2, group);
        block[4] = action;
        return data->process(data, block, nullptr, 0, 0);
    });
}

uint8_t QL_LD_DG_StartRebuild(uint8_t adapter, const _Rebuild_Param* record)
{
    namespace rp = ql::rebuild_param;
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        const uint8_t type = record->raw[rp::kType];
        // At least one disk must be named and the type must be 1 or 2. Nothing is sent otherwise.
        if (record->raw[rp::kPDCount] < 1 || (type != 1 && type != 2))
            return kInvalidParameter;
        _Rebuild_Param copy = *record;
        const uint8_t block[16] = {0xF1, 0x23};
        return data->process(data, block, copy.raw, rp::kSize, 0);
    });
}

uint8_t QL_DG_StartMigration(uint8_t adapter, _CreateOrModify_DG_Param* record)
{
    if (!record)
        return QL_MissingArgument();
    uint8_t* group = record->raw;
    std::vector<uint8_t> current = singleList(u16le(group, dp::kDGID), di::kSize);
    // The current state is read in a frame of its own, before the migration frame opens, and a
    // failed read ends the call with that status.
    const uint8_t read = QL_DG_GetInfo(adapter, current.data());
    if (read != kSuccess)
        return read;
    const uint8_t* now = current.data() + lh::kSize;
    // Only level and member count are compared. RAID 5 going from 3 to 4 disks continues, while
    // the same level with the same count is refused even if the disk ids differ.
    if (now[di::kRAIDMode] == group[dp::kRAIDMode] && now[di::kPDCount] == group[dp::kPDCount])
        return kRefused; // nothing to migrate
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        const uint8_t members = group[dp::kPDCount];
        uint8_t status = checkMemberCount(data->record, members);
        // The level rules get the parity count as the caller gave it, so they must run before
        // setSpanAndParity overwrites it for RAID 5 and 50.
        if (status == kSuccess)
            status = checkLevelRules(group[dp::kRAIDMode], members, group[dp::kParityCount]);
        if (status == kSuccess)
            status = setSpanAndParity(adapter, group, dp::kRAIDMode, dp::kSpanCount, dp::kParityCount, members);
        if (status == kSuccess)
            status = inter_CHKDGMigrate(adapter, record);
        if (status != kSuccess)
            return status;
        // From here on the record holds the controller's level and block counts, and nothing
        // converts them back. A caller that wants to reuse it has to fill it in again.
        inter_MapDGCreate(adapter, record);
        uint8_t block[16] = {0xF1, 0x26};
        setU16le(block, 2, u16le(group, dp::kDGID));
        return data->process(data, block, group, dp::kSize, 0);
    });
}

} // extern "C"
