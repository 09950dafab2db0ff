#pragma once
// What the event builders share: their transition tables, the class test of a pair of
// photographs, and the writing of one event into the document.

#include "devices/twobay/events/EventBuilders.h"
#include "devices/twobay/events/EventDescriptor.h"

#include <vocabulary/EnumTypes.h>
#include <vocabulary/EventTypes.h>

#include <cstdint>
#include <map>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Kelvor {
namespace EventBuilding {

/** (previous value, current value) to the events of that change, in order. */
using TransitionTable = std::map<std::pair<uint8_t, uint8_t>, std::vector<EventDescriptor>>;

/** Both photographs of class State, or null: then the pair makes no event. */
template <class State>
std::pair<const State*, const State*> pairOf(const AbstractEventState& previous, const AbstractEventState& current)
{
    if (typeid(previous) != typeid(current))
        return {nullptr, nullptr};
    const auto* older = dynamic_cast<const State*>(&previous);
    const auto* newer = dynamic_cast<const State*>(&current);
    if (!older || !newer)
        return {nullptr, nullptr};
    return {older, newer};
}

template <typename E> constexpr int32_t code(E value)
{
    return static_cast<int32_t>(value);
}

constexpr int32_t kInfo = code(EnumTypes::EvtSeverityType::EvtSeverity_Info);
constexpr int32_t kWarning = code(EnumTypes::EvtSeverityType::EvtSeverity_Warning);
constexpr int32_t kCritical = code(EnumTypes::EvtSeverityType::EvtSeverity_Critical);

constexpr int32_t kClassAdapter = code(EnumTypes::EvtClassType::EvtClass_ADAPTER);
constexpr int32_t kClassVD = code(EnumTypes::EvtClassType::EvtClass_VD);
constexpr int32_t kClassHD = code(EnumTypes::EvtClassType::EvtClass_HD);
constexpr int32_t kClassMisc = code(EnumTypes::EvtClassType::EvtClass_MISC);
constexpr int32_t kClassOEM = code(EnumTypes::EvtClassType::EvtClass_OEM);
constexpr int32_t kClassForceUpdate = code(EnumTypes::EvtClassType::EvtClass_INTERNAL_FORCE_UPDATE);

/** The force-update events: re-read the adapter (0), the array (1) or the disks (2). */
EventDescriptor forceUpdate(EventTypes::InternalForceUpdateEventType type);

/** An array event: DeviceID and Name are the array's, from the context. */
void appendArrayEvent(const EventBuildContext& context, int64_t timeStamp, const EventDescriptor& descriptor,
                      const std::vector<int32_t>& params = {});
/** Any other event. Returns the element, already appended. */
tinyxml2::XMLElement* appendEvent(const EventBuildContext& context, int64_t timeStamp, int32_t eventClass,
                                  const EventDescriptor& descriptor, int64_t deviceId,
                                  const std::vector<int32_t>& params = {});

/** A two-bay layout as a RAID level: RAID 0, RAID 1, JBOD (3 gives 255); -1 for anything else. */
int32_t raidTypeOf(uint8_t mode);

} // namespace EventBuilding
} // namespace Kelvor
