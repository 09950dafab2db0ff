// Rebuild progress, and the force-update events for what has no device event of its own: the
// adapter's features, link, encryption and alias, and the disks' identity.
#include "../HDDInfoChecks.h"
#include "EventBuilderSupport.h"

#include "devices/twobay/events/AdapterAliasEventState.h"
#include "devices/twobay/events/AdapterFeatureEventState.h"
#include "devices/twobay/events/ForceUpdatePDEventState.h"
#include "devices/twobay/events/ForceUpdateVDEventState.h"
#include "devices/twobay/events/PackageVDRebuildProgressEventState.h"

namespace Kelvor {
namespace EventBuilding {

namespace {

// The value both photographs' packageVDState must hold before progress is reported.
constexpr uint8_t kArrayRebuilding = 1;
using ForceUpdate = EventTypes::InternalForceUpdateEventType;

} // namespace

// Reports progress only within a running rebuild and returns how many events it appended, 0 or 1.
// The start and the end of a rebuild are left to addPackageVDEvent, which works from the state
// change.
size_t addPackageVDRebuildProgressEvent(const AbstractEventState& previous, const AbstractEventState& current,
                                        const EventBuildContext& context)
{
    const auto [older, newer] = pairOf<PackageVDRebuildProgressEventState>(previous, current);
    // Testing older is enough, because pairOf returns either both pointers or two nulls.
    if (!older || older->packageVDState != kArrayRebuilding || newer->packageVDState != kArrayRebuilding)
        return 0;
    const uint8_t percent = newer->rebuildPercentage;
    // A percentage is written when it has changed and is a multiple of ten: 19 to 20 writes 20, 20
    // to 20 writes nothing, and 20 to 21 writes nothing because 21 % 10 is 1. Zero needs its own
    // test, since 0 % 10 is also 0.
    if (percent == 0 || percent == older->rebuildPercentage || percent % 10 != 0)
        return 0;
    static const EventDescriptor progress{code(EventTypes::VDEventType::VD_REBUILD_PROGRESS), kInfo, "VDEventType",
                                          "VD_REBUILD_PROGRESS"};
    // The percentage travels as the event's single parameter.
    appendArrayEvent(context, newer->timeStamp, progress, {percent});
    return 1;
}

// Appends up to two events for one pair and returns their number: a force update for a change in
// any of the three compared fields, then an encryption event if that field is among them.
size_t addAdapterFeatureEvent(const AbstractEventState& previous, const AbstractEventState& current,
                              const EventBuildContext& context)
{
    const auto [older, newer] = pairOf<AdapterFeatureEventState>(previous, current);
    if (!older || (older->features == newer->features && older->interfaceType == newer->interfaceType &&
                   older->encrypted == newer->encrypted))
        return 0;
    appendEvent(context, newer->timeStamp, kClassForceUpdate, forceUpdate(ForceUpdate::INTERNAL_FORCE_UPDATE_ADAPTER),
                context.adapterId);
    // A change of features or interface type alone stops here, with the force update as its one
    // event.
    if (older->encrypted == newer->encrypted)
        return 1;
    using Adapter = EventTypes::AdapterEventType;
    // The direction comes from the newer photograph; the values are known to differ at this point.
    const EventDescriptor encryption = newer->encrypted
                                           ? EventDescriptor{code(Adapter::Adapter_SECURE_ENCRYPTED), kInfo,
                                                             "EvtClass_ADAPTER", "Adapter_SECURE_ENCRYPTED"}
                                           : EventDescriptor{code(Adapter::Adapter_SECURE_DECRYPTED), kInfo,
                                                             "EvtClass_ADAPTER", "Adapter_SECURE_DECRYPTED"};
    appendEvent(context, newer->timeStamp, kClassAdapter, encryption, context.adapterId);
    return 2;
}

size_t addForceUpdateVDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                             const EventBuildContext& context)
{
    const auto [older, newer] = pairOf<ForceUpdateVDEventState>(previous, current);
    // Unlike addForceUpdatePDEvent, this has no test for an empty new list, so losing the last
    // disk can still produce the event.
    if (!older || sameDisks(older->hddInfo, newer->hddInfo))
        return 0;
    appendEvent(context, newer->timeStamp, kClassForceUpdate, forceUpdate(ForceUpdate::INTERNAL_FORCE_UPDATE_VD),
                context.packageVDID);
    return 1;
}

size_t addForceUpdatePDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                             const EventBuildContext& context)
{
    const auto [older, newer] = pairOf<ForceUpdatePDEventState>(previous, current);
    // With no disk left there is no position to report, so an empty new list ends here.
    if (!older || sameDisks(older->hddInfo, newer->hddInfo) || newer->hddInfo.empty())
        return 0;
    // Every disk present is read again, changed or not.
    const EventDescriptor descriptor = forceUpdate(ForceUpdate::INTERNAL_FORCE_UPDATE_PD);
    // Positions count from 1 in list order and serve as the device id: three disks give events for
    // 1, 2 and 3, and the return value is 3.
    int64_t position = 1;
    for (size_t i = 0; i < newer->hddInfo.size(); ++i)
        appendEvent(context, newer->timeStamp, kClassForceUpdate, descriptor, position++);
    return newer->hddInfo.size();
}

size_t addAdapterAliasEvent(const AbstractEventState& previous, const AbstractEventState& current,
                            const EventBuildContext& context)
{
    const auto [older, newer] = pairOf<AdapterAliasEventState>(previous, current);
    if (!older || older->alias == newer->alias)
        return 0;
    // An alias change is reported as the same adapter force update that addAdapterFeatureEvent
    // writes.
    appendEvent(context, newer->timeStamp, kClassForceUpdate, forceUpdate(ForceUpdate::INTERNAL_FORCE_UPDATE_ADAPTER),
                context.adapterId);
    return 1;
}

} // namespace EventBuilding
} // namespace Kelvor
