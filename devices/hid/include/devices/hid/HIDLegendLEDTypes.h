#pragma once
// LED records of the HID enclosure family, in the enclosure's byte layouts.

#include "devices/hid/HIDLegendTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace Kelvor {

/** A system LED: its type (flag byte) and id. */
struct SystemLEDDesc {
    uint8_t type = 0;
    uint8_t id = 0;
};

/** A user LED as the enclosure describes it (LED API 2); byte 1 is its id. */
using UserLEDDesc = std::array<uint8_t, 10>;

/** A user LED group of LED API 1: flag byte and group number. */
struct UserLEDv1xxDesc {
    uint8_t flags = 0;
    uint8_t group = 0;
};

/** (answer tag, API-2 LEDs by id, API-1 groups by number) */
using UserLEDInfo = std::tuple<LEDApiVersion, std::map<uint8_t, UserLEDDesc>, std::map<uint8_t, UserLEDv1xxDesc>>;

/** A group of user LEDs. */
struct LEDGroupInfo {
    uint8_t id = 0;
    std::vector<uint8_t> leds;
};

struct LEDGroupMonoConfigurationTypeLegend {
    uint8_t intensity = 0;
    uint8_t blink = 0;
};

using LEDv1xxGroupMonoConfigurationTypeLegend = std::array<uint8_t, 3>;
using LEDv1xxGroupRGBConfigurationTypeLegend = std::array<uint8_t, 40>;

/** Byte 0 of an RGB light sequence; BrightnessOnly is written, never read. */
enum LEDSequenceType : uint8_t {
    LEDSequence_None = 0,
    LEDSequence_Steady = 1,
    LEDSequence_Blink = 2,
    LEDSequence_Pulse = 3,
    LEDSequence_Morphing = 4,
    LEDSequence_Rainbow = 5,
    LEDSequence_BrightnessOnly = 6,
    LEDSequence_Reserved = 7,
};

/** The colours an RGB light sequence holds. */
constexpr size_t kMaxLEDColours = 8;

/** An RGB light sequence of a group, 48 bytes. */
struct LEDGroupRGBConfigurationTypeLegend {
    struct Colour {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        uint8_t white = 0;
        uint8_t intensity = 0;
    };
    uint8_t sequenceType = 0;
    uint8_t flags = 0;
    uint8_t globalBrightness = 0;
    uint8_t colorQuantity = 0;
    uint8_t highDelayValue = 0;
    uint8_t lowDelayValue = 0;
    uint8_t rampUpValue = 0;
    uint8_t rampDownValue = 0;
    std::array<Colour, 8> colors{};
};

struct GroupBrightnessData {
    uint8_t d0 = 0;
    uint8_t d1 = 0;
};

/** (answer tag, API-2 record, API-1 record); only the part the tag names is filled. */
using LEDGroupMonoConfiguration =
    std::tuple<LEDApiVersion, LEDGroupMonoConfigurationTypeLegend, LEDv1xxGroupMonoConfigurationTypeLegend>;
using LEDGroupRGBConfiguration =
    std::tuple<LEDApiVersion, LEDGroupRGBConfigurationTypeLegend, LEDv1xxGroupRGBConfigurationTypeLegend>;

} // namespace Kelvor
