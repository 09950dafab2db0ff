#include "TwoBayEventBuilders.h"

namespace Kelvor {

EventBuilders twoBayEventBuilders()
{
    // The transition rules of each kind come with their builders; until a kind has its rules,
    // a change of it makes no event.
    EventBuilders builders;
    for (EventBuilder& builder : builders)
        builder = [](const AbstractEventState&, const AbstractEventState&, const EventBuildContext&) -> size_t {
            return 0;
        };
    return builders;
}

} // namespace Kelvor
