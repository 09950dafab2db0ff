// Creation, deletion and migration of disk groups and virtual disks.
#include "QuilletArrayRecords.h"
#include "QuilletArrays.h"
#include "QuilletDisks.h"
#include "QuilletEventCodes.h"
#include "QuilletEvents.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;
namespace ev = quillet_event;
namespace act = quillet_activity;
using namespace quillet_records;

// Initialisation types a virtual disk's creation asks for.
constexpr uint8_t kInitBackground = 2;

// The controller knows RAID 10 and 1E as level 1 with more disks.
uint8_t logicalLevel(uint8_t raid, size_t count)
{
    // Two disks stay level 1, four become 16 and three become 17.
    if (raid == 1 && count > 2)
        return count % 2 == 0 ? 16 : 17;
    return raid;
}

// The parity count that belongs to a level. Levels 5 and 80 have a fixed one whatever the record
// says, levels 6 and 96 take the record's, and the others have none.
uint8_t parityFor(uint8_t raid, uint8_t given)
{
    if (raid == 5)
        return 1;
    if (raid == 80)
        return 2;
    if (raid == 6 || raid == 96)
        return given;
    return 0;
}

uint16_t defaultStripe(uint32_t blockSize)
{
    // 64 KiB expressed in blocks: 128 for 512-byte blocks, 16 for 4096-byte ones. A block size of
    // zero is taken as 512 to avoid dividing by it.
    return static_cast<uint16_t>(65536 / (blockSize ? blockSize : 512));
}

// The member list of a group record.
std::vector<uint16_t> memberIds(const uint8_t* record)
{
    // The count byte comes from the request, so it is limited to the ids the record has room for.
    const size_t count = std::min<size_t>(record[dg_param::kCount], dg_param::kMaxIds);
    std::vector<uint16_t> ids;
    for (size_t i = 0; i < count; ++i)
        ids.push_back(b::u16le(record, dg_param::kIds + 2 * i));
    return ids;
}
} // namespace

// The group (or, with the query flag in block byte 2, the size it would get).
void QuilletArrays::createGroupRequest(const QuilletRequest& request, QuilletReply& reply)
{
    // The reply starts as a copy of the request because the functions below write the new id and
    // the real size into the record in place.
    reply.data = request.data;
    // The functions behind the request take a bare pointer and test no length, so short data has
    // to be refused here.
    if (reply.data.size() < dg_param::kSize) {
        reply.status = qs::kInvalidParameter;
        return;
    }
    reply.status = createOrQueryGroup(reply.data.data(), request.block[2] == 1, nullptr);
}

void QuilletArrays::createVirtualDiskRequest(const QuilletRequest& request, QuilletReply& reply)
{
    reply.data = request.data;
    if (reply.data.size() < vd_param::kSize) {
        reply.status = qs::kInvalidParameter;
        return;
    }
    // Offers a fresh id as the preferred one; the package path offers the group's id instead.
    reply.status = createVirtualDisk(reply.data.data(), state_.newVirtualDiskId());
}

void QuilletArrays::createPackageRequest(const QuilletRequest& request, QuilletReply& reply)
{
    reply.data = request.data;
    if (reply.data.size() < package_param::kSize) {
        reply.status = qs::kInvalidParameter;
        return;
    }
    reply.status = createPackageRecord(reply.data.data());
}

// Block byte 4 asks for the boot record to be cleared first.
void QuilletArrays::deleteVirtualDiskRequest(const QuilletRequest& request, QuilletReply& reply)
{
    if (request.block[4])
        initialise(requestId(request), 0, true);
    reply.status = deleteVirtualDisk(requestId(request));
}

void QuilletArrays::deleteGroupRequest(const QuilletRequest& request, QuilletReply& reply)
{
    reply.status = deleteGroup(requestId(request));
}

