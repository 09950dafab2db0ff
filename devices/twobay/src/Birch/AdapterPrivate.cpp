/*
 * Decides, mostly from cached state, which disk, serial number and suspend requests may be made at
 * present.
 */
#include "devices/twobay/Birch/AdapterPrivate.h"

#include "../models/ModelRules.h"

namespace Kelvor {
namespace Birch {

AdapterPrivate::AdapterPrivate(const std::wstring& path, bool readInputReports)
    : ModelAdapterPrivate(path, readInputReports, ModelCacheRules{false, true})
{
}

bool AdapterPrivate::testOnBoardHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) { return cache.powerModeState != TwoBayStates::PowerLow; });
}

bool AdapterPrivate::testAssociatedHDDRequest() const
{
    // The serial number must already be in the cache, so this stays false until it has been stored
    // there.
    return readCache(
        [](const TwoBayCache& cache) { return cache.raidMode == JBOD && !cache.unitSerialNumber.empty(); });
}

bool AdapterPrivate::testUnitSerialNumberRequest() const
{
    return readCache([](const TwoBayCache& cache) {
        // Revisions from 10 on need only a power mode other than low. Up to 9, an offline RAID0
        // array is refused as well.
        return cache.powerModeState != TwoBayStates::PowerLow &&
               (cache.mcuVersion.revision > 9 || cache.raidMode != RAID0 ||
                cache.packageVDState != TwoBayStates::ArrayOffline);
    });
}

bool AdapterPrivate::testSuspendRequest() const
{
    const TwoBayCache cache = cacheCopy();
    if (cache.powerModeState == TwoBayStates::PowerLow)
        return false;
    // A JBOD enclosure suspends whatever its array state, when its RAID byte says a layout.
    if (cache.raidMode == JBOD)
        return isTwoBayLayout(claimRAID());
    return suspendableArray(*this, cache.packageVDState);
}

} // namespace Birch
} // namespace Kelvor
