#include "EventBuilderSupport.h"

#include "devices/twobay/events/PackageVDEventState.h"

namespace Kelvor {
namespace EventBuilding {

namespace {

constexpr uint8_t kFunctional = 0;
constexpr uint8_t kRebuilding = 1;
constexpr uint8_t kDegraded = 2;
constexpr uint8_t kOffline = 3;

} // namespace

size_t addPackageVDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                         const EventBuildContext& context)
{
    const auto [older, newer] = pairOf<PackageVDEventState>(previous, current);
    if (!older || isSamePackageVDState(*older, *newer))
        return 0;

    using VD = EventTypes::VDEventType;
    const EventDescriptor offline{code(VD::VD_OFFLINE), kCritical, "VDEventType", "VD_OFFLINE"};
    const EventDescriptor online{code(VD::VD_ONLINE), kInfo, "VDEventType", "VD_ONLINE"};
    const EventDescriptor degrade{code(VD::VD_DEGRADE), kWarning, "VDEventType", "VD_DEGRADE"};
    const EventDescriptor rebuildStart{code(VD::VD_REBUILD_START), kInfo, "VDEventType", "VD_REBUILD_START"};
    const EventDescriptor rebuildComplete{code(VD::VD_REBUILD_COMPLETE), kInfo, "VDEventType", "VD_REBUILD_COMPLETE"};
    const EventDescriptor rebuildError{code(VD::VD_REBUILD_ERROR), kWarning, "VDEventType", "VD_REBUILD_ERROR"};

    // A rebuild that ends with an unchanged layout and no RAID change under way completed; any
    // other end of it is an error.
    const bool rebuildCompleted =
        older->baseRAID == newer->baseRAID && older->acknowledgeState == 0 && newer->acknowledgeState == 0;
    // Built per call: one entry depends on the pair, and the steps below add or replace entries.
    TransitionTable table{
        {{kFunctional, kRebuilding}, {degrade, rebuildStart}},
        {{kFunctional, kDegraded}, {degrade}},
        {{kFunctional, kOffline}, {offline}},
        {{kRebuilding, kFunctional}, {rebuildCompleted ? rebuildComplete : rebuildError}},
        {{kRebuilding, kDegraded}, {rebuildError, degrade}},
        {{kRebuilding, kOffline}, {rebuildError, offline}},
        {{kDegraded, kFunctional}, {online}},
        {{kDegraded, kRebuilding}, {online, rebuildStart}},
        {{kDegraded, kOffline}, {offline}},
        {{kOffline, kFunctional}, {online}},
        {{kOffline, kRebuilding}, {online, rebuildStart}},
        {{kOffline, kDegraded}, {{code(VD::VD_DEGRADE), kInfo, "VDEventType", "VD_DEGRADE"}}},
    };
    const std::pair<uint8_t, uint8_t> change{older->packageVDState, newer->packageVDState};

    // The disks all going, or coming back, with the state unchanged.
    if (change.first == change.second) {
        const bool wentAway = !older->connectedHDDStates.empty() && newer->connectedHDDStates.empty();
        const bool cameBack = older->connectedHDDStates.empty() && !newer->connectedHDDStates.empty();
        if (wentAway)
            table.emplace(change, std::vector<EventDescriptor>{offline});
        else if (cameBack)
            table.emplace(change, std::vector<EventDescriptor>{online});
    }
    // An encryption change says it all: it replaces whatever the state change would report.
    if (older->encrypted != newer->encrypted) {
        table[change] = {
            newer->encrypted
                ? EventDescriptor{code(VD::VD_SECURE_ENCRYPTED), kInfo, "VDEventType", "VD_SECURE_ENCRYPTED"}
                : EventDescriptor{code(VD::VD_SECURE_DECRYPTED), kInfo, "VDEventType", "VD_SECURE_DECRYPTED"}};
    }

    const auto row = table.find(change);
    if (row == table.end())
        return 0;
    for (const EventDescriptor& descriptor : row->second)
        appendArrayEvent(context, newer->timeStamp, descriptor);
    return row->second.size();
}

} // namespace EventBuilding
} // namespace Kelvor
