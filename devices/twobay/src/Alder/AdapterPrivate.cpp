/*
 * Answers from cached state whether the on-board disk and suspend requests may be made, and
 * refuses the associated disk and unit serial number requests outright.
 */
#include "devices/twobay/Alder/AdapterPrivate.h"

#include "../models/ModelRules.h"

namespace Kelvor {
namespace Alder {

AdapterPrivate::AdapterPrivate(const std::wstring& path, bool readInputReports)
    : ModelAdapterPrivate(path, readInputReports, ModelCacheRules{true, true})
{
}

bool AdapterPrivate::testOnBoardHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) {
        return cache.powerModeState != TwoBayStates::PowerLow && cache.packageVDState != TwoBayStates::ArrayOffline &&
               (cache.raidMode == RAID0 || cache.raidMode == RAID1);
    });
}

bool AdapterPrivate::testAssociatedHDDRequest() const
{
    return false;
}

bool AdapterPrivate::testUnitSerialNumberRequest() const
{
    return false;
}

bool AdapterPrivate::testSuspendRequest() const
{
    // One copy serves all the tests, so they judge the same moment. Low power and JBOD are refused
    // before the array state is looked at.
    const TwoBayCache cache = cacheCopy();
    if (cache.powerModeState == TwoBayStates::PowerLow || cache.raidMode == JBOD)
        return false;
    return suspendableArray(*this, cache.packageVDState);
}

} // namespace Alder
} // namespace Kelvor