// Two nested request blocks: the group's deletion, then its virtual disk's.
void QuilletArrays::deletePackageRequest(const QuilletRequest& request, QuilletReply& reply)
{
    namespace pd = package_delete;
    const std::vector<uint8_t>& d = request.data;
    reply.data = d;
    // Both nested blocks must carry their own request codes, F1 21 for the group and F1 04 for the
    // virtual disk, before their ids at offset 2 are read.
    if (d.size() < pd::kSize || d[pd::kGroupBlock] != 0xF1 || d[pd::kGroupBlock + 1] != 0x21 ||
        d[pd::kVirtualDiskBlock] != 0xF1 || d[pd::kVirtualDiskBlock + 1] != 0x04) {
        reply.status = qs::kInvalidParameter;
        return;
    }
    const uint16_t group = b::u16le(d.data(), pd::kGroupBlock + 2);
    const uint16_t vd = b::u16le(d.data(), pd::kVirtualDiskBlock + 2);
    // An unknown group is refused before anything is cleared or deleted.
    if (!state_.group(group)) {
        reply.status = qs::kInvalidVirtualDisk;
        return;
    }
    if (d[pd::kVirtualDiskBlock + 4])
        initialise(vd, 0, true);
    QuilletVirtualDisk* v = nullptr;
    // The group is known to exist here, so an unknown virtual disk, whose lookup gives null,
    // cannot match. It is then skipped, as is one from another group, and only the group is
    // deleted.
    if (state_.groupOfVirtualDisk(vd, &v) == state_.group(group))
        if (const uint8_t refused = deleteVirtualDisk(vd)) {
            reply.status = refused;
            return;
        }
    reply.status = deleteGroup(group);
}

void QuilletArrays::migrateRequest(const QuilletRequest& request, QuilletReply& reply)
{
    if (request.data.size() < dg_param::kSize) {
        reply.status = qs::kInvalidParameter;
        return;
    }
    reply.status = migrate(requestId(request), request.data.data());
}

// Decides whether the disks can form a group of this level. Disks are tested in list order and
// before the level, so a bad disk is reported ahead of a bad level. Creation, size queries and
// migration all rely on it.
uint8_t QuilletArrays::checkMembers(uint8_t raid, uint8_t parity, const std::vector<uint16_t>& ids,
                                    const QuilletGroup* allowedGroup)
{
    if (ids.empty())
        return qs::kDiskCount;
    uint32_t blockSize = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        QuilletDisk* d = state_.disk(ids[i]);
        if (!d || !d->present || d->offline)
            return qs::kNoDisk;
        // Searches only the ids before this one: in {4, 5, 4} the third entry finds the first and
        // the list is refused.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
            ids.begin() + static_cast<std::ptrdiff_t>(i))
            return qs::kInvalidParameter;
        // Disks of allowedGroup count as free, which lets a migration or a query list a group's
        // present members. When a group is created the pointer is null, so an owned disk is
        // refused.
        const QuilletGroup* owner = state_.groupOfDisk(d->id);
        if (owner && owner != allowedGroup)
            return qs::kDiskAssigned;
        if (d->isSpare())
            return qs::kIsSpare;
        if (d->deviceType != 0)
            return qs::kAtapiDisk;
        // Zero means that no disk has been seen yet; each later disk is compared with the one
        // before it.
        if (blockSize != 0 && d->blockSize != blockSize)
            return qs::kBlockSizeMismatch;
        blockSize = d->blockSize;
    }
    // A level without a mode bit is refused, as is one whose bit the adapter identity does not
    // offer.
    const uint16_t bit = quilletRaidModeBit(raid);
    if (!bit || !(controller_.identity().supportRAIDMode & bit))
        return qs::kInvalidRaidMode;
    return quilletCheckLevel(raid, ids.size(), parity);
}

