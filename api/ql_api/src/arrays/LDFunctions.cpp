// Virtual-disk (logical-disk) functions of the controller interface: lists with their mapping,
// settings, direct creation and size queries, migration, and the background activities
// (initialisation, consistency check, rebuild) with their control.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "ArrayHelpers.h"
#include "DataPackage.h"
#include "LibraryUtilities.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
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
namespace li = ql::ld_info;
namespace ls = ql::ld_status;
namespace lc = ql::ld_create;

namespace {

// A reserved id: the functions that test for it answer kNoVirtualDisk without sending a request.
constexpr uint16_t kNoVirtualDiskId = 255;


// A request without data, the id at bytes 2-3.
uint8_t command(uint8_t adapterNo, uint8_t function, uint16_t id, uint8_t byte4 = 0, uint8_t byte5 = 0)
{
    return QL_RunFrame(adapterNo, FrameVariant::Checked, nullptr, [&](AdapterData* adapter) {
        uint8_t block[16] = {0xF1, function};
        setU16le(block, 2, id);
        block[4] = byte4;
        block[5] = byte5;
        return adapter->process(adapter, block, nullptr, 0, 0);
    });
}

bool validAction(uint8_t action)
{
    // The same codes as for disk groups in DGFunctions.cpp; a new action has to be added in both
    // places.
    return action == 0 || action == 2 || action == 3 || action == 4 || action == 7;
}

// An initialisation or consistency check: refused for an offline virtual disk. A failed read of
// the disk does not stop the request.
uint8_t startActivity(uint8_t adapterNo, uint16_t id, uint8_t function, uint8_t byte4, uint8_t byte5)
{
    return QL_RunFrame(adapterNo, FrameVariant::Checked, nullptr, [&](AdapterData* adapter) -> uint8_t {
        const VirtualDiskRead disk = readVirtualDisk(adapterNo, id);
        // All three conditions are needed for a refusal. The record is meaningful only after a
        // good read that found the disk, and in any other case the controller decides.
        if (disk.status == kSuccess && disk.found && disk.record[li::kStatus] == li::kOffline)
            return kRefused;
        uint8_t block[16] = {0xF1, function};
        setU16le(block, 2, id);
        block[4] = byte4;
        block[5] = byte5;
        return adapter->process(adapter, block, nullptr, 0, 0);
    });
}

unsigned memberCount(const uint8_t* r)
{
    return r[lc::kPDCount];
}

// The RAID 60 parity rule of a migration and the fixed parity of RAID 5 and 50; sets SpanCount.
uint8_t migrationParity(const uint8_t* info, uint8_t* r)
{
    const uint8_t level = r[lc::kRAIDMode];
    // The span has to be set first because the RAID 60 rule below divides by it.
    r[lc::kSpanCount] = spanCountOf(level);
    if (level == ql::raid::kRaid60) {
        const int n = r[lc::kPDCount];
        const int p = r[lc::kParityCount];
        const int span = r[lc::kSpanCount];
        // With 2 spans, 8 members and 4 parity disks pass if the adapter allows 4: each span has 2
        // parity disks out of 4, and 4 data disks are not fewer than 4. With 5 parity disks the
        // even split fails, and with 6 members only 2 data disks would face 4 parity disks.
        if (p > info[ai::kMaxParityDisks] || p < 4 || p % span != 0 || p / span >= n / span || n - p < p)
            return kParityRule;
    }
    // These levels ignore the parity count from the caller. The level rules are run before this
    // function and so still see the original number.
    if (level == ql::raid::kRaid5)
        r[lc::kParityCount] = 1;
    else if (level == ql::raid::kRaid50)
        r[lc::kParityCount] = 2;
    return kSuccess;
}

// Member count against MaxPD (and the record's room for member ids), then the level rules.
uint8_t checkMembersAndLevel(const uint8_t* info, const uint8_t* r)
{
    // The second limit protects the later loops that read one id per member out of the record.
    if (memberCount(r) > u16le(info, ai::kMaxPD) || memberCount(r) > lc::kMemberRoom)
        return kLevelRule;
    return checkLevelRules(r[lc::kRAIDMode], memberCount(r), r[lc::kParityCount]);
}

} // namespace

