#pragma once
// The state of a simulated Quillet controller: its disks, disk groups with their virtual disks,
// spares and background activities. The parts of the controller model (disks, arrays, events,
// SMART...) answer requests from it and change it; tests read and change it through the model.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::sim {

/** Statuses the firmware answers (its own codes; 0 is success). */
namespace quillet_status {
constexpr uint8_t kOk = 0;
constexpr uint8_t kFailed = 1;
constexpr uint8_t kSizeReturned = 4; // the asked size does not fit: the largest one comes back
constexpr uint8_t kInvalidRequest = 6;
constexpr uint8_t kInvalidParameter = 7;
constexpr uint8_t kInvalidVirtualDisk = 8;
constexpr uint8_t kInvalidBlock = 12;
constexpr uint8_t kInvalidRaidMode = 14;
constexpr uint8_t kNoActivity = 17; // nothing runs that the action could act on
constexpr uint8_t kTargetSmaller = 52;
constexpr uint8_t kNotSpare = 53;
constexpr uint8_t kIsSpare = 54;
constexpr uint8_t kNoDisk = 55;
constexpr uint8_t kDiskAssigned = 56;
constexpr uint8_t kDiskCount = 57;
constexpr uint8_t kNotReady = 58; // the virtual disk is offline (or degraded, for a check)
constexpr uint8_t kVirtualDiskFunctional = 60;
constexpr uint8_t kVirtualDiskBusy = 61;
constexpr uint8_t kActivityRunning = 63;
constexpr uint8_t kAtapiDisk = 65;
constexpr uint8_t kParityCount = 66;
constexpr uint8_t kMigrationNotNeeded = 68;
constexpr uint8_t kNotInitialised = 71;
constexpr uint8_t kBlockSizeMismatch = 74;
constexpr uint8_t kInvalidAction = 153;
constexpr uint8_t kMembersMissing = 76; // the group's metadata cannot be updated on its disks
constexpr uint8_t kMigrationRunning = 161;
constexpr uint8_t kMediaPatrolRunning = 188;
} // namespace quillet_status

/** One SMART attribute as a disk keeps it. */
struct QuilletSmartAttribute {
    uint8_t id = 0;
    uint16_t flags = 0x0033;
    uint8_t current = 100;
    uint8_t worst = 100;
    std::array<uint8_t, 6> raw{};
    uint8_t threshold = 0;
};

/** Types and states of a background activity. */
namespace quillet_activity {
constexpr uint8_t kPatrol = 1; // the one activity of a disk
// Activities of a virtual disk
constexpr uint8_t kRebuild = 1;
constexpr uint8_t kCheckAndFix = 2;
constexpr uint8_t kCheck = 4;
constexpr uint8_t kQuickInit = 8;
constexpr uint8_t kBackgroundInit = 16;
constexpr uint8_t kMigration = 32;
// States
constexpr uint8_t kIdle = 0;
constexpr uint8_t kRunning = 1;
constexpr uint8_t kAborted = 2;
constexpr uint8_t kPaused = 3;
} // namespace quillet_activity

/** Background activity of a disk (media patrol) or of a virtual disk. */
struct QuilletActivity {
    QuilletActivity() = default;
    QuilletActivity(uint8_t activityType, uint8_t activityState, uint16_t activityPercent)
        : type(activityType), state(activityState), percent(activityPercent)
    {
    }

    uint8_t type = 0;  // quillet_activity types; 0 none
    uint8_t state = 0; // quillet_activity states
    uint16_t percent = 0;
    // The progress the machine's clock has earned, in thousandths of a percent, and the moment it
    // was last counted up to; time spent paused earns nothing.
    uint32_t milliPercent = 0;
    std::optional<std::chrono::steady_clock::time_point> countedUntil;
    bool running() const
    {
        return type != 0 && (state == quillet_activity::kRunning || state == quillet_activity::kPaused);
    }
};

/** States of a virtual disk. */
namespace quillet_vd_status {
constexpr uint8_t kNotInitialised = 0;
constexpr uint8_t kDegraded = 1;
constexpr uint8_t kOffline = 4;
constexpr uint8_t kFunctional = 15;
} // namespace quillet_vd_status

