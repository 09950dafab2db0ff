#pragma once
// The event classes and codes the simulated controller posts, with the firmware's numbers.

#include <cstdint>

namespace platform::sim::quillet_event {

/** Event classes. */
constexpr uint16_t kAdapterClass = 0;
constexpr uint16_t kVirtualDiskClass = 1;
constexpr uint16_t kDiskClass = 2;
constexpr uint16_t kArrayClass = 13; // a disk group made or taken apart

/** Codes of the adapter class: a switched setting; the code after each is its switching off. */
namespace adapter {
constexpr uint16_t kSmartOn = 0;
constexpr uint16_t kAlarmOn = 2;
constexpr uint16_t kAutoRebuildOn = 4;
constexpr uint16_t kCopyBackOn = 7;
} // namespace adapter

/** Codes of the virtual-disk class. */
namespace vd {
constexpr uint16_t kOffline = 0;
constexpr uint16_t kOnline = 1;
constexpr uint16_t kCreated = 2;
constexpr uint16_t kDeleted = 3;
constexpr uint16_t kDegraded = 4;
constexpr uint16_t kCachePolicyChanged = 6;
// Each background activity has ten codes from its base on; these are the steps the model posts.
constexpr uint16_t kCheckBase = 20;
constexpr uint16_t kFixBase = 30;
constexpr uint16_t kQuickInitBase = 40;
constexpr uint16_t kBackgroundInitBase = 50;
constexpr uint16_t kForegroundInitBase = 60;
constexpr uint16_t kRebuildBase = 70;
constexpr uint16_t kMigrationBase = 80;
constexpr uint16_t kStarted = 0;
constexpr uint16_t kPaused = 2;
constexpr uint16_t kResumed = 3;
constexpr uint16_t kAborted = 4;
constexpr uint16_t kCompleted = 5;
constexpr uint16_t kProgress = 6;
} // namespace vd

/** Codes of the disk class. */
namespace disk {
constexpr uint16_t kOffline = 0; // also: unplugged
constexpr uint16_t kOnline = 1;  // also: plugged in
constexpr uint16_t kSetDown = 2;
constexpr uint16_t kSpareAssigned = 9;
constexpr uint16_t kSpareRemoved = 10;
constexpr uint16_t kSmartThresholdOver = 11;
constexpr uint16_t kCachePolicyChanged = 16;
constexpr uint16_t kPatrolStarted = 17;
constexpr uint16_t kPatrolPaused = 19;
constexpr uint16_t kPatrolResumed = 20;
constexpr uint16_t kPatrolAborted = 21;
constexpr uint16_t kPatrolCompleted = 22;
constexpr uint16_t kPatrolProgress = 23;
constexpr uint16_t kSetFree = 54;
} // namespace disk

/** Codes of the array class. */
namespace array {
constexpr uint16_t kCreated = 0;
constexpr uint16_t kDeleted = 1;
} // namespace array

/** The code of a step of a virtual disk's background activity (QuilletActivity types). */
constexpr uint16_t activityCode(uint8_t activityType, uint16_t step)
{
    uint16_t base = 0;
    switch (activityType) {
    case 1:
        base = vd::kRebuildBase;
        break;
    case 2:
        base = vd::kFixBase;
        break;
    case 4:
        base = vd::kCheckBase;
        break;
    case 8:
        base = vd::kQuickInitBase;
        break;
    case 16:
        base = vd::kBackgroundInitBase;
        break;
    case 32:
        base = vd::kMigrationBase;
        break;
    default:
        return step;
    }
    return static_cast<uint16_t>(base + step);
}

} // namespace platform::sim::quillet_event