extern "C" {

// Converts one raw record in place for the caller. Run it once per record, because size and stripe
// are read and written in the same fields.
void inter_MapLDInfo(uint8_t adapter, uint8_t* r)
{
    if (!r)
        return;
    // Slots from the member count upwards are marked unused, whatever the controller left in them.
    // If the count reaches kBlockIDCount or more, the loop does not run at all.
    for (size_t i = r[li::kPDCount]; i < li::kBlockIDCount; ++i)
        setU16le(r, li::kBlockIDs + 2 * i, li::kUnusedBlock);
    const uint32_t blockSize = effectiveBlockSize(u32le(r, li::kBlockSize));
    setU32le(r, li::kBlockSize, blockSize);
    r[li::kMapped] = 1;
    uint64_t size = blocksToKiB(u64le(r, li::kSizeField), blockSize);
    setU16le(r, li::kStripeSize, stripeToKiB(u16le(r, li::kStripeSize), blockSize));
    // Only the low four bits are kept as the state: 0x35 becomes 0x05.
    r[li::kBGAState] &= 0x0F;
    r[li::kAdapterID] = adapter;
    // Both ends are exclusive: 90000 KiB is reported as 102400, while exactly 81920 stays as it
    // is.
    if (size > 81920 && size < 102400)
        size = 102400; // between 80 and 100 MiB reads as 100 MiB
    setU64le(r, li::kSizeField, size);
    // This test comes before the next one on purpose of effect: only a disk that arrived as
    // kOffline loses its background state. One that arrived as kControllerOffline becomes kOffline
    // afterwards and keeps it.
    if (r[li::kStatus] == li::kOffline)
        r[li::kBGAState] = 0;
    if (r[li::kStatus] == li::kControllerOffline)
        r[li::kStatus] = li::kOffline;
    r[li::kName + 15] = 0;
}

// Completes a status record with the information record of the same virtual disk. The caller must
// pair the two by id, since nothing here compares them.
void inter_MapLDStatus(uint8_t, uint8_t* status, const uint8_t* ldInfo)
{
    if (!status || !ldInfo)
        return;
    if (status[ls::kStatus] == li::kControllerOffline)
        status[ls::kStatus] = li::kOffline;
    // An offline disk shows no activity, so the state and the percentage are both cleared.
    if (ldInfo[li::kStatus] == li::kOffline) {
        status[ls::kBGAState] = 0;
        setU16le(status, ls::kBGAPercentage, 0);
    } else {
        // The state is taken from the information record, while the percentage stays as the status
        // list delivered it.
        status[ls::kBGAState] = ldInfo[li::kBGAState];
    }
}

void inter_MapLDConfig(uint8_t, uint8_t* r)
{
    if (r && r[ql::ld_config::kConfigState] == li::kControllerOffline)
        r[ql::ld_config::kConfigState] = li::kOffline;
}

// The last step before a create, size or migration request goes out. It converts neither stripe
// nor size; for creation, inter_CHKLDCreate has already done that.
void inter_MapLDCreate(uint8_t, _LD_Create_Param* record)
{
    if (!record)
        return;
    uint8_t* r = record->raw;
    r[lc::kName + 15] = 0;
    r[lc::kRAIDMode] = controllerLevel(r[lc::kRAIDMode]);
    // Compared after the translation above, so the test applies to the level that is really sent.
    // RAID 0 has no redundancy to build up in the background.
    if (r[lc::kRAIDMode] == ql::raid::kRaid0 && r[lc::kInitType] == ql::raid::kInitBackground)
        r[lc::kInitType] = ql::raid::kInitQuick;
}

// More than a check: on success it also sets a byte and turns stripe and size into blocks. Call it
// once per request and before inter_MapLDCreate, because the level test needs the untranslated
// level.
uint8_t inter_CHKLDCreate(uint8_t adapter, _LD_Create_Param* record)
{
    if (!record)
        return kInvalidParameter;
    uint8_t* r = record->raw;
    char name[17] = {};
    std::memcpy(name, r + lc::kName, 16);
    if (!onlycharandnum(name))
        return kNameRefused;
    if (memberCount(r) > lc::kMemberRoom)
        return kLevelRule;
    uint16_t ids[lc::kMemberRoom] = {};
    for (unsigned i = 0; i < memberCount(r); ++i)
        ids[i] = u16le(r, lc::kPDIDs + 2 * i);
    uint32_t blockSize = 512;
    // Besides approving the disks, this replaces the default of 512 with their block size, which
    // the two conversions at the end depend on.
    const uint8_t usable = CheckUsabePdAndGetBlockSize(adapter, r[lc::kPDCount], ids, &blockSize);
    if (usable != kSuccess)
        return usable;
    const uint64_t size = u64le(r, lc::kSizeField);
    const uint8_t flags = r[lc::kCreateFlags] & 0x0B;
    const uint8_t rounding = r[lc::kRoundingScheme];
    // Four rules share one answer: sizes 1 to 99, flag combinations other than 0, 1, 2 and 8,
    // sizes below the minimum of their rounding scheme, and levels 10 or 11 without any flag. Flag
    // 2 is accepted here, unlike in inter_CHK_LD_Create. A size of 3000 with scheme 2 fails,
    // because that scheme needs 10000.
    if ((size >= 1 && size <= 99) || (flags != 0 && flags != 1 && flags != 2 && flags != 8) ||
        (size != 0 && ((rounding == 1 && size < 1000) || (rounding == 2 && size < 10000))) ||
        (flags == 0 && (r[lc::kRAIDMode] == 10 || r[lc::kRAIDMode] == 11)))
        return kInvalidParameter;
    r[lc::kByte9] = 1;
    // The conversions wait until every rule has passed, so a refused record still has its stripe
    // and size in the caller's units.
    setU16le(r, lc::kStripeSize, stripeToBlocks(u16le(r, lc::kStripeSize), blockSize));
    setU64le(r, lc::kSizeField, mibToBlocks(size, blockSize));
    return kSuccess;
}

// Reads the members one by one and stops at the first that cannot be read or is an ATAPI device.
// Unlike the group version it stores no block size in the record.
uint8_t inter_CHKLDMigrate(uint8_t adapter, _LD_Create_Param* record)
{
    if (!record)
        return kInvalidParameter;
    const uint8_t* r = record->raw;
    const unsigned count = memberCount(r) < lc::kMemberRoom ? memberCount(r) : lc::kMemberRoom;
    for (unsigned i = 0; i < count; ++i) {
        const DiskRead disk = readDisk(adapter, u16le(r, lc::kPDIDs + 2 * i));
        if (disk.status != kSuccess)
            return disk.status;
        if (disk.atapi())
            return kAtapiMember;
    }
    return kSuccess;
}

uint8_t QL_LD_GetInfo(uint8_t adapter, uint8_t* list)
{
    // Without a list the answer depends on whether the library is running, so the two cases have
    // different codes.
    if (!list)
        return gAdapterManagement ? kInvalidParameter : kInvalidAdapter;
    const uint16_t wanted = lh::requested(list);
    // Cleared before the library test below, so every early exit leaves a list that reports no
    // records.
    lh::setReturned(list, 0);
    // This list answers 13, not 187, before the library runs.
    if (!gAdapterManagement)
        return kInvalidAdapter;
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t block[16] = {0xF1, 0x02};
        // Each record is marked as not filled in advance. The mapping further down relies on that
        // mark to recognise the first record that the controller did not write.
        const uint8_t status = QL_ListExchange(data, list, li::kSize, block, [&] {
            for (uint16_t i = 0; i < wanted; ++i) {
                uint8_t* r = list + lh::kSize + static_cast<size_t>(i) * li::kSize;
                for (size_t k = 0; k < 32; ++k)
                    setU16le(r, li::kBlockIDs + 2 * k, li::kUnusedBlock);
                r[li::kStatus] = li::kNotFilled;
            }
        });
        if (status != kSuccess) {
            lh::setReturned(list, 0);
            return status;
        }
        // The count from the controller is limited to what the caller's buffer can hold, before
        // the mapping walks over the records.
        if (lh::returned(list) > wanted)
            lh::setReturned(list, wanted);
        const uint8_t adapterNo = data->getDeviceID(data);
        // Records are expected without gaps: the walk ends at the first unfilled one, and nothing
        // after it is mapped.
        QL_MapList(list, li::kSize, [&](uint8_t* r) {
            if (r[li::kStatus] == li::kNotFilled)
                return ListEntry::Stop;
            inter_MapLDInfo(adapterNo, r);
            return ListEntry::Keep;
        });
        // The exchange works on the same header, so the caller's own count is put back at the end.
        lh::setRequested(list, wanted);
        return kSuccess;
    });
}

