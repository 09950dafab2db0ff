#pragma once
// Value types of the HID enclosure family that reach beyond the adapter object: what the
// enclosure reports about itself, its array and its slots, and the feature tests a model answers.

#include "devices/core/FamilyValueTypes.h"

#include <cstdint>

namespace Kelvor {

/** The enclosure's own description, 10 bytes in the order of its device information answer. */
struct DeviceInfoTypeASM {
    uint8_t hardwareType = 0; // 11: encryption supported
    uint8_t byte1 = 0;
    uint8_t hddCount = 0;
    uint8_t fanCount = 0;
    uint8_t temperatureSensorCount = 0;
    uint8_t byte5 = 0;
    uint8_t interfaceType = 0;
    uint8_t capabilities = 0; // bit 7 always clear
    uint8_t byte8 = 0;
    uint8_t portCount = 0;
};

/** How the enclosure hands out its events. */
enum class EventBehavior : uint8_t {
    NoEventPacketOnPacketRequest = 0,    // kept until asked for
    EventRetrievedWithPacketRequest = 1, // sent unasked; only while a RAID change is set up
};

/** 0 present, 1 and 2 missing, 3 present but locked, 127 not known. */
using HardDiskStateInfo = uint8_t;
/** 0 to 2; 127 not known. */
using TemperatureStateInfo = uint8_t;
using FanStateInfo = uint8_t;

/** Steps of a RAID change carried out on the family's event worker. */
enum class RaidSetupStatus : uint8_t { Requested = 1, InProgress = 2, Executed = 3, Aborted = 4, Idle = 5 };

/** The LED command generation an answer was read with; NoLEDApi after a failed request. */
enum class LEDApiVersion : uint8_t { None = 0, V1xx = 1, V2 = 2, NoLEDApi = 255 };

/** Who started the RAID change that is known last. */
enum RaidButtonAcknowledgeInitiator : uint8_t { InitiatorTWL = 0, InitiatorPellum = 1, InitiatorNone = 255 };

/** The modes an enclosure applies as its array's layout; other mode bytes are direct commands. */
inline bool isBaseRAIDMode(uint8_t mode)
{
    return mode == RAID0 || mode == RAID1 || mode == JBOD;
}

/** A RAID-mode announcement on the message queue: these two bytes, then the mode. */
constexpr uint8_t kIPCInfoMessage = 0xEE;
constexpr uint8_t kIPCRaidModeAnnouncement = 0x03;

/** The undefined markers of the cache. */
constexpr uint8_t kUndefinedState = 127;
constexpr uint8_t kUndefinedRAIDMode = 15;

} // namespace Kelvor
