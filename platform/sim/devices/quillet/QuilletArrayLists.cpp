// The array lists the controller answers, and the settings writes of groups and virtual disks.
#include "QuilletArrayRecords.h"
#include "QuilletArrays.h"
#include "QuilletEventCodes.h"
#include "QuilletEvents.h"
#include "QuilletListAnswer.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;
namespace ev = quillet_event;
using namespace quillet_records;
} // namespace

// Writes straight into the record at r, which must have room for group_info::kSize bytes. Bytes
// between the named fields are left alone, so they keep whatever the buffer held before.
void QuilletArrays::fillGroup(uint8_t* r, const QuilletGroup& g)
{
    namespace gi = group_info;
    b::setU16le(r, gi::kId, g.id);
    setText(r, gi::kName, g.name);
    r[gi::kRaid] = g.raid;
    r[gi::kSpanCount] = (g.raid == 80 || g.raid == 96) ? 2 : 0;
    r[gi::kParity] = g.parity;
    b::setU16le(r, gi::kStripe, g.stripeBlocks);
    b::setU32le(r, gi::kBlockSize, g.blockSize);
    b::setU64le(r, gi::kSize64, g.blocks);
    b::setU64le(r, gi::kFree, state_.freeBlocks(g));
    b::setU64le(r, gi::kCapacity, g.blocks);
    uint8_t count = 0;
    // Blank every id place first, then pack the real members to the front. Members 5, kNoId, 7
    // become 5, 7 with a count of 2, and the other 126 places stay kNoId.
    for (size_t i = 0; i < kMaxMembers; ++i)
        b::setU16le(r, gi::kMembers + 2 * i, kNoId);
    for (uint16_t id : g.members)
        if (id != kNoId && count < kMaxMembers)
            b::setU16le(r, gi::kMembers + 2 * count++, id);
    r[gi::kMemberCount] = count;
    for (size_t i = 0; i < kMaxGroupVirtualDisks; ++i)
        b::setU16le(r, gi::kVirtualDiskIds + 2 * i, kNoId);
    // The count has the same cap as the loop below, so it cannot announce more virtual disks than
    // the 32 id and size places hold.
    r[gi::kVirtualDiskCount] = static_cast<uint8_t>(std::min(g.virtualDisks.size(), kMaxGroupVirtualDisks));
    for (size_t i = 0; i < g.virtualDisks.size() && i < kMaxGroupVirtualDisks; ++i) {
        b::setU64le(r, gi::kVirtualDiskSizes + 8 * i, g.virtualDisks[i].blocks);
        b::setU16le(r, gi::kVirtualDiskIds + 2 * i, g.virtualDisks[i].id);
    }
    // Spares are found from the disks' side, by the group each one is dedicated to. Matches after
    // the eighth are dropped, because the next write would land on kActivity, which starts right
    // behind the array.
    uint8_t spares = 0;
    for (size_t i = 0; i < kMaxGroupSpares; ++i)
        b::setU16le(r, gi::kSpares + 2 * i, kNoId);
    for (const QuilletDisk& d : state_.disks)
        if (d.dedicatedSpareOf == g.id && spares < kMaxGroupSpares)
            b::setU16le(r, gi::kSpares + 2 * spares++, d.id);
    r[gi::kSpareCount] = spares;
    b::setU16le(r, gi::kActivity, g.activityCode);
    // The activity state comes from the first virtual disk and is reported only while the group
    // also has an activity code. The empty() test has to precede front(), which is undefined on an
    // empty vector.
    const bool running = g.activityCode != 0 && !g.virtualDisks.empty() && g.virtualDisks.front().activity.running();
    r[gi::kActivityState] = running ? g.virtualDisks.front().activity.state : 0;
}