uint8_t QL_LD_GetTargetLDInfo(uint8_t adapter, uint16_t id, _LD_Info* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (id == kNoVirtualDiskId)
            return kNoVirtualDisk;
        uint8_t block[16] = {0xF1, 0x03};
        setU16le(block, 2, id);
        const uint8_t status = data->process(data, block, record->raw, li::kSize, 1);
        // Mapped only after a good transfer. On a failure the buffer is left as the transfer left
        // it, without any conversion.
        if (status == kSuccess)
            inter_MapLDInfo(data->getDeviceID(data), record->raw);
        return status;
    });
}

uint8_t QL_LD_Delete(uint8_t adapter, uint16_t id, uint8_t clearBootRecord)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData*) -> uint8_t {
        if (id == kNoVirtualDiskId)
            return kNoVirtualDisk;
        // The boot record has to be cleared first, because the initialisation addresses the disk
        // by the id that the delete is about to remove.
        if (clearBootRecord)
            QL_LD_StartINIT(adapter, id, ql::raid::kInitClearBootRecord); // its status is not looked at
        return command(adapter, 0x04, id, clearBootRecord);
    });
}

uint8_t QL_LD_StartINIT(uint8_t adapter, uint16_t id, uint8_t type)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData*) -> uint8_t {
        if (id == kNoVirtualDiskId)
            return kNoVirtualDisk;
        if (type != 0 && type != 1 && type != 2 && type != ql::raid::kInitClearBootRecord)
            return kRefused;
        // The two kinds of request use different bytes. Types 0, 1 and 2 travel in byte 4, while
        // clearing the boot record leaves byte 4 at 0 and puts its type in byte 5.
        if (type == ql::raid::kInitClearBootRecord)
            return startActivity(adapter, id, 0x0A, 0, type);
        return startActivity(adapter, id, 0x0A, type, 0);
    });
}

