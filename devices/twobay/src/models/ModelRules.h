#pragma once
// What the four two-bay models share of their device logic: the full re-read of the cache, with
// the two points where they differ (whether the device is asked for its link type and its power
// mode; a link not known yet is then USB), and the parts of their feature tests they have in common.

#include "devices/twobay/models/ModelAdapterPrivate.h"

namespace Kelvor {

/** Reads RAID mode, link, array, bays, acknowledge stage, power mode and alias, then the optional
 *  data again. False, with nothing changed, while the controller is unknown or the device still
 *  initialises. Raises `*changed` (when given) for every value that differs; never clears it. */
bool resetModelCache(Abstract2BayAdapterPrivate& device, bool* changed, const ModelCacheRules& rules);

/** RAID 0, RAID 1 or JBOD. */
inline bool isTwoBayLayout(uint8_t mode)
{
    return mode == RAID0 || mode == RAID1 || mode == JBOD;
}

/** The suspend test once power and layout allow it: not with the array offline, unread or in
 *  conflict; otherwise when the device's RAID byte is a layout. */
inline bool suspendableArray(const Abstract2BayAdapterPrivate& device, uint8_t packageVDState)
{
    if (packageVDState == TwoBayStates::ArrayOffline || packageVDState == kTwoBayNoValue ||
        packageVDState == TwoBayStates::ArrayConflicted)
        return false;
    return isTwoBayLayout(device.claimRAID());
}

} // namespace Kelvor
