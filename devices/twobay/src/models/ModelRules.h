#pragma once
// What the four two-bay models share of their device logic: the full re-read of the cache, with
// the two points where they differ (whether the device is asked for its link type and its power
// mode), and the parts of their feature tests they have in common.

#include "devices/twobay/Abstract2BayAdapterPrivate.h"

namespace Kelvor {

struct ModelCacheRules {
    /** Ask for the link type; otherwise a link not known yet is taken to be USB. */
    bool askInterfaceType = true;
    /** Ask for the power mode; otherwise the enclosure is never in low power. */
    bool askPowerMode = true;
};

/** Reads RAID mode, link, array, bays, acknowledge stage, power mode and alias, then the optional
 *  data again. False, with nothing changed, while the controller is unknown or the device still
 *  initialises. Raises `*changed` (when given) for every value that differs; never clears it. */
bool resetModelCache(Abstract2BayAdapterPrivate& device, bool* changed, const ModelCacheRules& rules);

/** RAID 0, RAID 1 or JBOD. */
inline bool isTwoBayLayout(uint8_t mode)
{
    return mode == BaseRAID_0 || mode == BaseRAID_1 || mode == BaseRAID_JBOD;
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
