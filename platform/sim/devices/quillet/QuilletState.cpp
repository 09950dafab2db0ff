/*
 * Holds the rules and lookups behind the simulated controller's disks, groups and virtual disks.
 * The free functions turn a RAID level code into capacity, allowed disk counts, a mode bit and
 * redundancy. The methods search plain vectors by id, hand out ids and derive health. Virtual disk
 * status follows from how many members are unusable, but only when refreshHealth is called, so it
 * has to run after disks change.
 */
#include "QuilletState.h"

#include <algorithm>

namespace platform::sim {

namespace qs = quillet_status;

uint64_t quilletGroupCapacity(uint8_t raid, size_t n, uint8_t parity, uint64_t perDisk)
{
    switch (raid) {
    case 0:
        return perDisk * n;
    case 1:
        return perDisk;
    case 16:
        return perDisk * (n / 2);
    case 17:
        // Multiplies before halving, so an odd count keeps its half disk: three disks of 1000
        // blocks give 1500, not 1000.
        return perDisk * n / 2;
    case 5:
        return n > 1 ? perDisk * (n - 1) : 0;
    case 6:
    case 96:
        return n > parity ? perDisk * (n - parity) : 0;
    case 80:
        return n > 2 ? perDisk * (n - 2) : 0;
    default:
        return 0;
    }
}

// Checks the disk count before the parity count, so a request wrong in both gets kDiskCount. The
// parity argument matters only for levels 6 and 96.
uint8_t quilletCheckLevel(uint8_t raid, size_t n, uint8_t p)
{
    bool ok = false;
    switch (raid) {
    case 0:
        ok = n >= 1;
        break;
    case 1:
        ok = n == 2;
        break;
    case 16:
        ok = n >= 4 && n % 2 == 0;
        break;
    case 17:
        ok = n >= 3 && n % 2 == 1;
        break;
    case 5:
        ok = n >= 3;
        break;
    case 80:
        ok = n >= 6 && n % 2 == 0;
        break;
    case 6:
        if (n < 4)
            return qs::kDiskCount;
        // Parity runs from 2 to half the disks: with five disks only 2 passes, with six disks 2 or
        // 3.
        return (p < 2 || p > n / 2) ? qs::kParityCount : qs::kOk;
    case 96:
        if (n < 8 || n % 2 != 0)
            return qs::kDiskCount;
        // Parity must be even, at least 4, and its half at most a quarter of the disks, rounded
        // down. Eight or ten disks allow only 4; twelve allow 4 or 6.
        return (p < 4 || p % 2 != 0 || p / 2 > n / 4) ? qs::kParityCount : qs::kOk;
    default:
        return qs::kInvalidRaidMode;
    }
    return ok ? qs::kOk : qs::kDiskCount;
}

uint16_t quilletRaidModeBit(uint8_t raid)
{
    switch (raid) {
    case 0:
        return 0x001;
    case 1:
        return 0x002;
    case 16:
        return 0x004;
    case 17:
        return 0x008;
    case 5:
        return 0x010;
    case 6:
        return 0x020;
    case 80:
        return 0x040;
    case 96:
        return 0x100;
    default:
        return 0;
    }
}

size_t quilletRedundancy(uint8_t raid, uint8_t parity)
{
    switch (raid) {
    case 0:
        return 0;
    case 6:
    case 96:
        // Capped at 2 however large the parity count is, so a group with parity 4 goes offline at
        // its third missing member.
        return parity >= 2 ? 2 : parity;
    default:
        return 1;
    }
}

// The pointer leads into the disks vector: adding, removing or sorting disks makes it stale.
QuilletDisk* QuilletState::disk(uint16_t id)
{
    for (QuilletDisk& d : disks)
        if (d.id == id)
            return &d;
    return nullptr;
}

QuilletGroup* QuilletState::group(uint16_t id)
{
    for (QuilletGroup& g : groups)
        if (g.id == id)
            return &g;
    return nullptr;
}

// Leaves *virtualDisk untouched when the id is not found, so check the returned group first.
QuilletGroup* QuilletState::groupOfVirtualDisk(uint16_t vd, QuilletVirtualDisk** virtualDisk)
{
    for (QuilletGroup& g : groups)
        for (QuilletVirtualDisk& v : g.virtualDisks)
            if (v.id == vd) {
                if (virtualDisk)
                    *virtualDisk = &v;
                return &g;
            }
    return nullptr;
}

QuilletGroup* QuilletState::groupOfDisk(uint16_t diskId)
{
    for (QuilletGroup& g : groups) {
        if (std::find(g.members.begin(), g.members.end(), diskId) != g.members.end() ||
            std::find(g.targetMembers.begin(), g.targetMembers.end(), diskId) != g.targetMembers.end())
            return &g;
    }
    return nullptr;
}

bool QuilletState::usable(uint16_t diskId)
{
    const QuilletDisk* d = disk(diskId);
    return d && d->present && !d->offline;
}

size_t QuilletState::missingMembers(const QuilletGroup& group)
{
    size_t missing = 0;
    for (uint16_t id : group.members)
        if (!usable(id))
            ++missing;
    return missing;
}

uint64_t QuilletState::perDiskBlocks(const std::vector<uint16_t>& members)
{
    // The flag is needed because 0 is a real result: an unknown disk, or one no larger than the
    // reserve, brings the whole group to 0. Disks of 10000 and 8000 blocks give 8000 - 2048 =
    // 5952.
    uint64_t smallest = 0;
    bool first = true;
    for (uint16_t id : members) {
        const QuilletDisk* d = disk(id);
        const uint64_t usableBlocks = d && d->blocks > kQuilletReservedBlocks ? d->blocks - kQuilletReservedBlocks : 0;
        if (first || usableBlocks < smallest)
            smallest = usableBlocks;
        first = false;
    }
    return smallest;
}

uint64_t QuilletState::freeBlocks(const QuilletGroup& group) const
{
    uint64_t used = 0;
    for (const QuilletVirtualDisk& v : group.virtualDisks)
        used += v.blocks;
    // The comparison keeps the unsigned subtraction from wrapping when the virtual disks add up to
    // more than the group.
    return used < group.blocks ? group.blocks - used : 0;
}

uint16_t QuilletState::newGroupId() const
{
    // Takes the lowest id not in use, so the id of a removed group is handed out again.
    for (uint16_t id = 0;; ++id) {
        if (std::none_of(groups.begin(), groups.end(), [id](const QuilletGroup& g) { return g.id == id; }))
            return id;
    }
}

uint16_t QuilletState::newVirtualDiskId() const
{
    for (uint16_t id = 0;; ++id) {
        bool used = false;
        for (const QuilletGroup& g : groups)
            for (const QuilletVirtualDisk& v : g.virtualDisks)
                used = used || v.id == id;
        if (!used)
            return id;
    }
}

void QuilletState::sortDisks()
{
    std::sort(disks.begin(), disks.end(), [](const QuilletDisk& a, const QuilletDisk& b) { return a.id < b.id; });
}

bool QuilletState::stuck(uint8_t requestClass, uint8_t function) const
{
    // Class 0xF0 with function 0x02 makes the key 0xF002; setStuck must build it the same way.
    return stuckLists.count(static_cast<uint16_t>(requestClass << 8 | function)) > 0;
}

void QuilletState::setStuck(uint8_t requestClass, uint8_t function, bool stuck)
{
    const uint16_t key = static_cast<uint16_t>(requestClass << 8 | function);
    if (stuck)
        stuckLists.insert(key);
    else
        stuckLists.erase(key);
}

void QuilletState::removeGroup(uint16_t id)
{
    // Ids are reused, so a spare left pointing here would become the spare of the next group given
    // this id.
    for (QuilletDisk& d : disks)
        if (d.dedicatedSpareOf == id)
            d.dedicatedSpareOf.reset();
    groups.erase(std::remove_if(groups.begin(), groups.end(), [id](const QuilletGroup& g) { return g.id == id; }),
                 groups.end());
}

void QuilletState::sortGroups()
{
    std::sort(groups.begin(), groups.end(), [](const QuilletGroup& a, const QuilletGroup& b) { return a.id < b.id; });
}

// Reports only real changes, and changes may be null. A virtual disk whose status is neither 1 nor
// 4 keeps it while no member is missing.
void QuilletState::refreshHealth(std::vector<std::pair<uint16_t, uint8_t>>* changes)
{
    for (QuilletGroup& g : groups) {
        const size_t missing = missingMembers(g);
        for (QuilletVirtualDisk& v : g.virtualDisks) {
            uint8_t status = v.status;
            if (missing > quilletRedundancy(g.raid, g.parity))
                status = 4;
            else if (missing > 0)
                status = 1;
            else if (v.status == 1 || v.status == 4)
                status = g.activityCode == 1 ? 1 : 15; // a rebuild still has to finish
            if (status != v.status) {
                v.status = status;
                // Going offline ends the rebuild or migration, so if all members return later, the
                // status goes straight to 15.
                if (status == 4) {
                    v.activity = QuilletActivity();
                    g.activityCode = 0;
                }
                if (changes)
                    changes->emplace_back(v.id, status);
            }
        }
    }
}

} // namespace platform::sim