uint8_t QuilletArrays::createOrQueryGroup(uint8_t* r, bool query, QuilletGroup** created)
{
    // Works on the record in place: the size field, and after creation the id field, are answers
    // to the caller. A query runs through the same checks and stops before any group is made.
    const std::vector<uint16_t> ids = memberIds(r);
    const uint16_t groupId = b::u16le(r, dg_param::kId);
    const QuilletGroup* existing = groupId == kNoId ? nullptr : state_.group(groupId);
    // Creating requires kNoId in the record. Naming a group is allowed in a query only, and that
    // group must exist.
    if (groupId != kNoId && (!existing || !query))
        return qs::kInvalidVirtualDisk;
    const uint8_t raid = logicalLevel(r[dg_param::kRaid], ids.size());
    const uint8_t parity = parityFor(raid, r[dg_param::kParity]);
    if (const uint8_t refused = checkMembers(raid, parity, ids, existing))
        return refused;
    const uint64_t capacity = quilletGroupCapacity(raid, ids.size(), parity, state_.perDiskBlocks(ids));
    const uint64_t asked = b::u64le(r, dg_param::kSize64);
    // Too large a request creates nothing. The largest possible size is written back, so the
    // caller can ask again with it.
    if (asked > capacity) {
        b::setU64le(r, dg_param::kSize64, capacity);
        return qs::kSizeReturned;
    }
    // A size of zero asks for the whole capacity.
    const uint64_t size = asked ? asked : capacity;
    b::setU64le(r, dg_param::kSize64, size);
    if (query)
        return qs::kOk;
    QuilletGroup group;
    group.id = state_.newGroupId();
    group.name = textAt(r, dg_param::kName);
    group.raid = raid;
    group.parity = parity;
    // checkMembers() has ensured that the list is not empty, that the disks exist and that they
    // share one block size, so the first disk speaks for all.
    group.blockSize = state_.disk(ids.front())->blockSize;
    const uint16_t stripe = b::u16le(r, dg_param::kStripe);
    group.stripeBlocks = stripe ? stripe : defaultStripe(group.blockSize);
    group.blocks = size;
    group.members = ids;
    state_.groups.push_back(group);
    state_.sortGroups();
    b::setU16le(r, dg_param::kId, group.id);
    events_.post(ev::kArrayClass, ev::array::kCreated, group.id);
    // Looked up again by id, because the local group is only a copy and sorting may have moved the
    // stored one. The pointer holds until state_.groups changes again.
    if (created)
        *created = state_.group(group.id);
    return qs::kOk;
}

uint8_t QuilletArrays::createVirtualDisk(uint8_t* r, uint16_t preferredId)
{
    QuilletGroup* g = state_.group(b::u16le(r, vd_param::kGroup));
    if (!g)
        return qs::kInvalidVirtualDisk;
    // No virtual disk is added during a rebuild or migration, which was started on the virtual
    // disks present at that time.
    if (g->activityCode != 0)
        return qs::kActivityRunning;
    const uint64_t free = state_.freeBlocks(*g);
    const uint64_t asked = b::u64le(r, vd_param::kSize64);
    // A full group is refused even if no size was asked for, and the answer then carries a size of
    // zero.
    if (asked > free || free == 0) {
        b::setU64le(r, vd_param::kSize64, free);
        return qs::kSizeReturned;
    }
    uint64_t size = asked ? asked : free;
    const uint64_t gib = (uint64_t(1) << 30) / g->blockSize;
    // Rounds down to whole GiB, or to 10 GiB in the other mode. With 512-byte blocks one GiB is
    // 2097152 blocks, so 5000000 become 4194304. Sizes below one unit are left alone, otherwise
    // they would round to zero.
    if (r[vd_param::kRounding] == 1 && size >= gib)
        size -= size % gib;
    else if (r[vd_param::kRounding] == 2 && size >= 10 * gib)
        size -= size % (10 * gib);
    QuilletVirtualDisk vd;
    const std::vector<uint16_t> used = virtualDiskIds();
    // The preferred id is used only while no virtual disk has it; otherwise a new one is drawn, so
    // ids stay unique.
    vd.id = std::find(used.begin(), used.end(), preferredId) == used.end() ? preferredId : state_.newVirtualDiskId();
    vd.name = textAt(r, vd_param::kName);
    vd.blocks = size;
    const uint16_t stripe = b::u16le(r, vd_param::kStripe);
    // Without a stripe size of its own the virtual disk inherits the group's.
    vd.stripeBlocks = stripe ? stripe : g->stripeBlocks;
    vd.status = quillet_vd_status::kNotInitialised;
    vd.bootRecord = false;
    g->virtualDisks.push_back(vd);
    QuilletVirtualDisk& made = g->virtualDisks.back();
    events_.post(ev::kVirtualDiskClass, ev::vd::kCreated, made.id);
    const uint8_t initType = r[vd_param::kInitType];
    // Types 0 and 1 finish at once and leave the virtual disk functional, type 2 starts a
    // background activity, and higher values leave it uninitialised.
    if (initType < kInitBackground) {
        postImmediateInit(made.id, initType);
        made.status = quillet_vd_status::kFunctional;
    } else if (initType == kInitBackground) {
        startActivity(made, act::kBackgroundInit);
    }
    // The status set above takes no account of missing members, so a group that lacks some goes
    // through a refresh.
    if (state_.missingMembers(*g) > 0)
        disks_.refresh();
    b::setU16le(r, vd_param::kId, made.id);
    // Reports the size really given, after defaulting and rounding.
    b::setU64le(r, vd_param::kSize64, size);
    return qs::kOk;
}

