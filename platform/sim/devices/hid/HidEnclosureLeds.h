#pragma once
// The LEDs of a simulated HID enclosure (function 9): system and user LEDs, groups with their
// mono and RGB configurations and brightness, and the user LEDs' suspension. LED API 2 takes
// sub-commands; LED API 1 addresses a group by its number and keeps a 3-byte (mono) or 40-byte
// (RGB) record per group.

#include "HidEnclosureConfig.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace platform::sim {

class HidEnclosureLeds {
public:
    using Bytes = std::vector<uint8_t>;

    struct Answer {
        uint8_t status = 0;
        Bytes data;
    };

    explicit HidEnclosureLeds(const HidEnclosureConfig& config);

    /** A function-9 request; an answer for GET and SET-with-answer. */
    std::optional<Answer> handle(uint8_t operation, const Bytes& args);

    // Test view.
    std::map<uint8_t, Bytes> groups() const { return groups_; }
    bool suspended() const { return suspended_; }
    Bytes rgbRecord(uint8_t group) const;

    static constexpr size_t kMaxGroups = 16;

private:
    std::optional<Answer> handleV2(uint8_t operation, const Bytes& args);
    std::optional<Answer> handleV1(uint8_t operation, const Bytes& args);

    uint8_t major_;
    std::vector<std::array<uint8_t, 2>> systemLeds_;
    std::vector<std::array<uint8_t, 10>> userLeds_;
    std::map<uint8_t, Bytes> groups_; // id -> LED ids
    std::map<uint8_t, std::array<uint8_t, 2>> mono_;
    std::map<uint8_t, Bytes> rgb_;
    std::map<uint8_t, std::array<uint8_t, 2>> brightness_;
    std::map<uint8_t, Bytes> v1Records_; // group number -> record
    std::map<uint8_t, uint8_t> v1Flags_; // group number -> flag byte
    bool suspended_ = false;
};

} // namespace platform::sim
