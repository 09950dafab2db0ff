#pragma once
// What the enclosure models of the HID family can have. The counts in an enclosure's description
// decide how many paced requests every refresh of the cache sends; a description that states more
// than the model has is taken as far as the model goes, so a faulty or hostile enclosure cannot
// make a refresh last minutes.

#include <cstdint>

namespace Kelvor::HIDLegendModelLimits {

/** Both models are two-bay docks. */
constexpr uint8_t kMaxDriveSlots = 2;
/** Fans, temperature sensors and upstream ports of a two-bay dock, with room to spare. */
constexpr uint8_t kMaxFans = 4;
constexpr uint8_t kMaxTemperatureSensors = 4;
constexpr uint8_t kMaxPorts = 4;

} // namespace Kelvor::HIDLegendModelLimits