uint8_t QL_LD_StartConsistencyCheck(uint8_t adapter, uint16_t id, uint8_t fix)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData*) -> uint8_t {
        if (id == kNoVirtualDiskId)
            return kNoVirtualDisk;
        // Only 0 and 1 are accepted, and the value goes out unchanged in byte 4. An offline disk
        // is then turned away by startActivity.
        if (fix != 0 && fix != 1)
            return kRefused;
        return startActivity(adapter, id, 0x09, fix, 0);
    });
}

uint8_t QL_LD_Create(uint8_t adapter, _LD_Create_Param* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        const uint8_t* info = data->record;
        if (u16le(info, ai::kSupportRAIDMode) == 0)
            return kOneStepUnsupported;
        uint8_t* r = record->raw;
        const int n = r[lc::kPDCount];
        const uint8_t level = r[lc::kRAIDMode];
        // Creation is limited by the number of disks allowed per virtual disk, whereas the size
        // and migration functions compare with the adapter's MaxPD. The second test keeps the id
        // loop inside the record.
        if (memberCount(r) > data->getMaxPDPerVD(data) || memberCount(r) > lc::kMemberRoom)
            return kLevelRule;
        uint8_t status = checkLevelRules(level, memberCount(r), r[lc::kParityCount]);
        if (status != kSuccess)
            return status;
        const int span = spanCountOf(level);
        r[lc::kSpanCount] = static_cast<uint8_t>(span);
        const int p = r[lc::kParityCount];
        const int maxParity = info[ai::kMaxParityDisks];
        if (level == ql::raid::kRaid6 && (p > maxParity || p < 2))
            return kParityRule;
        // With a limit of 3 and 2 spans, 12 members and 6 parity disks pass: 6 is not above 2 * 3,
        // each span has 3 parity disks out of 6, and 6 data disks are not fewer than 6. One more
        // parity disk already exceeds the limit.
        if (level == ql::raid::kRaid60 &&
            (p > 2 * maxParity || p < 4 || p % span != 0 || p / span >= n / span || n - p < p))
            return kParityRule;
        if (level == ql::raid::kRaid5)
            r[lc::kParityCount] = 1;
        else if (level == ql::raid::kRaid50)
            r[lc::kParityCount] = 2;
        // These levels get fixed values whatever the caller asked for. They must be set before
        // inter_CHKLDCreate, which applies the rounding minimum and converts the stripe of 64 into
        // blocks.
        if (level == 10 || level == 11 || level == 12) {
            r[lc::kRoundingScheme] = 0;
            r[lc::kSpanCount] = 0;
            setU16le(r, lc::kStripeSize, 64);
            r[lc::kByte9] = 1;
        }
        status = inter_CHKLDCreate(adapter, record);
        if (status == kSuccess) {
            inter_MapLDCreate(adapter, record);
            // On devices above this number the size is sent as 0 unless KeepSize is 1. This comes
            // after the check, so the caller's size still had to satisfy the size rules.
            if (u16le(info, ai::kDevice) > 0x6300 && r[lc::kKeepSize] != 1)
                setU64le(r, lc::kSizeField, 0);
            const uint8_t block[16] = {0xF1, 0x00};
            status = data->process(data, block, r, lc::kSize, 0);
        }
        // The controller needs a moment after a create before the next request.
        platform::Clock::sleepUs(1000);
        return status;
    });
}

