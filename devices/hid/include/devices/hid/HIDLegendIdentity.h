#pragma once
// What identifies the HID enclosures and their firmware's protocol generation. Not given by the
// maker's documents: the project's own values, kept here alone for the host; the simulated enclosure's
// firmware carries its own copy, and a test checks that they agree.

#include <array>
#include <cstdint>

namespace Kelvor::HIDLegendIdentity {

/** The maker's USB vendor id. */
constexpr uint16_t kVendorId = 0x1D7A;

/** What the firmware puts at the start of its answer to the API version request. */
constexpr std::array<uint8_t, 8> kApiVersionSignature = {'K', 'L', 'V', 'R', 'H', 'I', 'D', '2'};

/** The request text of the API version exchange. */
constexpr std::array<uint8_t, 6> kApiVersionRequest = {'S', 'A', 'P', 'I', 'V', '2'};

} // namespace Kelvor::HIDLegendIdentity
