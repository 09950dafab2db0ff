#pragma once
// The event builders that the two-bay and HID families share: each compares two consecutive
// photographs of one kind of an adapter's state and appends the events their difference makes to
// the "Events" root. Two photographs of different classes make no event. Every builder answers the
// number of events it appended.

#include "devices/twobay/events/EventStateHistory.h"

#include <tinyxml2.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Kelvor {

/** Where the events go and what they name: the adapter, and the device's one array. */
struct EventBuildContext {
    tinyxml2::XMLDocument& document;
    tinyxml2::XMLElement* root;
    const std::wstring& serial;
    uint8_t adapterId;
    uint8_t packageVDID;
    const std::string& packageVDName;
};

/** What differs between the families that share the builders. */
struct EventFamilyTraits {
    /** The disk state of an online, encrypted disk. */
    uint8_t encryptedDiskState;
    /** Acknowledge events only for RAID changes this program set up (the initiator is 0). */
    bool acknowledgeInitiatorGate;
};

constexpr EventFamilyTraits kTwoBayEventFamily{5, false};
constexpr EventFamilyTraits kHIDLegendEventFamily{3, true};

using EventBuilder = std::function<size_t(const AbstractEventState& previous, const AbstractEventState& current,
                                          const EventBuildContext&)>;
using EventBuilders = std::array<EventBuilder, kEventStateKinds>;

/** The builders of a family, by kind. */
EventBuilders eventBuilders(const EventFamilyTraits& family);

namespace EventBuilding {

// Kind 0 and 2: a fan or a sensor that moved between optimal, failed or warning, and absent or
// critical; DeviceID is its position from 0.
size_t addFanEvent(const AbstractEventState& previous, const AbstractEventState& current,
                   const EventBuildContext& context);
size_t addTemperatureEvent(const AbstractEventState& previous, const AbstractEventState& current,
                           const EventBuildContext& context);
// Kind 1: disks going online, offline, out or encrypted; DeviceID is the position from 1.
size_t addHDDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                   const EventBuildContext& context, uint8_t encryptedDiskState);
// Kind 3: the enclosure entering and leaving low power.
size_t addPowerModeEvent(const AbstractEventState& previous, const AbstractEventState& current,
                         const EventBuildContext& context);
// Kind 4: the steps of a RAID change that waits for the device's RAID button.
size_t addAcknowledgeEvent(const AbstractEventState& previous, const AbstractEventState& current,
                           const EventBuildContext& context, bool initiatorGate);
// Kind 5: the array's state, presence and encryption.
size_t addPackageVDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                         const EventBuildContext& context);
// Kind 6: rebuild progress at whole tens of percent.
size_t addPackageVDRebuildProgressEvent(const AbstractEventState& previous, const AbstractEventState& current,
                                        const EventBuildContext& context);
// Kind 7: the end of a RAID change's acknowledgement, with the layout in force.
size_t addRAIDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                    const EventBuildContext& context);
// Kind 8 to 11: what has no device event of its own makes the interface read the adapter, the
// array or the disks again.
size_t addAdapterFeatureEvent(const AbstractEventState& previous, const AbstractEventState& current,
                              const EventBuildContext& context);
size_t addForceUpdateVDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                             const EventBuildContext& context);
size_t addForceUpdatePDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                             const EventBuildContext& context);
size_t addAdapterAliasEvent(const AbstractEventState& previous, const AbstractEventState& current,
                            const EventBuildContext& context);
// Kind 12: a rebuild paused or resumed because the enclosure entered or left low power.
size_t addRebuildProcessAffectedByPowerModeEvent(const AbstractEventState& previous, const AbstractEventState& current,
                                                 const EventBuildContext& context);

} // namespace EventBuilding
} // namespace Kelvor
