#include "QuilletArrays.h"

#include "QuilletController.h"
#include "QuilletDisks.h"
#include "QuilletEvents.h"
#include "QuilletListAnswer.h"
#include "platform/Bytes.h"

#include <algorithm>
#include <cstring>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;
using Kind = QuilletController::HandlerKind;

constexpr uint16_t kNone = 0xFFFF;
constexpr uint8_t kVirtualDiskBusy = 61;
constexpr uint8_t kNotReady = 58;
constexpr uint8_t kNotInitialised = 71;

constexpr uint16_t key(uint8_t c, uint8_t f)
{
    return static_cast<uint16_t>(c << 8 | f);
}
uint16_t idOf(const QuilletRequest& request)
{
    return b::u16le(request.block.data(), 2);
}

// _CreateOrModify_DG_Param
namespace dg {
constexpr size_t kSize = 432;
constexpr size_t kId = 0, kName = 4, kRaid = 20, kParity = 22, kStripe = 30, kSize64 = 32, kBlockSize = 40,
                 kInitType = 44, kCount = 47, kIds = 48, kMaxIds = (kSize - kIds) / 2;
} // namespace dg
// _CreateOrModify_VD_Param
namespace vp {
constexpr size_t kSize = 304;
constexpr size_t kId = 0, kGroup = 2, kName = 4, kStripe = 30, kSize64 = 32, kRounding = 40, kInitType = 42;
} // namespace vp

std::string textAt(const uint8_t* record, size_t offset)
{
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string(text, strnlen(text, 15));
}

void setText(uint8_t* record, size_t offset, const std::string& text)
{
    std::memset(record + offset, 0, 16);
    std::memcpy(record + offset, text.data(), std::min<size_t>(text.size(), 15));
}

// The controller knows RAID 10 and 1E as level 1 with more disks.
uint8_t logicalLevel(uint8_t raid, size_t count)
{
    if (raid == 1 && count > 2)
        return count % 2 == 0 ? 16 : 17;
    return raid;
}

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
    return static_cast<uint16_t>(65536 / (blockSize ? blockSize : 512));
}

// Codes of an activity's events: started, then +2 paused, +3 resumed, +4 aborted, +5 completed, +6 progress.
uint16_t eventBase(uint8_t type)
{
    switch (type) {
    case 1:
        return 70;
    case 2:
        return 30;
    case 4:
        return 20;
    case 8:
        return 40;
    case 16:
        return 50;
    case 32:
        return 80;
    default:
        return 0;
    }
}
} // namespace

QuilletArrays::QuilletArrays(QuilletController& controller, QuilletState& state, QuilletEvents& events,
                             QuilletDisks& disks)
    : controller_(controller), state_(state), events_(events), disks_(disks)
{
}

std::vector<QuilletArrays::Block> QuilletArrays::blocks() const
{
    std::vector<Block> result;
    auto& state = const_cast<QuilletState&>(state_);
    for (const QuilletDisk& d : state_.disks) {
        if (!d.present)
            continue;
        const QuilletGroup* g = state.groupOfDisk(d.id);
        result.push_back({d.id, g ? g->id : uint16_t(0x00FF), d.blockSize, d.blocks});
    }
    return result;
}

uint16_t QuilletArrays::blockOf(uint16_t disk) const
{
    const auto all = blocks();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].disk == disk)
            return static_cast<uint16_t>(i);
    return 0x00FF;
}