// With target set, the members and RAID level come from the group's migration target, while size,
// stripe, name, status and cache policy are still those of the current virtual disk. The record
// takes vd_info::kSize bytes.
void QuilletArrays::fillVirtualDisk(uint8_t* r, const QuilletGroup& g, const QuilletVirtualDisk& v, bool target)
{
    namespace vi = vd_info;
    const std::vector<uint16_t>& members = target ? g.targetMembers : g.members;
    b::setU16le(r, vi::kId, v.id);
    r[vi::kStatus] = v.status;
    r[vi::kActivityState] = v.activity.state;
    b::setU16le(r, vi::kStripe, v.stripeBlocks);
    r[vi::kRaid] = target ? g.targetRaid : g.raid;
    r[vi::kCachePolicy] = v.cachePolicy;
    b::setU16le(r, vi::kGroup, g.id);
    b::setU64le(r, vi::kSize64, v.blocks);
    setText(r, vi::kName, v.name);
    uint8_t count = 0;
    for (size_t i = 0; i < kMaxMembers; ++i)
        b::setU16le(r, vi::kBlocks + 2 * i, kNoBlock);
    // The record carries block numbers, not disk ids. Absent disks have no block, so they are
    // skipped before blockOf() is asked; otherwise kNoBlock would be counted as a member. The
    // count can therefore be lower than the group's member count.
    for (uint16_t id : members) {
        const QuilletDisk* d = state_.disk(id);
        if (id != kNoId && d && d->present && count < kMaxMembers)
            b::setU16le(r, vi::kBlocks + 2 * count++, blockOf(id));
    }
    r[vi::kBlockCount] = count;
    b::setU32le(r, vi::kBlockSize, g.blockSize);
}

// The callback dereferences state_.group(id) unchecked, which relies on being handed only ids that
// groupIds() gathered from the same state. The pair given to stuck() repeats the request's numbers
// in the route table, so the two must change together.
void QuilletArrays::listGroups(const QuilletRequest& request, QuilletReply& reply)
{
    QuilletListAnswer(request, group_info::kSize)
        .answer(
            groupIds(), [&](uint8_t* r, uint16_t id) { fillGroup(r, *state_.group(id)); }, reply,
            qs::kInvalidVirtualDisk, state_.stuck(0xF1, 0x22));
}

void QuilletArrays::listGroupSettings(const QuilletRequest& request, QuilletReply& reply)
{
    namespace gs = group_settings;
    QuilletListAnswer(request, gs::kSize)
        .answer(
            groupIds(),
            [&](uint8_t* r, uint16_t id) {
                const QuilletGroup& g = *state_.group(id);
                r[gs::kId] = static_cast<uint8_t>(g.id);
                // The group's cache flag is derived from its disks: one member with the cache off
                // makes it 0. Members that cannot be found do not count, so a group without any
                // found disk reports 1.
                bool cacheOn = true;
                for (uint16_t member : g.members)
                    if (const QuilletDisk* d = state_.disk(member))
                        cacheOn = cacheOn && d->writeCache != 0;
                r[gs::kDiskCache] = cacheOn ? 1 : 0;
                setText(r, gs::kName, g.name);
            },
            reply, qs::kInvalidVirtualDisk, state_.stuck(0xF1, 0x2A));
}

void QuilletArrays::writeGroupSettings(const QuilletRequest& request, QuilletReply& reply)
{
    namespace gs = group_settings;
    QuilletGroup* g = state_.group(requestId(request));
    // Both checks come before the first change, so a refused request leaves the group and its
    // disks as they were. The size check also covers the reads of the name and the cache byte
    // below.
    if (!g || request.data.size() < gs::kSize) {
        reply.status = g ? qs::kInvalidParameter : qs::kInvalidVirtualDisk;
        return;
    }
    g->name = textAt(request.data.data(), gs::kName);
    // Any nonzero byte means on. Only disks whose setting differs are changed and get an event:
    // with three members on and one off, writing 1 posts a single event.
    const uint8_t writeCache = request.data[gs::kDiskCache] ? 1 : 0;
    for (uint16_t member : g->members) {
        QuilletDisk* d = state_.disk(member);
        if (d && d->writeCache != writeCache) {
            d->writeCache = writeCache;
            events_.post(ev::kDiskClass, ev::disk::kCachePolicyChanged, d->id);
        }
    }
}

