#include "devices/hid/models/HIDLegendModelAdapterPrivate.h"

namespace Kelvor {

namespace {

constexpr uint8_t kLowPower = 1;
constexpr uint8_t kArrayOffline = 3;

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
    return baseRAIDMode == BaseRAID_JBOD && !deviceSerial.empty();
}

bool HIDLegendModelAdapterPrivate::testUnitSerialNumberRequest() const
{
    return powerModeState != kLowPower && !(baseRAIDMode == BaseRAID_0 && raidStateInfo == kArrayOffline);
}

bool HIDLegendModelAdapterPrivate::testSuspendRequest() const
{
    if (powerModeState == kLowPower)
        return false;
    if (baseRAIDMode == BaseRAID_JBOD)
        return true;
    const bool arrayKnown =
        raidStateInfo != kArrayOffline && raidStateInfo != kUndefinedRAIDMode && raidStateInfo != kUndefinedState;
    return arrayKnown && (baseRAIDMode == BaseRAID_0 || baseRAIDMode == BaseRAID_1);
}

bool HIDLegendModelAdapterPrivate::resetCacheData(bool* changed)
{
    if (!isMCUConfigurationValid())
        return false;
    const uint8_t state = claimRaidStateInfo();
    if (state == kUndefinedRAIDMode || state == kUndefinedState)
        return false;
    if (interfaceType == kUndefinedState)
        note(interfaceType, claimInterfaceType(), changed);
    const uint8_t mode = claimRAID();
    note(baseRAIDMode, isBaseRAIDMode(mode) ? mode : kUndefinedRAIDMode, changed);
    note(raidStateInfo, state, changed);
    note(hddStates, claimHDDStates(deviceInfo), changed);
    note(acknowledgeState, claimRaidButtonAcknowledgeStateInfo(), changed);
    note(powerModeState, claimPowerModeState(), changed);
    note(alias, claimAlias(), changed);
    connectedHDDInfo.clear();
    tempStates.clear();
    fanStates.clear();
    actualizeOptionalData(changed);
    if (acknowledgeRAID.first == kUndefinedRAIDMode && acknowledgeRAID.second == kUndefinedRAIDMode) {
        acknowledgeRAID = {baseRAIDMode, baseRAIDMode};
        raidButtonAcknowledgeInitiator = InitiatorNone;
    }
    return true;
}

} // namespace Kelvor
