// Quick creation: one package virtual disk from every free disk, as a group and then its
// virtual disk.
#include "ArrayHelpers.h"
#include "LibraryUtilities.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <cstring>
#include <vector>

using namespace ql::status;
using namespace ql::array_status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace ai = ql::adapter_info;
namespace hd = ql::hd_info;
namespace rs = ql::hd_raid_status;
namespace dp = ql::dg_param;
namespace vp = ql::vd_param;

namespace {

constexpr uint8_t kListingRefused = 55; // the extended list is not answered; no basic retry
constexpr uint8_t kUsedByGroup = 73;    // the free-disk check found a block of the disk in a group
// A disk with any of these roles is not free.
constexpr uint8_t kTakenRoles = rs::kAssigned | rs::kGlobalSpare | rs::kOffline | rs::kDedicatedSpare | 0x80;

// Two sources have to agree before a disk is taken: the role bits in its RAID-status record, then
// the block map through HDisFreeDisk. The cheaper exclusion comes first, so a disk with a taken
// role never reaches the block-map check.
bool diskIsFree(uint8_t adapter, uint16_t id)
{
    std::vector<uint8_t> status = ql::array::singleList(id, rs::kSize);
    QL_PD_GetHDRaidStatus(adapter, status.data()); // a disk without a status record counts as free
    if (u8(status.data() + lh::kSize, rs::kStatus) & kTakenRoles)
        return false;
    // Only a disk the block map names as a group's is left out.
    uint16_t owner = 0;
    return HDisFreeDisk(adapter, id, &owner) != kUsedByGroup;
}

// The field is 16 bytes wide and is zeroed first, so a shorter name ends in zeros. The length is
// not checked here: a name must fit, as "New_ARRAY" with its 9 characters does.
void setName(uint8_t* field, const char* name)
{
    std::memset(field, 0, 16);
    std::memcpy(field, name, std::strlen(name));
}

} // namespace

extern "C" {

// Pages through the disk list, gathers free disks straight into the group record, lets GetRaidMode
// pick a level for that count, then creates the group and the virtual disk on it. `redundancy` is
// used by GetRaidMode alone.
uint8_t QL_LD_DG_QuickCreate(uint8_t adapter, uint8_t redundancy)
{
    _CreateOrModify_DG_Param group{};
    _Adapter_Info info{};
    const uint8_t read = ql::array::readAdapterRecord(adapter, &info);
    if (read != kSuccess)
        return read;

    const uint32_t maxTransferKB = u16le(info.raw, ai::kMaxTransferKB);
    // A page is as many records as fit in one transfer after 16 bytes of header: 64 KB leaves
    // 65520 bytes to divide by the record size. An adapter reporting 0 gets pages of 128.
    const uint16_t perPage = maxTransferKB != 0 ? static_cast<uint16_t>((maxTransferKB * 1024 - 16) / hd::kSize) : 128;
    const unsigned perArray = info.raw[ai::kMaxPDPerArray];
    // An adapter limit of 0, or one at or above kMaxMembers, falls back to kMaxMembers, which
    // keeps the id array within the group record.
    const unsigned most = perArray != 0 && perArray < dp::kMaxMembers ? perArray : dp::kMaxMembers;
    std::vector<uint8_t> list(lh::kSize + static_cast<size_t>(perPage) * hd::kSize);
    uint8_t* g = group.raw;

    uint8_t listing = kSuccess;
    uint16_t start = 0;
    bool collecting = true;
    while (collecting) {
        std::fill(list.begin(), list.end(), 0);
        lh::setType(list.data(), lh::kTypeFromStart);
        lh::setStart(list.data(), start);
        lh::setRequested(list.data(), perPage);
        listing = QL_PD_GetHDInfo_Ext(adapter, list.data());
        if (listing != kSuccess && listing != kListingRefused) {
            // The basic request reuses the type and start already in the header; only the records
            // and the requested count are set afresh.
            std::fill(list.begin() + lh::kSize, list.end(), 0);
            lh::setRequested(list.data(), perPage);
            listing = QL_PD_GetHDInfo(adapter, list.data());
        }
        if (listing != kSuccess)
            break;
        // The count is capped at the page size so the walk stays inside the buffer.
        const uint16_t returned = lh::returned(list.data()) < perPage ? lh::returned(list.data()) : perPage;
        for (uint16_t i = 0; i < returned && collecting; ++i) {
            const uint16_t id = u16le(list.data() + lh::kSize + static_cast<size_t>(i) * hd::kSize, hd::kID);
            if (!diskIsFree(adapter, id))
                continue;
            // The member count doubles as the next free index. Ids take two bytes, so with two
            // members stored the third lands at kPDIDs + 4.
            setU16le(g, dp::kPDIDs + 2u * g[dp::kPDCount], id);
            ++g[dp::kPDCount];
            collecting = g[dp::kPDCount] < most;
        }
        // A controller whose next start does not move on would keep this loop forever.
        const uint16_t next = lh::nextStart(list.data());
        if (next == lh::kEndOfList || next <= start)
            break;
        start = next;
    }
    // This test precedes the listing status, so with no disk gathered the answer is kLevelRule
    // even after a failed listing.
    if (g[dp::kPDCount] == 0)
        return kLevelRule;
    // A listing that fails on a later page ends here, so no group is made from a partial set of
    // disks.
    if (listing != kSuccess)
        return listing;

    setU16le(g, dp::kDGID, dp::kNewGroup);
    setName(g + dp::kName, "New_ARRAY");
    g[dp::kRAIDMode] = GetRaidMode(adapter, redundancy, g[dp::kPDCount]);
    if (g[dp::kRAIDMode] == ql::raid::kNoLevel)
        return kLevelRule;
    // inter_Check_RAID6_Param divides the RAID 60 figure by the span count: 4 over two spans gives
    // 2 each, the least it accepts.
    g[dp::kParityCount] = g[dp::kRAIDMode] == ql::raid::kRaid60 ? 4 : 2;
    setU16le(g, dp::kStripeSize, 256);
    setU64le(g, dp::kSizeField, 0);
    g[dp::kInitType] = ql::raid::kInitQuick;
    uint8_t status = QL_CreateOrModify_DG(adapter, &group, 0);
    if (status != kSuccess)
        return status;

    _CreateOrModify_VD_Param disk{};
    uint8_t* d = disk.raw;
    setU16le(d, vp::kVDID, vp::kNewDisk);
    // The id is read back only after the group call, because until then the field holds kNewGroup.
    setU16le(d, vp::kDGID, u16le(g, dp::kDGID));
    setName(d + vp::kName, "New_VD");
    d[vp::kRAIDMode] = g[dp::kRAIDMode];
    d[vp::kParityCount] = g[dp::kParityCount];
    setU32le(d, vp::kBlockSize, u32le(g, dp::kBlockSize));
    setU16le(d, vp::kStripeSize, 256);
    d[vp::kSpanCount] = 0;
    d[vp::kByte23] = 255;
    setU64le(d, vp::kSizeField, 0);
    d[vp::kInitType] = g[dp::kInitType];
    d[vp::kByte43] = 1;
    d[vp::kRoundingScheme] = 1;
    d[vp::kCreateFlags] = 4;
    status = QL_CreateOrModify_VD(adapter, &disk);
    return status;
}

} // extern "C"