// The last callback marks unused record places through their status byte, so a reader can tell
// them from real virtual disks.
void QuilletArrays::listVirtualDisks(const QuilletRequest& request, QuilletReply& reply)
{
    QuilletListAnswer(request, vd_info::kSize)
        .answer(
            virtualDiskIds(),
            [&](uint8_t* r, uint16_t id) {
                QuilletVirtualDisk* vd = nullptr;
                const QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
                fillVirtualDisk(r, *g, *vd, false);
            },
            reply, qs::kInvalidVirtualDisk, state_.stuck(0xF1, 0x02),
            [](uint8_t* r) { r[vd_info::kStatus] = vd_info::kNotFilled; });
}

void QuilletArrays::readMigrationTarget(const QuilletRequest& request, QuilletReply& reply)
{
    QuilletVirtualDisk* vd = nullptr;
    const QuilletGroup* g = state_.groupOfVirtualDisk(requestId(request), &vd);
    // A virtual disk whose group is not migrating gets the same status as an unknown one, since
    // there is no target to describe.
    if (!g || g->activityCode != quillet_activity::kMigration) {
        reply.status = qs::kInvalidVirtualDisk;
        return;
    }
    // The zero fill must come first: fillVirtualDisk() needs the full record size allocated and
    // does not write the bytes between its fields.
    reply.data.assign(vd_info::kSize, 0);
    fillVirtualDisk(reply.data.data(), *g, *vd, true);
}

void QuilletArrays::listActivities(const QuilletRequest& request, QuilletReply& reply)
{
    namespace va = vd_activity;
    QuilletListAnswer(request, va::kSize)
        .answer(
            virtualDiskIds(),
            [&](uint8_t* r, uint16_t id) {
                QuilletVirtualDisk* vd = nullptr;
                state_.groupOfVirtualDisk(id, &vd);
                r[va::kStatus] = vd->status;
                // The type is cleared once the activity no longer runs, but percent and state are
                // passed on as stored. A reader should look at the type before trusting the
                // percentage.
                r[va::kType] = vd->activity.running() ? vd->activity.type : 0;
                b::setU16le(r, va::kPercent, vd->activity.percent);
                r[va::kState] = vd->activity.state;
                b::setU16le(r, va::kId, id);
            },
            reply, qs::kInvalidVirtualDisk, state_.stuck(0xF1, 0x05), [](uint8_t* r) { r[va::kStatus] = 0xFF; });
}

void QuilletArrays::listVirtualDiskSettings(const QuilletRequest& request, QuilletReply& reply)
{
    namespace vs = vd_settings;
    QuilletListAnswer(request, vs::kSize)
        .answer(
            virtualDiskIds(),
            [&](uint8_t* r, uint16_t id) {
                QuilletVirtualDisk* vd = nullptr;
                state_.groupOfVirtualDisk(id, &vd);
                r[vs::kCachePolicy] = vd->cachePolicy;
                r[vs::kStatus] = vd->status;
                b::setU16le(r, vs::kId, id);
                setText(r, vs::kName, vd->name);
            },
            reply, qs::kInvalidVirtualDisk, state_.stuck(0xF1, 0x06), [](uint8_t* r) { r[vs::kStatus] = 0xFF; });
}

void QuilletArrays::writeVirtualDiskSettings(const QuilletRequest& request, QuilletReply& reply)
{
    namespace vs = vd_settings;
    QuilletVirtualDisk* vd = nullptr;
    // The lookup runs before the size check, and the status choice depends on vd still being null
    // when nothing was found. The id comes from the request block; the id and status places of the
    // record are ignored.
    if (!state_.groupOfVirtualDisk(requestId(request), &vd) || request.data.size() < vs::kSize) {
        reply.status = vd ? qs::kInvalidParameter : qs::kInvalidVirtualDisk;
        return;
    }
    // Writing the policy already in force posts no event, and neither does a change of name alone.
    if (vd->cachePolicy != request.data[vs::kCachePolicy]) {
        vd->cachePolicy = request.data[vs::kCachePolicy];
        events_.post(ev::kVirtualDiskClass, ev::vd::kCachePolicyChanged, vd->id);
    }
    vd->name = textAt(request.data.data(), vs::kName);
}