std::vector<uint16_t> QuilletArrays::virtualDiskIds() const
{
    std::vector<uint16_t> ids;
    for (const QuilletGroup& g : state_.groups)
        for (const QuilletVirtualDisk& v : g.virtualDisks)
            ids.push_back(v.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void QuilletArrays::fillGroup(uint8_t* r, const QuilletGroup& g)
{
    b::setU16le(r, 0, g.id);
    setText(r, 4, g.name);
    r[20] = g.raid;
    r[21] = (g.raid == 80 || g.raid == 96) ? 2 : 0;
    r[22] = g.parity;
    b::setU16le(r, 26, g.stripeBlocks);
    b::setU32le(r, 28, g.blockSize);
    b::setU64le(r, 32, g.blocks);
    b::setU64le(r, 40, state_.freeBlocks(g));
    b::setU64le(r, 48, g.blocks);
    uint8_t count = 0;
    for (size_t i = 0; i < 128; ++i)
        b::setU16le(r, 60 + 2 * i, kNone);
    for (uint16_t id : g.members)
        if (id != kNone && count < 128)
            b::setU16le(r, 60 + 2 * count++, id);
    r[59] = count;
    for (size_t i = 0; i < 32; ++i)
        b::setU16le(r, 576 + 2 * i, kNone);
    r[319] = static_cast<uint8_t>(std::min<size_t>(g.virtualDisks.size(), 32));
    for (size_t i = 0; i < g.virtualDisks.size() && i < 32; ++i) {
        b::setU64le(r, 320 + 8 * i, g.virtualDisks[i].blocks);
        b::setU16le(r, 576 + 2 * i, g.virtualDisks[i].id);
    }
    uint8_t spares = 0;
    for (size_t i = 0; i < 8; ++i)
        b::setU16le(r, 644 + 2 * i, kNone);
    for (const QuilletDisk& d : state_.disks)
        if (d.dedicatedSpareOf == g.id && spares < 8)
            b::setU16le(r, 644 + 2 * spares++, d.id);
    r[643] = spares;
    b::setU16le(r, 660, g.activityCode);
    const bool running = g.activityCode != 0 && !g.virtualDisks.empty() && g.virtualDisks.front().activity.running();
    r[662] = running ? g.virtualDisks.front().activity.state : 0;
}

void QuilletArrays::fillVirtualDisk(uint8_t* r, const QuilletGroup& g, const QuilletVirtualDisk& v, bool target)
{
    const std::vector<uint16_t>& members = target ? g.targetMembers : g.members;
    b::setU16le(r, 0, v.id);
    r[2] = v.status;
    r[3] = v.activity.state;
    b::setU16le(r, 4, v.stripeBlocks);
    r[6] = target ? g.targetRaid : g.raid;
    r[8] = v.cachePolicy;
    b::setU16le(r, 22, g.id);
    b::setU64le(r, 24, v.blocks);
    setText(r, 32, v.name);
    uint8_t count = 0;
    for (size_t i = 0; i < 128; ++i)
        b::setU16le(r, 48 + 2 * i, 0x00FF);
    for (uint16_t id : members) {
        const QuilletDisk* d = state_.disk(id);
        if (id != kNone && d && d->present && count < 128)
            b::setU16le(r, 48 + 2 * count++, blockOf(id));
    }
    r[7] = count;
    b::setU32le(r, 308, g.blockSize);
}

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
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
            ids.begin() + static_cast<std::ptrdiff_t>(i))
            return qs::kInvalidParameter;
        const QuilletGroup* owner = state_.groupOfDisk(d->id);
        if (owner && owner != allowedGroup)
            return qs::kDiskAssigned;
        if (d->isSpare())
            return qs::kIsSpare;
        if (d->deviceType != 0)
            return qs::kAtapiDisk;
        if (blockSize != 0 && d->blockSize != blockSize)
            return qs::kBlockSizeMismatch;
        blockSize = d->blockSize;
    }
    const uint16_t bit = quilletRaidModeBit(raid);
    if (!bit || !(controller_.identity().supportRAIDMode & bit))
        return qs::kInvalidRaidMode;
    return quilletCheckLevel(raid, ids.size(), parity);
}

uint8_t QuilletArrays::createOrQueryGroup(uint8_t* r, bool query, QuilletGroup** created)
{
    const size_t count = std::min<size_t>(r[dg::kCount], dg::kMaxIds);
    std::vector<uint16_t> ids;
    for (size_t i = 0; i < count; ++i)
        ids.push_back(b::u16le(r, dg::kIds + 2 * i));
    const uint16_t groupId = b::u16le(r, dg::kId);
    const QuilletGroup* existing = groupId == kNone ? nullptr : state_.group(groupId);
    if (groupId != kNone && (!existing || !query))
        return qs::kInvalidVirtualDisk;
    const uint8_t raid = logicalLevel(r[dg::kRaid], ids.size());
    const uint8_t parity = parityFor(raid, r[dg::kParity]);
    if (const uint8_t refused = checkMembers(raid, parity, ids, existing))
        return refused;
    const uint64_t capacity = quilletGroupCapacity(raid, ids.size(), parity, state_.perDiskBlocks(ids));
    const uint64_t asked = b::u64le(r, dg::kSize64);
    if (asked > capacity) {
        b::setU64le(r, dg::kSize64, capacity);
        return qs::kSizeReturned;
    }
    const uint64_t size = asked ? asked : capacity;
    b::setU64le(r, dg::kSize64, size);
    if (query)
        return qs::kOk;
    QuilletGroup group;
    group.id = state_.newGroupId();
    group.name = textAt(r, dg::kName);
    group.raid = raid;
    group.parity = parity;
    group.blockSize = state_.disk(ids.front())->blockSize;
    group.stripeBlocks = b::u16le(r, dg::kStripe) ? b::u16le(r, dg::kStripe) : defaultStripe(group.blockSize);
    group.blocks = size;
    group.members = ids;
    state_.groups.push_back(group);
    state_.sortGroups();
    b::setU16le(r, dg::kId, group.id);
    events_.post(13, 0, group.id);
    if (created)
        *created = state_.group(group.id);
    return qs::kOk;
}

