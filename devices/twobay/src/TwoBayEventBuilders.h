#pragma once
// The event builders of the two-bay family: one per kind of photograph, each turning a pair of
// consecutive photographs of its kind into "Event" elements appended to the document's root.
// The caller hands both photographs of the same dynamic type.

#include "devices/twobay/Abstract2BayConstants.h"
#include "devices/twobay/events/EventStateHistory.h"

#include <tinyxml2.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace Kelvor {

struct EventBuildContext {
    tinyxml2::XMLDocument& document;
    tinyxml2::XMLElement* root;
    const std::wstring& serial;
    uint8_t adapterId;
    const Abstract2BayConstants& constants;
};

/** Returns the number of events appended. */
using EventBuilder = std::function<size_t(const AbstractEventState& previous, const AbstractEventState& current,
                                          const EventBuildContext&)>;
using EventBuilders = std::array<EventBuilder, kEventStateKinds>;

/** The family's builders, by kind. */
EventBuilders twoBayEventBuilders();

} // namespace Kelvor