uint8_t QL_LD_GetMaxSize(uint8_t adapter, _LD_Create_Param* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t* r = record->raw;
        // The first member is read up front because its block size is needed at the end to express
        // the answer in KiB.
        const DiskRead first = readDisk(adapter, u16le(r, lc::kPDIDs));
        if (first.status != kSuccess)
            return first.status;
        uint8_t status = checkMembersAndLevel(data->record, r);
        if (status != kSuccess)
            return status;
        // Replaces the caller's stripe for RAID 1E, and must do so before inter_CHKLDCreate turns
        // the stripe into blocks.
        if (r[lc::kRAIDMode] == ql::raid::kRaid1E)
            setU16le(r, lc::kStripeSize, 16);
        status = inter_CHKLDCreate(adapter, record);
        if (status != kSuccess)
            return status;
        inter_MapLDCreate(adapter, record);
        r[lc::kByte9] = 1;
        const uint8_t block[16] = {0xF1, 0x01};
        // The answer comes back in the same record, with the size in blocks. For 2500 blocks of
        // 512 bytes the line below gives 2500 / 1024 = 2, times 512, so 1024 KiB; the incomplete
        // third multiple is dropped.
        status = QL_ExchangeRecord(data, block, r, lc::kSize);
        // Whole multiples of 1024 blocks, in KiB.
        setU64le(r, lc::kSizeField, (u64le(r, lc::kSizeField) / 1024) * first.blockSize());
        return status;
    });
}