void QuilletArrays::listBlocks(const QuilletRequest& request, QuilletReply& reply)
{
    namespace bi = block_info;
    // One snapshot serves the whole answer, and the ids are simply positions in it, so all[id]
    // stays in range and the numbers agree with blockOf().
    const auto all = blocks();
    std::vector<uint16_t> ids;
    for (size_t i = 0; i < all.size(); ++i)
        ids.push_back(static_cast<uint16_t>(i));
    QuilletListAnswer(request, bi::kSize)
        .answer(
            ids,
            [&](uint8_t* r, uint16_t id) {
                const Block& k = all[id];
                b::setU16le(r, bi::kId, id);
                b::setU16le(r, bi::kDisk, k.disk);
                // A block counts as free when its group is kNoBlock, the value blocks() gives to
                // disks outside any group.
                b::setU16le(r, bi::kState, k.group == kNoBlock ? bi::kFree : bi::kInArray);
                b::setU16le(r, bi::kGroup, k.group);
                b::setU16le(r, bi::kBlockSize, static_cast<uint16_t>(k.blockSize));
                b::setU32le(r, bi::kReserved, static_cast<uint32_t>(kQuilletReservedBlocks));
                b::setU64le(r, bi::kSize64, k.blocks);
                b::setU64le(r, bi::kSize64Again, k.blocks);
            },
            reply, qs::kInvalidBlock, state_.stuck(0xF2, 0x00));
}

void QuilletArrays::listDiskBlocks(const QuilletRequest& request, QuilletReply& reply)
{
    namespace db = disk_blocks;
    std::vector<uint16_t> ids;
    for (const QuilletDisk& d : state_.disks)
        if (d.present)
            ids.push_back(d.id);
    QuilletListAnswer(request, db::kSize)
        .answer(
            ids,
            [&](uint8_t* r, uint16_t id) {
                b::setU16le(r, db::kDisk, id);
                r[db::kListed] = 1;
                for (size_t i = 0; i < db::kMaxBlocks; ++i)
                    b::setU16le(r, db::kBlocks + 2 * i, kNoBlock);
                // Each disk has exactly one block here, so its number takes the first place and
                // the other 15 keep the kNoBlock written above.
                b::setU16le(r, db::kBlocks, blockOf(id));
            },
            reply, qs::kNoDisk, state_.stuck(0xF2, 0x01));
}

void QuilletArrays::readBootRecords(const QuilletRequest& request, QuilletReply& reply)
{
    namespace br = boot_records;
    // The reply starts as a copy of the request's data and is grown with zeros to at least kSize,
    // never shortened. Places past the last disk thus keep what the request sent.
    reply.data = request.data;
    reply.data.resize(std::max(reply.data.size(), br::kSize), 0);
    // Take the pointer only after the resize, which may move the buffer.
    uint8_t* r = reply.data.data();
    uint8_t count = 0;
    for (const QuilletDisk& d : state_.disks) {
        // Ids and flags are parallel arrays: the third present disk has its id at 8 + 4 = 12 and
        // its flag at 264 + 2 = 266. Stopping at 128 disks keeps ids out of the flags and flags
        // inside the 392 bytes.
        if (!d.present || count == kMaxMembers)
            continue;
        b::setU16le(r, br::kDisks + 2 * count, d.id);
        r[br::kFlags + count] = d.bootRecord ? 1 : 0;
        ++count;
    }
    r[br::kCount] = count;
}

} // namespace platform::sim