struct QuilletDisk {
    uint16_t id = 0;
    uint8_t port = 0;
    bool present = true;
    uint8_t deviceType = 0; // non-zero: not a plain hard disk (an ATAPI device); 13: not shown
    uint8_t diskType = 0;   // the type that arrays want the same on all members
    bool hidden = false;
    uint64_t blocks = 0;
    uint32_t blockSize = 512;
    bool solidState = false;
    uint32_t feature = 0x00E9; // NCQ, 3 Gb/s, 48-bit, SMART, 6 Gb/s
    std::string model = "QLT HDD";
    std::string serial;
    std::string firmware = "QL01";
    // Settings
    uint8_t writeCache = 1;
    uint8_t currentSpeed = 3;
    uint8_t encryptionFlags = 0;
    // RAID role beyond group membership
    bool globalSpare = false;
    std::optional<uint16_t> dedicatedSpareOf; // group id
    bool offline = false;
    bool bootRecord = false;
    QuilletActivity activity; // media patrol
    // SMART
    bool smartEnabled = true;
    bool smartExceeded = false; // RETURN STATUS reports a threshold exceeded
    bool satPassThrough = true; // answers the SCSI/ATA translation form
    std::vector<QuilletSmartAttribute> smart;
    // A request for its record alone finds no disk, while the lists still list it.
    bool recordWithheld = false;

    bool isSpare() const { return globalSpare || dedicatedSpareOf.has_value(); }
};

struct QuilletVirtualDisk {
    uint16_t id = 0;
    std::string name;
    uint64_t blocks = 0;
    uint16_t stripeBlocks = 128;
    uint8_t status = quillet_vd_status::kFunctional;
    uint8_t cachePolicy = 0;
    bool bootRecord = true;
    QuilletActivity activity;
};

struct QuilletGroup {
    uint16_t id = 0;
    std::string name;
    uint8_t raid = 5;   // RAID level code as listed (10 and 1E as 16 and 17)
    uint8_t parity = 0; // parity disks of the whole group
    uint16_t stripeBlocks = 128;
    uint32_t blockSize = 512;
    uint64_t blocks = 0; // the group's size
    std::vector<uint16_t> members;
    std::vector<QuilletVirtualDisk> virtualDisks;
    // A group-level activity (rebuild or migration) runs on the group's virtual disk too.
    uint16_t activityCode = 0; // 0, quillet_activity::kRebuild or kMigration
    uint8_t targetRaid = 0;    // migration target
    uint8_t targetParity = 0;
    std::vector<uint16_t> targetMembers;
};

/** Blocks a disk keeps for the controller's own metadata. */
constexpr uint64_t kQuilletReservedBlocks = 2048;

/** Data disks' worth of capacity for a level: the group holds `perDisk` times this, halved for 1E. */
uint64_t quilletGroupCapacity(uint8_t raid, size_t diskCount, uint8_t parity, uint64_t perDisk);
/** The firmware's check of a member count against a level; 0 or the status to answer. */
uint8_t quilletCheckLevel(uint8_t raid, size_t diskCount, uint8_t parity);
/** SupportRAIDMode bit of a level code; 0 for an unknown code. */
uint16_t quilletRaidModeBit(uint8_t raid);
/** How many members a level may miss and still serve its data. */
size_t quilletRedundancy(uint8_t raid, uint8_t parity);

class QuilletState {
public:
    std::vector<QuilletDisk> disks;   // kept in id order
    std::vector<QuilletGroup> groups; // kept in id order
    /** (class << 8 | function) of lists that answer a next start that does not advance. */
    std::set<uint16_t> stuckLists;
    bool stuck(uint8_t requestClass, uint8_t function) const;
    void setStuck(uint8_t requestClass, uint8_t function, bool stuck);

    QuilletDisk* disk(uint16_t id);
    QuilletGroup* group(uint16_t id);
    /** The group holding the virtual disk, and the virtual disk. */
    QuilletGroup* groupOfVirtualDisk(uint16_t vd, QuilletVirtualDisk** virtualDisk = nullptr);
    /** The group the disk is a member of (a migration's new disks included). */
    QuilletGroup* groupOfDisk(uint16_t diskId);

    /** A present, online disk. */
    bool usable(uint16_t diskId);
    /** Members that are missing or offline. */
    size_t missingMembers(const QuilletGroup& group);
    /** Usable blocks of the smallest member. */
    uint64_t perDiskBlocks(const std::vector<uint16_t>& members);
    uint64_t freeBlocks(const QuilletGroup& group) const;

    uint16_t newGroupId() const;
    uint16_t newVirtualDiskId() const;
    void sortDisks();
    void sortGroups();
    /** Takes the group away and frees its dedicated spares. */
    void removeGroup(uint16_t id);

    /** Re-derives the virtual disks' state from their members after disks came or went. */
    void refreshHealth(std::vector<std::pair<uint16_t, uint8_t>>* changes);
};

} // namespace platform::sim
