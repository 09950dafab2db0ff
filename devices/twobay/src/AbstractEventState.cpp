/*
 * Checks that no entry of an event state map holds the no-value marker; an empty map passes.
 */
#include "devices/twobay/events/AbstractEventState.h"

#include <algorithm>

namespace Kelvor {

AbstractEventState::~AbstractEventState() = default;

bool holdsNoMarker(const EventStateMap& states)
{
    return std::none_of(states.begin(), states.end(),
                        [](const auto& entry) { return entry.second == kEventStateNoValue; });
}

} // namespace Kelvor