uint8_t QL_LD_PauseAll(uint8_t adapter)
{
    return command(adapter, 0x13, 0);
}

uint8_t QL_LD_GetStatus(uint8_t adapter, uint8_t* list)
{
    if (!list)
        return QL_MissingArgument();
    const uint16_t wanted = lh::requested(list);
    lh::setReturned(list, 0);
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t block[16] = {0xF1, 0x05};
        // Marks the status byte of every requested record, so that the walk below can tell where
        // the delivered records end.
        const uint8_t status = QL_ListExchange(
            data, list, ls::kSize, block,
            [&] {
                for (uint16_t i = 0; i < wanted; ++i)
                    list[lh::kSize + static_cast<size_t>(i) * ls::kSize + ls::kStatus] = li::kNotFilled;
            },
            ListCountAfter::Asked);
        if (status != kSuccess) {
            lh::setReturned(list, 0);
            return status;
        }
        if (lh::returned(list) > wanted)
            lh::setReturned(list, wanted);
        const uint16_t maxVD = data->getMaxVD(data);
        uint16_t index = 0;
        uint8_t readFailure = kSuccess;
        // Records are compacted: one skipped for its id does not leave a hole the caller would
        // read as a virtual disk.
        QL_MapList(list, ls::kSize, [&](uint8_t* r) {
            // The index counts every record visited, including those dropped later, so at most
            // maxVD records are examined.
            if (index++ >= maxVD || r[ls::kStatus] == li::kNotFilled)
                return ListEntry::Stop;
            const uint16_t id = u16le(r, ls::kVDID);
            if (id >= maxVD)
                return ListEntry::Drop;
            // Every record costs a further read of its virtual disk, since the background state
            // shown to the caller comes from there.
            const VirtualDiskRead disk = readVirtualDisk(adapter, id);
            if (disk.status != kSuccess) {
                // The callback can only return a list action, so the status is carried out through
                // this variable.
                readFailure = disk.status;
                return ListEntry::Stop;
            }
            inter_MapLDStatus(adapter, r, disk.record);
            return ListEntry::Keep;
        });
        // Only a list read whole gets the caller's count back.
        if (readFailure == kSuccess)
            lh::setRequested(list, wanted);
        return readFailure;
    });
}

uint8_t QL_LD_GetConfig(uint8_t adapter, uint8_t* list)
{
    namespace cf = ql::ld_config;
    if (!list)
        return QL_MissingArgument();
    const uint16_t wanted = lh::requested(list);
    lh::setReturned(list, 0);
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t block[16] = {0xF1, 0x06};
        // Unlike the other lists, this one goes out whatever the size check says: the check
        // only fits the request to the controller's largest transfer.
        DataPackage* package = data->package;
        package->addData(package, list, wanted * uint32_t(cf::kSize) + lh::kSize, block);
        package->checkMemorySize(package, cf::kSize);
        // Read after the size check, which may have lowered the count to fit one transfer. This is
        // also the count left in the header, so the caller must look there to learn how many
        // records were really asked for.
        const uint16_t asked = lh::requested(list);
        for (uint16_t i = 0; i < wanted; ++i)
            list[lh::kSize + static_cast<size_t>(i) * cf::kSize + cf::kConfigState] = li::kNotFilled;
        // Some adapters need the header sent ahead of the actual request. That step has to come
        // first, and its outcome does not hold up the transfer that follows.
        if (data->needSendHeader(data) == 1)
            package->process(package, 0); // its status is not looked at
        const uint8_t status = package->process(package, 2);
        // The header is rebuilt before the status is examined, because the walk below reads its
        // counts. On a failure the returned count is then cleared again.
        QL_RestoreListHeader(list, asked, asked);
        if (status != kSuccess) {
            lh::setReturned(list, 0);
            return status;
        }
        const uint16_t maxVD = data->getMaxVD(data);
        uint16_t index = 0;
        QL_MapList(list, cf::kSize, [&](uint8_t* r) {
            if (index++ >= maxVD || r[cf::kConfigState] == li::kNotFilled)
                return ListEntry::Stop;
            inter_MapLDConfig(adapter, r);
            return ListEntry::Keep;
        });
        return kSuccess;
    });
}

