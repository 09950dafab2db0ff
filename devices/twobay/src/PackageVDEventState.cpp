/*
 * Two photographs are the same when all the compared fields agree; a change of the encrypted flag
 * alone already makes them differ.
 */
#include "devices/twobay/events/PackageVDEventState.h"

namespace Kelvor {

bool isSamePackageVDState(const PackageVDEventState& first, const PackageVDEventState& second)
{
    return first.acknowledgeState == second.acknowledgeState && first.packageVDState == second.packageVDState &&
           first.baseRAID == second.baseRAID && first.connectedHDDStates == second.connectedHDDStates &&
           first.hardwareType == second.hardwareType && first.encrypted == second.encrypted;
}

} // namespace Kelvor
