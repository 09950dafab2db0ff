// Whether what the cache holds is complete enough, and which requests a model supports.
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

namespace Kelvor {

namespace {
// Binary 0011 1110. Bits 0, 6 and 7 do not count, so a capabilities byte of 0x01 is treated as
// having none.
constexpr uint8_t kCapabilityBits = 0x3E; // bits 1 to 5
constexpr uint8_t kLowPower = 1;
} // namespace

bool AbstractHIDLegendAdapterPrivate::isMCUConfigurationValid() const
{
    return (deviceInfo.capabilities & kCapabilityBits) != 0 && !fwVersion.empty();
}

// In low power or during a RAID set-up the cache passes unchecked, whatever it holds. Otherwise
// the drives are checked first, then the single values, and only the first problem found is
// logged.
bool AbstractHIDLegendAdapterPrivate::isMinConfigurationValid() const
{
    if (powerModeState == kLowPower || isRAIDSetupInProgress())
        return true;
    // With a drive count of 0 the contents of hddStates are not looked at.
    if (deviceInfo.hddCount != 0) {
        if (hddStates.size() != deviceInfo.hddCount) {
            Logging::error() << "isMinConfigurationValid: HDD count is invalid: " << hddStates.size();
            return false;
        }
        for (const auto& slot : hddStates) {
            if (slot.second == kUndefinedState) {
                Logging::error() << "isMinConfigurationValid: one of HDD states is undefined, HDD idx: "
                                 << unsigned(slot.first);
                return false;
            }
        }
    }
    const char* missing = nullptr;
    // The chain stops at the first undefined value, so one call reports one missing item even if
    // several are undefined.
    if (raidStateInfo == kUndefinedState)
        missing = "isMinConfigurationValid: RAID State is undefined";
    else if (acknowledgeState == kUndefinedState)
        missing = "isMinConfigurationValid: RAID Button Acknowledge State is undefined";
    else if (powerModeState == kUndefinedState)
        missing = "isMinConfigurationValid: Power Mode State is undefined";
    else if (baseRAIDMode == kUndefinedRAIDMode)
        missing = "isMinConfigurationValid: RAID Type is undefined";
    else if (interfaceType == kUndefinedState)
        missing = "isMinConfigurationValid: Interface Type is undefined";
    if (missing)
        Logging::error() << missing;
    return missing == nullptr;
}

// Valid only while invalidateRequired answers false for the drive records, the temperature states
// and the fan states. A running set-up skips all three checks.
bool AbstractHIDLegendAdapterPrivate::isOptionalConfigurationValid() const
{
    if (isRAIDSetupInProgress())
        return true;
    return !invalidateRequired(deviceInfo, connectedHDDInfo) &&
           !invalidateRequired(deviceInfo.temperatureSensorCount, tempStates) &&
           !invalidateRequired(deviceInfo.fanCount, fanStates);
}

AbstractHIDLegendAdapterPrivate::MCUCapabilities AbstractHIDLegendAdapterPrivate::getMCUCapabilities() const
{
    const uint8_t flags = deviceInfo.capabilities;
    // The order of the values must match the fields of MCUCapabilities: bits 1 to 5, lowest first.
    // Flags of 0x12 set the first and the fourth.
    return {(flags & 0x02) != 0, (flags & 0x04) != 0, (flags & 0x08) != 0, (flags & 0x10) != 0, (flags & 0x20) != 0};
}

// Each feature has its own test method, which holds the answer. An enumerator without a case ends
// at the final false and so counts as unsupported.
bool AbstractHIDLegendAdapterPrivate::test(Features feature) const
{
    switch (feature) {
    case OnBoardHDD:
        return testOnBoardHDDRequest();
    case AssociatedHDD:
        return testAssociatedHDDRequest();
    case UnitSerialNumber:
        return testUnitSerialNumberRequest();
    case Suspend:
        return testSuspendRequest();
    case RAIDModification:
        return testRAIDModificationRequest();
    }
    return false;
}

bool AbstractHIDLegendAdapterPrivate::testOnBoardHDDRequest() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::testAssociatedHDDRequest() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::testUnitSerialNumberRequest() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::testSuspendRequest() const
{
    return false;
}

// The only one of the five feature tests here that answers true; testModification starts with it.
bool AbstractHIDLegendAdapterPrivate::testRAIDModificationRequest() const
{
    return true;
}

// Tells whether a change to the given mode may be offered now. It sends no packet itself and
// combines the cached state with the records handed in; the first condition that fails decides.
bool AbstractHIDLegendAdapterPrivate::testModification(BaseRAIDMode mode, const DeviceInfoTypeASM& info,
                                                       const HDDInfoMap& records) const
{
    if (!testRAIDModificationRequest() || powerModeState == kLowPower)
        return false;
    // isEncrypted is asked only when encryption is supported.
    if (isEncryptionSupported() && isEncrypted())
        return false;
    if (mode != RAID0 && mode != RAID1 && mode != JBOD)
        return false;
    if (records.empty())
        return false;
    // RAID0 and RAID1 need a record for each drive the enclosure reports, JBOD needs just one.
    // With a count of 2 and one record, RAID1 is refused and JBOD goes on.
    if (mode != JBOD && records.size() != info.hddCount)
        return false;
    // This looks at the mode in force, not at the requested one: a change must also start from a
    // base mode.
    return isBaseRAIDMode(baseRAIDMode);
}

} // namespace Kelvor