uint8_t QuilletArrays::createPackage(const std::string& name, uint8_t raid, uint8_t parity,
                                     const std::vector<uint16_t>& disks, uint16_t stripeKiB, uint8_t initType,
                                     uint16_t* groupId)
{
    // Built as the package request carries it, so the scenario takes the firmware's own path.
    std::vector<uint8_t> record(package_param::kSize, 0);
    uint8_t* vdPart = record.data() + package_param::kVirtualDiskPart;
    uint8_t* dgPart = record.data() + package_param::kGroupPart;
    const QuilletDisk* first = disks.empty() ? nullptr : state_.disk(disks.front());
    const uint32_t blockSize = first ? first->blockSize : 512;
    b::setU16le(dgPart, dg_param::kId, kNoId);
    setText(dgPart, dg_param::kName, name);
    // Levels 16 and 17 are sent as level 1, and logicalLevel() derives them again from the number
    // of disks.
    dgPart[dg_param::kRaid] = raid == 16 || raid == 17 ? 1 : raid;
    dgPart[dg_param::kParity] = parity;
    // The record counts stripes in blocks: 64 KiB with 512-byte blocks is 128. Zero stays zero and
    // selects the default stripe.
    b::setU16le(dgPart, dg_param::kStripe, static_cast<uint16_t>(uint32_t(stripeKiB) * 1024 / blockSize));
    dgPart[dg_param::kCount] = static_cast<uint8_t>(std::min(disks.size(), kMaxMembers));
    for (size_t i = 0; i < disks.size() && i < kMaxMembers; ++i)
        b::setU16le(dgPart, dg_param::kIds + 2 * i, disks[i]);
    // The sizes, the rounding and the virtual disk's stripe stay zero in the record. The group
    // therefore takes its full capacity, and the virtual disk takes all of the group unrounded,
    // with the group's stripe.
    b::setU16le(vdPart, vd_param::kId, kNoId);
    setText(vdPart, vd_param::kName, name);
    vdPart[vd_param::kInitType] = initType;
    const uint8_t status = createPackageRecord(record.data());
    // The id was written into the record during creation; on failure the caller's variable is not
    // touched.
    if (status == qs::kOk && groupId)
        *groupId = b::u16le(dgPart, dg_param::kId);
    return status;
}

uint8_t QuilletArrays::createPackageRecord(uint8_t* record)
{
    uint8_t* vdPart = record + package_param::kVirtualDiskPart;
    uint8_t* dgPart = record + package_param::kGroupPart;
    QuilletGroup* group = nullptr;
    const uint8_t status = createOrQueryGroup(dgPart, false, &group);
    if (status != qs::kOk)
        return status;
    // Links the two halves: the virtual disk part cannot know the group's id until the group
    // exists.
    b::setU16le(vdPart, vd_param::kGroup, group->id);
    // Copied because group points into state_.groups, and the erase below may move or destroy what
    // it points to.
    const uint16_t groupId = group->id;
    const uint8_t made = createVirtualDisk(vdPart, groupId);
    if (made != qs::kOk) {
        // One step: either both exist afterwards or neither.
        state_.groups.erase(std::remove_if(state_.groups.begin(), state_.groups.end(),
                                           [groupId](const QuilletGroup& g) { return g.id == groupId; }),
                            state_.groups.end());
        // Takes back the id written by the creation, so the answer does not name a group that no
        // longer exists.
        b::setU16le(dgPart, dg_param::kId, kNoId);
        return made;
    }
    return qs::kOk;
}