void QuilletArrays::startActivity(QuilletVirtualDisk& vd, uint8_t type)
{
    vd.activity = QuilletActivity{type, 1, 0};
    events_.post(1, eventBase(type), vd.id);
}

uint8_t QuilletArrays::createVirtualDisk(uint8_t* r, uint16_t preferredId)
{
    QuilletGroup* g = state_.group(b::u16le(r, vp::kGroup));
    if (!g)
        return qs::kInvalidVirtualDisk;
    if (g->activityCode != 0)
        return qs::kActivityRunning;
    const uint64_t free = state_.freeBlocks(*g);
    const uint64_t asked = b::u64le(r, vp::kSize64);
    if (asked > free || free == 0) {
        b::setU64le(r, vp::kSize64, free);
        return qs::kSizeReturned;
    }
    uint64_t size = asked ? asked : free;
    const uint64_t gib = (uint64_t(1) << 30) / g->blockSize;
    if (r[vp::kRounding] == 1 && size >= gib)
        size -= size % gib;
    else if (r[vp::kRounding] == 2 && size >= 10 * gib)
        size -= size % (10 * gib);
    QuilletVirtualDisk vd;
    const std::vector<uint16_t> used = virtualDiskIds();
    vd.id = std::find(used.begin(), used.end(), preferredId) == used.end() ? preferredId : state_.newVirtualDiskId();
    vd.name = textAt(r, vp::kName);
    vd.blocks = size;
    vd.stripeBlocks = b::u16le(r, vp::kStripe) ? b::u16le(r, vp::kStripe) : g->stripeBlocks;
    vd.status = 0;
    vd.bootRecord = false;
    g->virtualDisks.push_back(vd);
    QuilletVirtualDisk& made = g->virtualDisks.back();
    events_.post(1, 2, made.id);
    switch (r[vp::kInitType]) {
    case 0:
    case 1: {
        // Quick and foreground initialisations are over by the time the request is answered.
        const uint16_t base = r[vp::kInitType] == 0 ? 40 : 60;
        events_.post(1, base, made.id);
        events_.post(1, static_cast<uint16_t>(base + 5), made.id);
        made.status = 15;
        break;
    }
    case 2:
        startActivity(made, 16);
        break;
    default:
        break;
    }
    if (state_.missingMembers(*g) > 0)
        disks_.refresh();
    b::setU16le(r, vp::kId, made.id);
    b::setU64le(r, vp::kSize64, size);
    return qs::kOk;
}

uint8_t QuilletArrays::createPackage(const std::string& name, uint8_t raid, uint8_t parity,
                                     const std::vector<uint16_t>& disks, uint16_t stripeKiB, uint8_t initType,
                                     uint16_t* groupId)
{
    // Built as the package request carries it, so the scenario takes the firmware's own path.
    std::vector<uint8_t> record(vp::kSize + dg::kSize, 0);
    uint8_t* vdPart = record.data();
    uint8_t* dgPart = record.data() + vp::kSize;
    const QuilletDisk* first = disks.empty() ? nullptr : state_.disk(disks.front());
    const uint32_t blockSize = first ? first->blockSize : 512;
    b::setU16le(dgPart, dg::kId, kNone);
    setText(dgPart, dg::kName, name);
    dgPart[dg::kRaid] = raid == 16 || raid == 17 ? 1 : raid;
    dgPart[dg::kParity] = parity;
    b::setU16le(dgPart, dg::kStripe, static_cast<uint16_t>(uint32_t(stripeKiB) * 1024 / blockSize));
    dgPart[dg::kCount] = static_cast<uint8_t>(std::min<size_t>(disks.size(), 128));
    for (size_t i = 0; i < disks.size() && i < 128; ++i)
        b::setU16le(dgPart, dg::kIds + 2 * i, disks[i]);
    b::setU16le(vdPart, vp::kId, kNone);
    setText(vdPart, vp::kName, name);
    vdPart[vp::kInitType] = initType;
    const uint8_t status = createPackageRecord(record.data());
    if (status == qs::kOk && groupId)
        *groupId = b::u16le(dgPart, dg::kId);
    return status;
}

