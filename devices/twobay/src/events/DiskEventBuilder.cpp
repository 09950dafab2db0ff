/*
 * Turns the difference between two photographs of the disk states into disk events. Each raw state
 * is first mapped to a role, so that the family's own value for an encrypted disk fits a shared
 * table. The pair of roles, before and after, then selects a row of zero or more events, which are
 * appended in row order under the disk's position. The table is built on first use and shared by
 * later calls.
 */
#include "EventBuilderSupport.h"

#include "devices/twobay/events/HDDEventState.h"

namespace Kelvor {
namespace EventBuilding {

namespace {

// The table is written over roles, so one table serves both families' encrypted-disk values.
constexpr uint8_t kOnline = 0;
constexpr uint8_t kOffline = 1;
constexpr uint8_t kNoDisk = 2;
constexpr uint8_t kEncrypted = 3;
constexpr uint8_t kOtherRole = 0xFF;

// The encrypted value is a parameter because it differs by family. With encryptedDiskState 4,
// state 4 becomes kEncrypted, while state 3 becomes kOtherRole.
uint8_t roleOf(uint8_t state, uint8_t encryptedDiskState)
{
    // Tested first, so the family's value wins even if it lies within the range of the plain
    // states.
    if (state == encryptedDiskState)
        return kEncrypted;
    // States 0 to 2 are their own roles. kOtherRole appears in no row, so a change to or from it
    // writes nothing.
    return state <= kNoDisk ? state : kOtherRole;
}

const TransitionTable& diskTransitions()
{
    using HD = EventTypes::HDEventType;
    static const TransitionTable table = [] {
        const EventDescriptor offline{code(HD::HD_OFFLINE), kWarning, "HDEventType", "HD_OFFLINE"};
        const EventDescriptor online{code(HD::HD_ONLINE), kInfo, "HDEventType", "HD_ONLINE"};
        const EventDescriptor plugOut{code(HD::HD_PLUG_OUT), kWarning, "HDEventType", "HD_PLUG_OUT"};
        const EventDescriptor encrypted{code(HD::HD_SECURE_ENCRYPTED), kInfo, "HDEventType", "HD_SECURE_ENCRYPTED"};
        const EventDescriptor decrypted{code(HD::HD_SECURE_DECRYPTED), kInfo, "HDEventType", "HD_SECURE_DECRYPTED"};
        return TransitionTable{
            {{kOnline, kOffline}, {offline}},
            {{kOnline, kNoDisk}, {plugOut}},
            {{kOnline, kEncrypted}, {encrypted}},
            {{kOffline, kOnline}, {online}},
            {{kOffline, kNoDisk}, {offline}},
            {{kOffline, kEncrypted}, {online, encrypted}},
            {{kNoDisk, kOnline}, {online}},
            {{kNoDisk, kOffline}, {offline}},
            {{kNoDisk, kEncrypted}, {online, encrypted}},
            {{kEncrypted, kOnline}, {decrypted}},
            {{kEncrypted, kOffline}, {offline}},
            {{kEncrypted, kNoDisk}, {offline}},
        };
    }();
    return table;
}

} // namespace

// Returns the number of events, which can exceed the number of changed disks: offline to encrypted
// writes online and then encrypted, and counts 2.
size_t addHDDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                   const EventBuildContext& context, uint8_t encryptedDiskState)
{
    const auto [older, newer] = pairOf<HDDEventState>(previous, current);
    if (!older || older->hddStates == newer->hddStates)
        return 0;
    const TransitionTable& table = diskTransitions();
    size_t written = 0;
    int64_t position = 1;
    // Bays are paired by position, not by number, up to the shorter map.
    for (auto before = older->hddStates.begin(), after = newer->hddStates.begin();
         before != older->hddStates.end() && after != newer->hddStates.end(); ++before, ++after, ++position) {
        const auto row =
            table.find({roleOf(before->second, encryptedDiskState), roleOf(after->second, encryptedDiskState)});
        // An unchanged disk lands here too, since the table has no row with equal roles. The loop
        // header still advances position, so later disks keep their numbers.
        if (row == table.end())
            continue;
        for (const EventDescriptor& descriptor : row->second) {
            appendEvent(context, newer->timeStamp, kClassHD, descriptor, position);
            ++written;
        }
    }
    return written;
}

} // namespace EventBuilding
} // namespace Kelvor
