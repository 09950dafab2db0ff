/*
 * Swaps a freshly read state map into the cache and tells whether it differed.
 */
#include "devices/core/StateMapReplacement.h"

namespace Kelvor {

// changed is only ever set to true, so one flag can gather several calls; the caller starts it at
// false. Afterwards fresh holds the old states.
void replaceStateMap(StateMap& cached, StateMap& fresh, bool* changed)
{
    // Must come before the swap; without a flag the comparison is saved.
    if (changed && cached != fresh)
        *changed = true;
    cached.swap(fresh);
}

} // namespace Kelvor
