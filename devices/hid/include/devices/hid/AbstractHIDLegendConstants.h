#pragma once
// What one HID enclosure model states about itself: the same six answers as a two-bay model's
// (SubDevice code, USB ids, the one array's id and name, the array id of every disk).

#include "devices/twobay/Abstract2BayConstants.h"

namespace Kelvor {

using AbstractHIDLegendConstants = Abstract2BayConstants;

} // namespace Kelvor
