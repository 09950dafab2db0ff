#pragma once
// The lighting microcontroller of a simulated LED controller: it answers whole MCU packets from
// its state. Reset [04 01] answers [05 status]; a request is [01 function kind arguments...] with
// kind 1 SET (no answer), 2 GET and 3 SET-with-answer, both answered [02 status data...].
// Function 1 describes the device; function 9 manages system LEDs (mono configuration) and user
// LEDs combined into groups (RGB configuration, brightness), and suspends the user LEDs.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

struct LedGroupConfig {
    std::vector<uint8_t> leds;
    /** The RGB configuration as a GET answers it: sequence type, flags, body; empty: none set. */
    std::vector<uint8_t> rgb;
    std::array<uint8_t, 2> brightness = {1, 255};
};

struct LedMcuConfig {
    /** Answers the API probe with the signature, minor, patch; false answers zeros (version 0.0.0). */
    bool apiProbe = true;
    /** The eight bytes the probe answer starts with. */
    std::array<char, 8> apiSignature = {'D', 'A', 'S', 'A', 'P', 'I', 'V', '2'};
    uint8_t apiMinor = 1;
    uint8_t apiPatch = 0;
    uint8_t maxDisks = 1;
    std::string firmware = "1.02.7";
    /** Bit 2 of capability byte 7: the MCU takes LED requests. */
    bool ledRequests = true;
    std::array<uint8_t, 3> ledCommandVersion = {2, 0, 0};
    /** Flag byte (colour type bits 0-3, usage bits 4-5, blink bit 6) and LED id. */
    std::vector<std::array<uint8_t, 2>> systemLeds = {{0x51, 0x80}, {0x51, 0x81}};
    /** Colour type, LED id, 8 bytes the host keeps: twelve RGB LEDs with ids 0 to 11. */
    std::vector<std::array<uint8_t, 10>> userLeds = defaultUserLeds();
    /** Groups present at start; they take the ids 0, 1, ... in order. */
    std::vector<LedGroupConfig> groups;

    static std::vector<std::array<uint8_t, 10>> defaultUserLeds();
};

class LedMcu {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr size_t kMaxGroups = 16;
    static constexpr size_t kMaxColours = 8;

    explicit LedMcu(const LedMcuConfig& config);

    /** One packet; the answer packet when the request has one. */
    std::optional<Bytes> handle(const Bytes& packet);

    const LedMcuConfig& config() const { return config_; }
    /** Group id -> LED ids. */
    std::map<uint8_t, Bytes> groups() const;
    /** What a GET of the group's RGB configuration answers; empty for an unknown group. */
    Bytes rgb(uint8_t group) const;
    std::array<uint8_t, 2> brightness(uint8_t group) const;
    /** Intensity and blink of a system LED. */
    std::array<uint8_t, 2> mono(uint8_t led) const;
    bool suspended() const { return suspended_; }

private:
    struct Group {
        Bytes leds;
        Bytes rgb;
        std::array<uint8_t, 2> brightness = {1, 255};
    };

    std::optional<Bytes> deviceInformation(uint8_t kind, const Bytes& args) const;
    std::optional<Bytes> ledManagement(uint8_t kind, const Bytes& args);
    std::optional<Bytes> ledGet(const Bytes& args) const;
    std::optional<Bytes> createGroup(const Bytes& args);
    void ledSet(const Bytes& args);
    bool isSystemLed(uint8_t led) const;
    bool isFreeUserLed(uint8_t led) const;

    LedMcuConfig config_;
    std::map<uint8_t, Group> groups_;
    std::map<uint8_t, std::array<uint8_t, 2>> mono_;
    bool suspended_ = false;
};

} // namespace platform::sim
