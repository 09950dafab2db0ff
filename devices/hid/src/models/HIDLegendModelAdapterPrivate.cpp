/*
 * Decides which requests suit the enclosure's present state and re-reads its cached values. The
 * four tests look only at members, so they answer from the last stored state. resetCacheData
 * collects fresh values, stores them together, refreshes the optional data and then fills in a
 * missing RAID acknowledgement.
 */
#include "devices/hid/models/HIDLegendModelAdapterPrivate.h"

#include <string>

namespace Kelvor {

namespace {

constexpr uint8_t kLowPower = 1;
constexpr uint8_t kArrayOffline = 3;

// Sets `changed` but never clears it, so one flag can span many calls; with a null flag the value
// is still stored.
template <typename T> void note(T& member, const T& value, bool* changed)
{
    if (changed && member != value)
        *changed = true;
    member = value;
}

} // namespace

bool HIDLegendModelAdapterPrivate::testOnBoardHDDRequest() const
{
    return powerModeState != kLowPower;
}

bool HIDLegendModelAdapterPrivate::testAssociatedHDDRequest() const
{
    return baseRAIDMode == JBOD && !deviceSerial.empty();
}

bool HIDLegendModelAdapterPrivate::testUnitSerialNumberRequest() const
{
    // Outside low power, RAID0 in state 3 is refused while RAID1 in that state is still asked.
    return powerModeState != kLowPower && !(baseRAIDMode == RAID0 && raidStateInfo == kArrayOffline);
}

bool HIDLegendModelAdapterPrivate::testSuspendRequest() const
{
    if (powerModeState == kLowPower)
        return false;
    if (baseRAIDMode == JBOD)
        return true;
    const bool arrayKnown =
        raidStateInfo != kArrayOffline && raidStateInfo != kUndefinedRAIDMode && raidStateInfo != kUndefinedState;
    return arrayKnown && (baseRAIDMode == RAID0 || baseRAIDMode == RAID1);
}

bool HIDLegendModelAdapterPrivate::resetCacheData(bool* changed)
{
    if (!isMCUConfigurationValid())
        return false;
    // Read first as a probe: an undefined answer ends the refresh before this method stores
    // anything.
    const uint8_t state = claimRaidStateInfo();
    if (state == kUndefinedRAIDMode || state == kUndefinedState)
        return false;
    // Everything is asked for first and stored in one step: readers see the old cache or the new.
    const uint8_t interface = interfaceType == kUndefinedState ? claimInterfaceType() : interfaceType;
    const uint8_t mode = claimRAID();
    // A mode outside the base set is stored as undefined, which makes testSuspendRequest answer
    // false.
    const uint8_t base = isBaseRAIDMode(mode) ? mode : kUndefinedRAIDMode;
    HDDStates slots = claimHDDStates(deviceInfo);
    const uint8_t acknowledge = claimRaidButtonAcknowledgeStateInfo();
    const uint8_t power = claimPowerModeState();
    const std::string name = claimAlias();
    store([&] {
        note(interfaceType, interface, changed);
        note(baseRAIDMode, base, changed);
        note(raidStateInfo, state, changed);
        note(hddStates, slots, changed);
        note(acknowledgeState, acknowledge, changed);
        note(powerModeState, power, changed);
        note(alias, name, changed);
    });
    refreshOptionalData(changed, true);
    // The current layout fills the pair only when both halves are undefined, so RAID1 gives
    // {RAID1, RAID1}; a recorded change is left alone.
    store([this] {
        if (acknowledgeRAID.currentMode == kUndefinedRAIDMode && acknowledgeRAID.targetMode == kUndefinedRAIDMode) {
            acknowledgeRAID = {baseRAIDMode, baseRAIDMode};
            raidButtonAcknowledgeInitiator = InitiatorNone;
        }
    });
    return true;
}

} // namespace Kelvor
