#pragma once
// The RAID modes and feature tests that the HID enclosure and two-bay families share: both speak
// of a one-byte layout with 15 for "no value", the same raw mode byte and the same five feature
// tests, so the device layer has one definition of each.

#include <cstdint>

namespace Kelvor {

/** The mode that was not read (or read a value outside its set). */
constexpr uint8_t kNoModeValue = 15;

/** The array layouts: 0 RAID 0, 1 RAID 1, 3 JBOD; 2 is no layout (two-bay only) and never a target. */
enum BaseRAIDMode : uint8_t {
    RAID0 = 0,
    RAID1 = 1,
    BaseRAID_None = 2,
    JBOD = 3,
    Undefined = kNoModeValue,
};

/** The RAID byte as a device reports and accepts it: the layouts and device codes (an HID
 *  enclosure takes further bytes as direct mode commands). */
enum ExtendedRAIDMode : uint8_t {
    ExtendedRAID_0 = 0,
    ExtendedRAID_1 = 1,
    ExtendedRAID_None = 2,
    ExtendedRAID_JBOD = 3,
    ExtendedRAID_NoValue = kNoModeValue,
    /** Withdraws a RAID change that waits for the RAID button. */
    ExtendedRAID_Cancel = 0xA6,
    /** Brings back the layout in force before a change. */
    ExtendedRAID_Restore = 0xB0,
    /** The device is still initialising its array. */
    ExtendedRAID_Initialising = 0xE5,
};

/** The feature tests of a device, by the number the bridge side passes. The two families name
 *  them apart: the two-bay family by its request, the HID enclosure family by its feature. */
enum Features : uint8_t {
    OnBoardHDDRequest = 0,
    AssociatedHDDRequest = 1,
    UnitSerialNumberRequest = 2,
    SuspendRequest = 3,
    RAIDRequest = 4,
    OnBoardHDD = OnBoardHDDRequest,
    AssociatedHDD = AssociatedHDDRequest,
    UnitSerialNumber = UnitSerialNumberRequest,
    Suspend = SuspendRequest,
    RAIDModification = RAIDRequest,
};

} // namespace Kelvor
