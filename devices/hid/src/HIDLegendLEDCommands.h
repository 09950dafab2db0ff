#pragma once
// The first argument byte of the LED requests (function 9) of LED API 2.

#include <cstdint>

namespace Kelvor {

enum HIDLegendLEDCommand : uint8_t {
    LEDCommand_SystemLEDs = 0,
    LEDCommand_UserLEDs = 1,
    LEDCommand_CreateGroup = 2,
    LEDCommand_RemoveGroup = 3,
    LEDCommand_Groups = 4,
    LEDCommand_MonoConfiguration = 5,
    LEDCommand_RGBConfiguration = 6,
    LEDCommand_Brightness = 7,
    LEDCommand_Suspension = 8,
};

} // namespace Kelvor
