#pragma once
// A group configuration of a bridge request as the LED controller's MCU takes it; the command
// executor and the Rowan model's synchronisation both send it.

#include "devices/core/parsers/RequestArgs.h"
#include "devices/hid/HIDLegendLEDTypes.h"

namespace Kelvor {

/** Flags 2, plus 1 unless the sequence is a rainbow; colours up to the quantity, never more than
 *  8 (the quantity itself is kept). */
LEDGroupRGBConfigurationTypeLegend legendOf(const LEDGroupRGBConfigurationArgs& args);

} // namespace Kelvor