uint8_t QuilletArrays::deleteVirtualDisk(uint16_t id)
{
    QuilletVirtualDisk* vd = nullptr;
    QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
    if (!g)
        return qs::kInvalidVirtualDisk;
    // A running activity has to be completed or aborted first.
    if (vd->activity.running())
        return qs::kVirtualDiskBusy;
    // Posted before the erase, since vd points into the list and is no longer valid afterwards.
    events_.postVirtualDiskDeleted(*vd);
    g->virtualDisks.erase(std::remove_if(g->virtualDisks.begin(), g->virtualDisks.end(),
                                         [id](const QuilletVirtualDisk& v) { return v.id == id; }),
                          g->virtualDisks.end());
    return qs::kOk;
}

uint8_t QuilletArrays::deleteGroup(uint16_t id)
{
    QuilletGroup* g = state_.group(id);
    if (!g)
        return qs::kInvalidVirtualDisk;
    // Every member must be present, so a group with an empty slot cannot be deleted. Its virtual
    // disks need not be deleted first, but none of them may have an activity.
    for (uint16_t member : g->members) {
        const QuilletDisk* d = state_.disk(member);
        if (member == kNoId || !d || !d->present)
            return qs::kMembersMissing; // its metadata cannot be taken off a disk that is gone
    }
    for (const QuilletVirtualDisk& v : g->virtualDisks)
        if (v.activity.running())
            return qs::kVirtualDiskBusy;
    // Has to come before the removal, which ends the life of what g points to.
    events_.postGroupDeleted(*g);
    state_.removeGroup(id);
    return qs::kOk;
}

uint8_t QuilletArrays::migrate(uint16_t groupId, const uint8_t* r)
{
    QuilletGroup* g = state_.group(groupId);
    if (!g)
        return qs::kInvalidVirtualDisk;
    // One migration at a time for the whole controller. The group itself is included, so a second
    // request for it gets this status too.
    for (const QuilletGroup& other : state_.groups)
        if (other.activityCode == act::kMigration)
            return qs::kMigrationRunning;
    if (g->activityCode != 0 || g->virtualDisks.empty())
        return qs::kActivityRunning;
    // Every virtual disk must be idle and functional, because the migration occupies the activity
    // of each one.
    for (const QuilletVirtualDisk& v : g->virtualDisks)
        if (v.activity.running() || v.status != quillet_vd_status::kFunctional)
            return qs::kActivityRunning;
    const std::vector<uint16_t> ids = memberIds(r);
    // New disks may be added, but none may be dropped: going from {1, 2} to {1, 2, 3} passes,
    // going to {1, 3} does not.
    for (uint16_t member : g->members)
        if (std::find(ids.begin(), ids.end(), member) == ids.end())
            return qs::kInvalidParameter; // a migration keeps every member
    const uint8_t raid = logicalLevel(r[dg_param::kRaid], ids.size());
    const uint8_t parity = parityFor(raid, r[dg_param::kParity]);
    if (const uint8_t refused = checkMembers(raid, parity, ids, g))
        return refused;
    // All members are in the list and duplicates were refused, so an equal count means the same
    // disks. A different parity count alone does not make a migration.
    if (raid == g->raid && ids.size() == g->members.size())
        return qs::kMigrationNotNeeded;
    // The new layout must hold at least the blocks the group has now.
    if (quilletGroupCapacity(raid, ids.size(), parity, state_.perDiskBlocks(ids)) < g->blocks)
        return qs::kTargetSmaller;
    // Only the targets are recorded here. The group keeps its present level and members while the
    // migration runs, so an abort can fall back on them.
    g->activityCode = act::kMigration;
    g->targetRaid = raid;
    g->targetParity = parity;
    g->targetMembers = ids;
    for (QuilletVirtualDisk& v : g->virtualDisks)
        startActivity(v, act::kMigration);
    return qs::kOk;
}

} // namespace platform::sim