uint8_t QL_LD_SetConfig(uint8_t adapter, uint16_t id, const _LD_Config* record)
{
    namespace cf = ql::ld_config;
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (id == kNoVirtualDiskId)
            return kNoVirtualDisk;
        _LD_Config copy = *record;
        // The last byte of the name becomes a terminator, so at most 15 characters count. This
        // happens in a copy, and the caller's record stays as it was.
        copy.raw[cf::kName + 15] = 0;
        if (!onlycharandnum(reinterpret_cast<const char*>(copy.raw + cf::kName)))
            return kNameRefused;
        uint8_t block[16] = {0xF1, 0x07};
        setU16le(block, 2, id);
        return data->process(data, block, copy.raw, cf::kSize, 0);
    });
}

uint8_t QL_LD_StartRebuild(uint8_t adapter, uint16_t id, uint16_t disk)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData*) -> uint8_t {
        if (id == kNoVirtualDiskId)
            return kNoVirtualDisk;
        // The disk id is split over bytes 4 and 5, low byte first: disk 0x0123 goes out as 23 01.
        return command(adapter, 0x08, id, static_cast<uint8_t>(disk), static_cast<uint8_t>(disk >> 8));
    });
}

uint8_t QL_LD_StartMigration(uint8_t adapter, _LD_Create_Param* record)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (!record)
            return kInvalidParameter;
        uint8_t* r = record->raw;
        uint8_t status = checkMembersAndLevel(data->record, r);
        // The level rules have passed by now with the caller's parity count; this step may replace
        // it and sets the span count in the caller's record.
        if (status == kSuccess)
            status = migrationParity(data->record, r);
        if (status != kSuccess)
            return status;

        // The status list is read in pages as large as one transfer. With 64 the page has 65536
        // bytes and holds as many records as fit behind the header; with 0 it falls back to 32
        // records.
        const uint32_t maxTransferKB = u16le(data->record, ai::kMaxTransferKB);
        const size_t bytes = maxTransferKB != 0 ? maxTransferKB * 1024u : 10000u;
        const uint16_t perPage = static_cast<uint16_t>(maxTransferKB != 0 ? (bytes - lh::kSize) / ls::kSize : 32);
        // The larger of the two sizes is taken, so the fallback page has room for its 32 records
        // whatever the record size is.
        std::vector<uint8_t> page(bytes > lh::kSize + perPage * ls::kSize ? bytes : lh::kSize + perPage * ls::kSize);
        uint8_t listing = kSuccess;
        uint16_t start = 0;
        while (listing == kSuccess) {
            // The status call changes header and records, so each page starts from zero and has
            // its header written afresh.
            std::fill(page.begin(), page.end(), 0);
            lh::setType(page.data(), lh::kTypeFromStart);
            lh::setStart(page.data(), start);
            lh::setRequested(page.data(), perPage);
            listing = QL_LD_GetStatus(adapter, page.data());
            if (listing != kSuccess)
                break;
            // The count is limited to the page before the records are searched. A migration found
            // on any virtual disk sets the listing status, which also ends the outer loop.
            const uint16_t count = lh::returnedWithin(page.data(), perPage);
            for (uint16_t i = 0; i < count; ++i)
                if (page[lh::kSize + static_cast<size_t>(i) * ls::kSize + ls::kBGAType] == ls::kMigration)
                    listing = kMigrationRunning;
            // Paging stops at the end mark, and also when the next start does not move forward. A
            // reply that repeats start 40 after a page from 40 would otherwise loop forever.
            const uint16_t next = lh::nextStart(page.data());
            if (next == lh::kEndOfList || next <= start)
                break;
            start = next;
        }

        // Takes over the byte of the existing virtual disk. If the disk cannot be read or is not
        // found, the caller's value stays and the migration still goes on.
        const VirtualDiskRead disk = readVirtualDisk(adapter, u16le(r, lc::kVDID));
        if (disk.status == kSuccess && disk.found)
            r[lc::kByte9] = disk.record[li::kMapped];
        // Failures of the listing and a migration already running are both reported here, before
        // the member disks are read and before anything is sent.
        if (listing != kSuccess)
            return listing;
        status = inter_CHKLDMigrate(adapter, record);
        if (status != kSuccess)
            return status;
        inter_MapLDCreate(adapter, record);
        uint8_t block[16] = {0xF1, 0x0B};
        setU16le(block, 2, u16le(r, lc::kVDID));
        return data->process(data, block, r, lc::kSize, 0);
    });
}

