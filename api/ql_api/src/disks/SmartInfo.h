#pragma once
// The readable names of SMART attributes, from the rotating-disk or the solid-state tables.

#include <cstdint>

namespace ql {

/** The attribute name for an id ("Unknown" outside every range of the family, and for 255). */
const char* smartAttributeName(uint8_t id, bool solidState);

} // namespace ql
