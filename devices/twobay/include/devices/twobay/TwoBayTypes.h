#pragma once
// The values a two-bay enclosure reports and accepts, as the device logic caches and hands them
// out. Every one-byte state uses 15 for "not read"; records that failed to read are all zeros.

#include "devices/core/FamilyValueTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Kelvor {

using ReportBytes = std::vector<uint8_t>;

/** The marker of a one-byte state that was not read (or read a value outside its set). */
constexpr uint8_t kTwoBayNoValue = kNoModeValue;

/** Per bay: 0 online, 1 offline, 2 no disk, 5 online and encrypted (locked). */
using HDDState = uint8_t;
/** Per sensor: 0 optimal, 1 warning, 2 critical. A byte of its own type, so that a map of
 *  sensors and a map of fans are told apart where both are taken. */
enum TempState : uint8_t {};
/** Per fan: 0 optimal, 1 failed, 2 absent. */
enum FanState : uint8_t {};

using HDDStateMap = std::map<uint8_t, HDDState>;
using TempStateMap = std::map<uint8_t, TempState>;
using FanStateMap = std::map<uint8_t, FanState>;

namespace TwoBayStates {
constexpr uint8_t DiskOnline = 0;
constexpr uint8_t DiskOffline = 1;
constexpr uint8_t DiskAbsent = 2;
constexpr uint8_t DiskEncrypted = 5;

constexpr uint8_t ArrayFunctional = 0;
constexpr uint8_t ArrayRebuilding = 1;
constexpr uint8_t ArrayDegraded = 2;
constexpr uint8_t ArrayOffline = 3;
constexpr uint8_t ArrayConflicted = 0x7F;

constexpr uint8_t AcknowledgeNone = 0;
constexpr uint8_t AcknowledgeRequested = 1;
constexpr uint8_t Acknowledged = 2;
constexpr uint8_t AcknowledgeCancelled = 3;
constexpr uint8_t AcknowledgeTimedOut = 4;

constexpr uint8_t PowerNormal = 0;
constexpr uint8_t PowerLow = 1;

constexpr uint8_t InterfaceThunderbolt = 1;
constexpr uint8_t InterfaceUSB = 2;
} // namespace TwoBayStates

/** The enclosure controller's version, five bytes as sent. Hardware type 11 supports encryption. */
struct MCUVersion {
    uint8_t hardwareType = 0;
    uint8_t byte1 = 0;
    uint8_t major = 0;
    uint8_t minor = 0;
    uint8_t revision = 0;

    static constexpr std::size_t Size = 5;
    static MCUVersion fromBytes(const ReportBytes& bytes);
    std::array<uint8_t, Size> bytes() const { return {hardwareType, byte1, major, minor, revision}; }
    bool isBlank() const;
    bool operator==(const MCUVersion& other) const { return bytes() == other.bytes(); }
};

/** What the enclosure has, seven bytes as sent. */
struct TwoBayCapabilities {
    uint8_t maxHDD = 0;
    uint8_t maxFan = 0;
    uint8_t maxTemperatureSensor = 0;
    uint8_t psuCount = 0;
    uint8_t buzzer = 0;
    uint8_t identify = 0;
    /** Bit 0 intrusion, 1 user request, 2 LED request, 3 extended storage, 4 upstream port
     *  information, 5 power pass-through. */
    uint8_t flags = 0;

    static constexpr std::size_t Size = 7;
    static constexpr uint8_t FlagIntrusion = 0x01;
    static constexpr uint8_t FlagUserRequest = 0x02;
    static constexpr uint8_t FlagLEDRequest = 0x04;
    static constexpr uint8_t FlagExtendedStorage = 0x08;
    static constexpr uint8_t FlagUpstreamPortInfo = 0x10;
    static constexpr uint8_t FlagPowerPassthrough = 0x20;

    static TwoBayCapabilities fromBytes(const ReportBytes& bytes);
    std::array<uint8_t, Size> bytes() const
    {
        return {maxHDD, maxFan, maxTemperatureSensor, psuCount, buzzer, identify, flags};
    }
    bool isBlank() const;
    bool operator==(const TwoBayCapabilities& other) const { return bytes() == other.bytes(); }
};

/** The API version and the LED command version: three bytes as sent. */
struct VersionTriple {
    std::array<uint8_t, 3> bytes{};

    static VersionTriple fromBytes(const ReportBytes& bytes);
};

/** Byte 0 the number of LED groups; bytes 1 to 6 the type of groups 1 to 6 in their low four
 *  bits (types 1 and 2 are mono groups). */
struct LEDCapabilities {
    std::array<uint8_t, 7> bytes{};

    static LEDCapabilities fromBytes(const ReportBytes& bytes);
    uint8_t groupCount() const { return bytes[0]; }
    /** The type of group 1 to 6; 0 for any other group number. */
    uint8_t groupType(uint8_t group) const;
};

/** The port byte split into its low and high four bits. */
struct PortConnectionInfo {
    uint8_t low = 0;
    uint8_t high = 0;
};

struct LEDGroupMonoConfigurationType {
    uint8_t group = 0;
    uint8_t value = 0;
};

/** An RGB group's configuration: the group number, seven sequence bytes (sequence type, global
 *  brightness, colour quantity, high delay, low delay, ramp up, ramp down) and eight colours of
 *  red, green, blue and intensity. */
struct LEDGroupRGBConfigurationType {
    static constexpr std::size_t Size = 40;
    std::array<uint8_t, Size> bytes{};

    uint8_t group() const { return bytes[0]; }
    uint8_t sequenceType() const { return bytes[1]; }
    uint8_t colorQuantity() const { return bytes[3]; }
};

} // namespace Kelvor