// Asks for the size a migration would give, using the same checks and mapping as
// QL_LD_StartMigration but a different function code. It does not look for a running migration.
uint8_t QL_LD_GetMigratedLdSize(uint8_t adapter, _LD_Create_Param* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        uint8_t* r = record->raw;
        if (u16le(r, lc::kVDID) == kNoVirtualDiskId)
            return kNoVirtualDisk;
        // The first member provides the block size for the conversion of the result, so it has to
        // be readable.
        const DiskRead first = readDisk(adapter, u16le(r, lc::kPDIDs));
        if (first.status != kSuccess)
            return first.status;
        uint8_t status = checkMembersAndLevel(data->record, r);
        if (status == kSuccess)
            status = migrationParity(data->record, r);
        if (status == kSuccess)
            status = inter_CHKLDMigrate(adapter, record);
        if (status != kSuccess)
            return status;
        inter_MapLDCreate(adapter, record);
        uint8_t block[16] = {0xF1, 0x16};
        setU16le(block, 2, u16le(r, lc::kVDID));
        status = QL_ExchangeRecord(data, block, r, lc::kSize);
        // Only a successful answer is converted. After a failure the size field must not be read
        // as KiB.
        if (status == kSuccess)
            setU64le(r, lc::kSizeField, blocksToKiB(u64le(r, lc::kSizeField), first.blockSize()));
        return status;
    });
}

uint8_t QL_LD_BGAControl(uint8_t adapter, uint16_t id, uint8_t action)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData*) -> uint8_t {
        // The action is checked before command opens its own nested frame, so a refused code sends
        // no request.
        if (!validAction(action))
            return kRefused;
        return command(adapter, 0x0C, id, action);
    });
}

uint8_t QL_LD_Import(uint8_t adapter, uint16_t id)
{
    return command(adapter, 0x2D, id);
}
uint8_t QL_LD_Report(uint8_t adapter, uint16_t value)
{
    return command(adapter, 0x2F, value);
}

uint8_t QL_LD_GetCrossInfo(uint8_t adapter, uint8_t* block24)
{
    if (!block24)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, nullptr, [&](AdapterData* data) -> uint8_t {
        // The limit is a single byte, so ids from 255 upwards are turned away on any adapter, and
        // a limit of 0 turns away every id. The test comes before the exchange, which overwrites
        // the caller's block.
        if (u16le(block24, ql::cross_info::kID) >= data->record[ai::kCrossInfoLimit])
            return kNotSupported;
        const uint8_t block[16] = {0xF1, 0x30};
        return QL_ExchangeRecord(data, block, block24, ql::cross_info::kSize);
    });
}

} // extern "C"
