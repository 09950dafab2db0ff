#pragma once
// Replacement of a cached map of one-byte states (bay, fan or sensor index to its state) by a
// freshly read one, telling whether anything changed. Shared by the device families that keep
// such maps.

#include <cstdint>
#include <map>

namespace Kelvor {

using StateMap = std::map<uint8_t, uint8_t>;

/** When `changed` is given, ORs into it whether the maps differ in size, in a key or in a state;
 *  then exchanges the contents, so `cached` holds the fresh map and `fresh` the old one. */
template <class State>
void replaceStateMap(std::map<uint8_t, State>& cached, std::map<uint8_t, State>& fresh, bool* changed)
{
    if (changed && cached != fresh)
        *changed = true;
    cached.swap(fresh);
}

} // namespace Kelvor