uint8_t QuilletArrays::createPackageRecord(uint8_t* record)
{
    uint8_t* vdPart = record;
    uint8_t* dgPart = record + vp::kSize;
    QuilletGroup* group = nullptr;
    const uint8_t status = createOrQueryGroup(dgPart, false, &group);
    if (status != qs::kOk)
        return status;
    b::setU16le(vdPart, vp::kGroup, group->id);
    const uint16_t groupId = group->id;
    const uint8_t made = createVirtualDisk(vdPart, groupId);
    if (made != qs::kOk) {
        // One step: either both exist afterwards or neither.
        state_.groups.erase(std::remove_if(state_.groups.begin(), state_.groups.end(),
                                           [groupId](const QuilletGroup& g) { return g.id == groupId; }),
                            state_.groups.end());
        b::setU16le(dgPart, dg::kId, kNone);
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
    if (vd->activity.running())
        return kVirtualDiskBusy;
    g->virtualDisks.erase(std::remove_if(g->virtualDisks.begin(), g->virtualDisks.end(),
                                         [id](const QuilletVirtualDisk& v) { return v.id == id; }),
                          g->virtualDisks.end());
    events_.post(1, 3, id);
    return qs::kOk;
}

uint8_t QuilletArrays::deleteGroup(uint16_t id)
{
    QuilletGroup* g = state_.group(id);
    if (!g)
        return qs::kInvalidVirtualDisk;
    for (uint16_t member : g->members) {
        const QuilletDisk* d = state_.disk(member);
        if (member == kNone || !d || !d->present)
            return qs::kMembersMissing; // its metadata cannot be taken off a disk that is gone
    }
    for (const QuilletVirtualDisk& v : g->virtualDisks)
        if (v.activity.running())
            return kVirtualDiskBusy;
    for (const QuilletVirtualDisk& v : g->virtualDisks)
        events_.post(1, 3, v.id);
    for (QuilletDisk& d : state_.disks)
        if (d.dedicatedSpareOf == id)
            d.dedicatedSpareOf.reset();
    state_.groups.erase(
        std::remove_if(state_.groups.begin(), state_.groups.end(), [id](const QuilletGroup& x) { return x.id == id; }),
        state_.groups.end());
    events_.post(13, 1, id);
    return qs::kOk;
}

uint8_t QuilletArrays::migrate(uint16_t groupId, const uint8_t* r)
{
    QuilletGroup* g = state_.group(groupId);
    if (!g)
        return qs::kInvalidVirtualDisk;
    for (const QuilletGroup& other : state_.groups)
        if (other.activityCode == 32)
            return qs::kMigrationRunning;
    if (g->activityCode != 0 || g->virtualDisks.empty())
        return qs::kActivityRunning;
    for (const QuilletVirtualDisk& v : g->virtualDisks)
        if (v.activity.running() || v.status != 15)
            return qs::kActivityRunning;
    const size_t count = std::min<size_t>(r[dg::kCount], dg::kMaxIds);
    std::vector<uint16_t> ids;
    for (size_t i = 0; i < count; ++i)
        ids.push_back(b::u16le(r, dg::kIds + 2 * i));
    for (uint16_t member : g->members)
        if (std::find(ids.begin(), ids.end(), member) == ids.end())
            return qs::kInvalidParameter; // a migration keeps every member
    const uint8_t raid = logicalLevel(r[dg::kRaid], ids.size());
    const uint8_t parity = parityFor(raid, r[dg::kParity]);
    if (const uint8_t refused = checkMembers(raid, parity, ids, g))
        return refused;
    if (raid == g->raid && ids.size() == g->members.size())
        return 68; // nothing to migrate
    if (quilletGroupCapacity(raid, ids.size(), parity, state_.perDiskBlocks(ids)) < g->blocks)
        return qs::kTargetSmaller;
    g->activityCode = 32;
    g->targetRaid = raid;
    g->targetParity = parity;
    g->targetMembers = ids;
    for (QuilletVirtualDisk& v : g->virtualDisks)
        startActivity(v, 32);
    return qs::kOk;
}

uint8_t QuilletArrays::rebuild(QuilletGroup& g, const std::vector<uint16_t>& ids)
{
    if (ids.empty())
        return qs::kInvalidParameter;
    if (g.activityCode != 0)
        return qs::kActivityRunning;
    std::vector<size_t> slots;
    for (size_t i = 0; i < g.members.size(); ++i)
        if (!state_.usable(g.members[i]))
            slots.push_back(i);
    if (slots.empty())
        return qs::kVirtualDiskFunctional;
    if (ids.size() > slots.size())
        return qs::kInvalidParameter;
    for (uint16_t id : ids) {
        QuilletDisk* d = state_.disk(id);
        if (!d || !d->present || d->offline)
            return qs::kNoDisk;
        if (state_.groupOfDisk(id))
            return qs::kDiskAssigned;
        if (d->dedicatedSpareOf && *d->dedicatedSpareOf != g.id)
            return qs::kIsSpare;
        if (d->blockSize != g.blockSize)
            return qs::kBlockSizeMismatch;
        std::vector<uint16_t> serving;
        for (uint16_t member : g.members)
            if (state_.usable(member))
                serving.push_back(member);
        if (!serving.empty() && state_.perDiskBlocks({id}) < state_.perDiskBlocks(serving))
            return qs::kTargetSmaller;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        QuilletDisk* d = state_.disk(ids[i]);
        d->globalSpare = false;
        d->dedicatedSpareOf.reset();
        g.members[slots[i]] = ids[i];
    }
    g.activityCode = 1;
    g.targetMembers = ids; // the disks being rebuilt onto
    for (QuilletVirtualDisk& v : g.virtualDisks)
        startActivity(v, 1);
    disks_.refresh();
    return qs::kOk;
}

uint8_t QuilletArrays::initialise(uint16_t id, uint8_t type, bool clearBootRecord)
{
    QuilletVirtualDisk* vd = nullptr;
    QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
    if (!g)
        return qs::kInvalidVirtualDisk;
    if (clearBootRecord) {
        vd->bootRecord = false;
        for (uint16_t member : g->members)
            if (QuilletDisk* d = state_.disk(member))
                d->bootRecord = false;
        return qs::kOk;
    }
    if (type > 2)
        return qs::kInvalidParameter;
    if (vd->status == 4)
        return kNotReady;
    if (vd->activity.running() || g->activityCode != 0)
        return qs::kActivityRunning;
    if (type == 2) {
        vd->status = 0;
        startActivity(*vd, 16);
        return qs::kOk;
    }
    const uint16_t base = type == 0 ? 40 : 60;
    events_.post(1, base, id);
    events_.post(1, static_cast<uint16_t>(base + 5), id);
    if (vd->status == 0)
        vd->status = 15;
    return qs::kOk;
}

uint8_t QuilletArrays::check(uint16_t id, uint8_t fix)
{
    QuilletVirtualDisk* vd = nullptr;
    QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
    if (!g)
        return qs::kInvalidVirtualDisk;
    if (fix > 1)
        return qs::kInvalidParameter;
    if (vd->status == 4 || vd->status == 1)
        return kNotReady;
    if (vd->status == 0)
        return kNotInitialised;
    if (vd->activity.running() || g->activityCode != 0)
        return qs::kActivityRunning;
    startActivity(*vd, fix ? 2 : 4);
    return qs::kOk;
}

uint8_t QuilletArrays::control(QuilletGroup& g, QuilletVirtualDisk& vd, uint8_t action)
{
    if (!vd.activity.running())
        return qs::kNoActivity;
    const uint16_t base = eventBase(vd.activity.type);
    switch (action) {
    case 0:
        return qs::kOk;
    case 2:
        if (vd.activity.state == 3)
            return qs::kOk;
        vd.activity.state = 3;
        events_.post(1, static_cast<uint16_t>(base + 2), vd.id);
        return qs::kOk;
    case 3:
        if (vd.activity.state == 1)
            return qs::kOk;
        vd.activity.state = 1;
        events_.post(1, static_cast<uint16_t>(base + 3), vd.id);
        return qs::kOk;
    case 4:
    case 7:
        events_.post(1, static_cast<uint16_t>(base + 4), vd.id);
        if (vd.activity.type == 1) {
            // The disks rebuilt onto hold no usable data yet: they leave the group again.
            for (uint16_t id : g.targetMembers)
                std::replace(g.members.begin(), g.members.end(), id, kNone);
        }
        if (vd.activity.type == 1 || vd.activity.type == 32) {
            g.activityCode = 0;
            g.targetMembers.clear();
        }
        vd.activity = QuilletActivity{0, 2, 0};
        disks_.refresh();
        return qs::kOk;
    default:
        return 153;
    }
}

void QuilletArrays::setProgress(uint16_t percent)
{
    for (QuilletGroup& g : state_.groups)
        for (QuilletVirtualDisk& v : g.virtualDisks)
            if (v.activity.running()) {
                v.activity.percent = percent;
                events_.post(1, static_cast<uint16_t>(eventBase(v.activity.type) + 6), v.id, quillet_severity::kInfo,
                             percent);
            }
    for (QuilletDisk& d : state_.disks)
        if (d.activity.running()) {
            d.activity.percent = percent;
            events_.post(2, 23, d.id, quillet_severity::kInfo, percent);
        }
}

void QuilletArrays::finishActivities()
{
    for (QuilletGroup& g : state_.groups) {
        for (QuilletVirtualDisk& v : g.virtualDisks) {
            if (!v.activity.running())
                continue;
            const uint8_t type = v.activity.type;
            events_.post(1, static_cast<uint16_t>(eventBase(type) + 5), v.id);
            if (type == 16 || type == 8)
                v.status = 15;
            v.activity = QuilletActivity();
            if (type == 32) {
                g.members = g.targetMembers;
                g.raid = g.targetRaid;
                g.parity = g.targetParity;
                g.blocks = quilletGroupCapacity(g.raid, g.members.size(), g.parity, state_.perDiskBlocks(g.members));
            }
            if (type == 1 || type == 32) {
                g.activityCode = 0;
                g.targetMembers.clear();
            }
        }
    }
    for (QuilletDisk& d : state_.disks)
        if (d.activity.running()) {
            events_.post(2, 22, d.id);
            d.activity = QuilletActivity();
        }
    disks_.refresh();
}

void QuilletArrays::registerHandlers()
{
    QuilletController& c = controller_;
    auto stuck = [this](uint8_t cls, uint8_t fn) { return state_.stuckLists.count(key(cls, fn)) > 0; };
    auto groupIds = [this] {
        std::vector<uint16_t> ids;
        for (const QuilletGroup& g : state_.groups)
            ids.push_back(g.id);
        return ids;
    };

    c.setHandler(0xF1, 0x22, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletListAnswer(request, 688)
            .answer(
                groupIds(), [&](uint8_t* r, uint16_t id) { fillGroup(r, *state_.group(id)); }, reply,
                qs::kInvalidVirtualDisk, stuck(0xF1, 0x22));
    });
    c.setHandler(0xF1, 0x2A, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletListAnswer(request, 32)
            .answer(
                groupIds(),
                [&](uint8_t* r, uint16_t id) {
                    const QuilletGroup& g = *state_.group(id);
                    r[0] = static_cast<uint8_t>(g.id);
                    bool cacheOn = true;
                    for (uint16_t member : g.members)
                        if (const QuilletDisk* d = state_.disk(member))
                            cacheOn = cacheOn && d->writeCache != 0;
                    r[2] = cacheOn ? 1 : 0;
                    setText(r, 4, g.name);
                },
                reply, qs::kInvalidVirtualDisk, stuck(0xF1, 0x2A));
    });
    c.setHandler(0xF1, 0x2B, Kind::Write, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletGroup* g = state_.group(idOf(request));
        if (!g || request.data.size() < 32) {
            reply.status = g ? qs::kInvalidParameter : qs::kInvalidVirtualDisk;
            return;
        }
        g->name = textAt(request.data.data(), 4);
        for (uint16_t member : g->members) {
            QuilletDisk* d = state_.disk(member);
            if (d && d->writeCache != (request.data[2] ? 1 : 0)) {
                d->writeCache = request.data[2] ? 1 : 0;
                events_.post(2, 16, d->id);
            }
        }
    });
    c.setHandler(0xF1, 0x02, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletListAnswer(request, 312)
            .answer(
                virtualDiskIds(),
                [&](uint8_t* r, uint16_t id) {
                    QuilletVirtualDisk* vd = nullptr;
                    const QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
                    fillVirtualDisk(r, *g, *vd, false);
                },
                reply, qs::kInvalidVirtualDisk, stuck(0xF1, 0x02), [](uint8_t* r) { r[2] = 0xFF; });
    });
    c.setHandler(0xF1, 0x03, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletVirtualDisk* vd = nullptr;
        const QuilletGroup* g = state_.groupOfVirtualDisk(idOf(request), &vd);
        if (!g || g->activityCode != 32) {
            reply.status = qs::kInvalidVirtualDisk;
            return;
        }
        reply.data.assign(312, 0);
        fillVirtualDisk(reply.data.data(), *g, *vd, true);
    });
    c.setHandler(0xF1, 0x05, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletListAnswer(request, 8)
            .answer(
                virtualDiskIds(),
                [&](uint8_t* r, uint16_t id) {
                    QuilletVirtualDisk* vd = nullptr;
                    state_.groupOfVirtualDisk(id, &vd);
                    r[0] = vd->status;
                    r[1] = vd->activity.running() ? vd->activity.type : 0;
                    b::setU16le(r, 2, vd->activity.percent);
                    r[4] = vd->activity.state;
                    b::setU16le(r, 6, id);
                },
                reply, qs::kInvalidVirtualDisk, stuck(0xF1, 0x05), [](uint8_t* r) { r[0] = 0xFF; });
    });
    c.setHandler(0xF1, 0x06, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletListAnswer(request, 24)
            .answer(
                virtualDiskIds(),
                [&](uint8_t* r, uint16_t id) {
                    QuilletVirtualDisk* vd = nullptr;
                    state_.groupOfVirtualDisk(id, &vd);
                    r[0] = vd->cachePolicy;
                    r[3] = vd->status;
                    setText(r, 8, vd->name);
                },
                reply, qs::kInvalidVirtualDisk, stuck(0xF1, 0x06), [](uint8_t* r) { r[3] = 0xFF; });
    });
    c.setHandler(0xF1, 0x07, Kind::Write, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletVirtualDisk* vd = nullptr;
        if (!state_.groupOfVirtualDisk(idOf(request), &vd) || request.data.size() < 24) {
            reply.status = vd ? qs::kInvalidParameter : qs::kInvalidVirtualDisk;
            return;
        }
        if (vd->cachePolicy != request.data[0]) {
            vd->cachePolicy = request.data[0];
            events_.post(1, 6, vd->id);
        }
        vd->name = textAt(request.data.data(), 8);
    });
    c.setHandler(0xF2, 0x00, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        const auto all = blocks();
        std::vector<uint16_t> ids;
        for (size_t i = 0; i < all.size(); ++i)
            ids.push_back(static_cast<uint16_t>(i));
        QuilletListAnswer(request, 32)
            .answer(
                ids,
                [&](uint8_t* r, uint16_t id) {
                    const Block& k = all[id];
                    b::setU16le(r, 0, id);
                    b::setU16le(r, 2, k.disk);
                    b::setU16le(r, 4, k.group == 0x00FF ? 1 : 3);
                    b::setU16le(r, 6, k.group);
                    b::setU16le(r, 10, static_cast<uint16_t>(k.blockSize));
                    b::setU32le(r, 12, static_cast<uint32_t>(kQuilletReservedBlocks));
                    b::setU64le(r, 16, k.blocks);
                    b::setU64le(r, 24, k.blocks);
                },
                reply, qs::kInvalidBlock, stuck(0xF2, 0x00));
    });
    c.setHandler(0xF2, 0x01, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        std::vector<uint16_t> ids;
        for (const QuilletDisk& d : state_.disks)
            if (d.present)
                ids.push_back(d.id);
        QuilletListAnswer(request, 40)
            .answer(
                ids,
                [&](uint8_t* r, uint16_t id) {
                    b::setU16le(r, 0, id);
                    r[2] = 1;
                    for (size_t i = 0; i < 16; ++i)
                        b::setU16le(r, 8 + 2 * i, 0x00FF);
                    b::setU16le(r, 8, blockOf(id));
                },
                reply, qs::kNoDisk, stuck(0xF2, 0x01));
    });
    c.setHandler(0xF1, 0x15, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.data = request.data;
        reply.data.resize(std::max<size_t>(reply.data.size(), 392), 0);
        uint8_t* r = reply.data.data();
        uint8_t count = 0;
        for (const QuilletDisk& d : state_.disks) {
            if (!d.present || count == 128)
                continue;
            b::setU16le(r, 8 + 2 * count, d.id);
            r[264 + count] = d.bootRecord ? 1 : 0;
            ++count;
        }
        r[0] = count;
    });

    // Creation: the group (or the size it would get), the virtual disk, or both in one request.
    c.setHandler(0xF1, 0x1F, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.data = request.data;
        if (reply.data.size() < dg::kSize) {
            reply.status = qs::kInvalidParameter;
            return;
        }
        reply.status = createOrQueryGroup(reply.data.data(), request.block[2] == 1, nullptr);
    });
    c.setHandler(0xF1, 0x20, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.data = request.data;
        if (reply.data.size() < vp::kSize) {
            reply.status = qs::kInvalidParameter;
            return;
        }
        reply.status = createVirtualDisk(reply.data.data(), state_.newVirtualDiskId());
    });
    c.setHandler(0xF0, 0x14, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.data = request.data;
        if (reply.data.size() < vp::kSize + dg::kSize) {
            reply.status = qs::kInvalidParameter;
            return;
        }
        reply.status = createPackageRecord(reply.data.data());
    });

    // Deletion.
    c.setHandler(0xF1, 0x04, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        if (request.block[4])
            initialise(idOf(request), 0, true);
        reply.status = deleteVirtualDisk(idOf(request));
    });
    c.setHandler(0xF1, 0x21, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.status = deleteGroup(idOf(request));
    });
    c.setHandler(0xF0, 0x15, Kind::Read, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        // Two nested request blocks: the group's deletion, then its virtual disk's.
        reply.data = request.data;
        if (request.data.size() < 32 || request.data[0] != 0xF1 || request.data[1] != 0x21 ||
            request.data[16] != 0xF1 || request.data[17] != 0x04) {
            reply.status = qs::kInvalidParameter;
            return;
        }
        const uint16_t group = b::u16le(request.data.data(), 2);
        const uint16_t vd = b::u16le(request.data.data(), 18);
        if (!state_.group(group)) {
            reply.status = qs::kInvalidVirtualDisk;
            return;
        }
        if (request.data[20])
            initialise(vd, 0, true);
        QuilletVirtualDisk* v = nullptr;
        if (state_.groupOfVirtualDisk(vd, &v) == state_.group(group))
            if (const uint8_t refused = deleteVirtualDisk(vd)) {
                reply.status = refused;
                return;
            }
        reply.status = deleteGroup(group);
    });

    // Migration and rebuild.
    c.setHandler(0xF1, 0x26, Kind::Write, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        if (request.data.size() < dg::kSize) {
            reply.status = qs::kInvalidParameter;
            return;
        }
        reply.status = migrate(idOf(request), request.data.data());
    });
    c.setHandler(0xF1, 0x23, Kind::Write, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        const std::vector<uint8_t>& r = request.data;
        if (r.size() < 328 || r[3] == 0 || (r[2] != 1 && r[2] != 2)) {
            reply.status = qs::kInvalidParameter;
            return;
        }
        const uint16_t id = b::u16le(r.data(), 0);
        QuilletGroup* g = r[2] == 2 ? state_.group(id) : state_.groupOfVirtualDisk(id);
        if (!g) {
            reply.status = qs::kInvalidVirtualDisk;
            return;
        }
        std::vector<uint16_t> ids;
        for (size_t i = 0; i < r[3] && 8 + 2 * i + 1 < r.size(); ++i)
            ids.push_back(b::u16le(r.data(), 8 + 2 * i));
        reply.status = rebuild(*g, ids);
    });
    c.setHandler(0xF1, 0x08, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletGroup* g = state_.groupOfVirtualDisk(idOf(request));
        reply.status = g ? rebuild(*g, {b::u16le(request.block.data(), 4)}) : qs::kInvalidVirtualDisk;
    });

    // Background activities.
    c.setHandler(0xF1, 0x0A, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.status = initialise(idOf(request), request.block[4], request.block[5] == 15);
    });
    c.setHandler(0xF1, 0x09, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        reply.status = check(idOf(request), request.block[4]);
    });
    c.setHandler(0xF1, 0x0C, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletVirtualDisk* vd = nullptr;
        QuilletGroup* g = state_.groupOfVirtualDisk(idOf(request), &vd);
        reply.status = g ? control(*g, *vd, request.block[4]) : qs::kInvalidVirtualDisk;
    });
    c.setHandler(0xF1, 0x27, Kind::Other, [=](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        QuilletGroup* g = state_.group(idOf(request));
        if (!g) {
            reply.status = qs::kInvalidVirtualDisk;
            return;
        }
        if (g->activityCode == 0 || g->virtualDisks.empty()) {
            reply.status = qs::kNoActivity;
            return;
        }
        reply.status = control(*g, g->virtualDisks.front(), request.block[4]);
    });
    c.setHandler(0xF1, 0x13, Kind::Other, [=](QuilletController&, const QuilletRequest&, QuilletReply&) {
        for (QuilletGroup& g : state_.groups)
            for (QuilletVirtualDisk& v : g.virtualDisks)
                if (v.activity.running())
                    control(g, v, 2);
    });
}

} // namespace platform::sim
