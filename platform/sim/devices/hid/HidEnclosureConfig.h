#pragma once
// What a simulated HID enclosure is made of: its identity on the USB bus and the state its
// firmware starts with.

#include "platform/Clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

/** What the enclosure's firmware answers with, as the hardware would: its USB vendor id, the text
 *  that asks for its API version and the signature its answer starts with. The HID family keeps
 *  the host's side of these in its own identity header; a test checks that the two agree. */
namespace HidEnclosureIdentity {
constexpr uint16_t kVendorId = 0x1D7A;
constexpr std::array<uint8_t, 6> kApiVersionRequest = {'S', 'A', 'P', 'I', 'V', '2'};
constexpr std::array<uint8_t, 8> kApiVersionSignature = {'K', 'L', 'V', 'R', 'H', 'I', 'D', '2'};
} // namespace HidEnclosureIdentity

/** One drive slot: 0 present, 1 and 2 missing, 3 present but locked. */
struct HidEnclosureSlot {
    uint8_t state = 0;
    uint64_t blocks = 0; // 512-byte blocks; 0 for an empty slot
    std::string firmware;
    std::string serial;
    std::string model;
    uint64_t rebuilt = 0;
};

struct HidEnclosureConfig {
    // The HID device on the bus.
    std::string hidSerial = "KLVHID000001"; // also names the session lock
    uint16_t vendorId = HidEnclosureIdentity::kVendorId;
    uint16_t productId = 0x10F5;
    std::string product = "Dual Drive RAID";
    uint16_t maxFeatureReportSize = 64;
    uint32_t locationId = 0; // 0: one of its own

    // The firmware's identity.
    std::string unitSerial = "KLV00000000000A1"; // 16 characters
    std::string firmware = "1.04.2";
    uint8_t apiMinor = 3;
    uint8_t apiPatch = 7;
    uint8_t hardwareType = 1; // 11: encryption supported
    uint8_t deviceInfoByte1 = 0;
    uint8_t psuCount = 0;
    uint8_t interfaceType = 2;   // 1 Thunderbolt, 2 USB
    uint8_t capabilities = 0x3E; // bits 1 to 5; bit 7 set is cleared by the host
    std::array<uint8_t, 15> functionCapability = {0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x04,
                                                  0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    /** The LED API version answer: 02 mm pp, or 01 mm pp count flags... */
    std::vector<uint8_t> ledVersion = {2, 0, 0};

    // The array and the environment.
    uint8_t raidMode = 1; // the raw mode byte: 0, 1, 3, or 166, 176, 229, 255
    uint8_t raidState = 0;
    std::vector<HidEnclosureSlot> slots = {
        {0, 7814037168, "CC45", "WD-WX12A3456789", "WDC WD40EFRX-68N32N0", 0},
        {0, 7814037168, "CC45", "WD-WX12A3456790", "WDC WD40EFRX-68N32N0", 0},
    };
    std::vector<uint8_t> temperatures = {0, 0};
    std::vector<uint8_t> fans = {0};
    uint8_t powerMode = 0;
    std::vector<uint8_t> portFlags = {0x03}; // one byte per port: bit 0 and bit 1
    uint8_t extendedStorage = 0;
    uint8_t powerPassThrough = 0;
    std::string alias = "RAID Enclosure";
    uint8_t aliasLimit = 32;
    /** The alias answer is padded with zero bytes up to the limit. */
    bool aliasZeroPadded = false;

    // The computer sees the array as the enclosure's drives. A machine file always asks for it; a
    // test that builds the enclosure in code and plugs drives of its own leaves it off.
    bool hostDrives = false;

    // The user at the enclosure: the RAID button is pressed this long after a change asks for it,
    // and an idle enclosure gets a short push on its power button this long after it went idle.
    // Unset: only tests press them.
    std::optional<Clock::Duration> raidButtonPressAfter;
    std::optional<Clock::Duration> powerButtonPressAfter;

    // LEDs of LED API 2.
    std::vector<std::array<uint8_t, 2>> systemLeds = {{0x10, 1}, {0x10, 2}};
    std::vector<std::array<uint8_t, 10>> userLeds = {{0x31, 10, 0, 0, 0, 0, 0, 0, 0, 0},
                                                     {0x31, 11, 0, 0, 0, 0, 0, 0, 0, 0}};
};

} // namespace platform::sim
