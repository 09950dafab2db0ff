/*
 * Decides from cached values which requests this model may be sent: RAID0 and RAID1 open the
 * on-board request, JBOD the associated one.
 */
#include "devices/twobay/Hazel/AdapterPrivate.h"

namespace Kelvor {
namespace Hazel {

AdapterPrivate::AdapterPrivate(const std::wstring& path, bool readInputReports)
    : ModelAdapterPrivate(path, readInputReports, ModelCacheRules{false, false})
{
}

bool AdapterPrivate::testOnBoardHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) { return cache.raidMode == RAID0 || cache.raidMode == RAID1; });
}

bool AdapterPrivate::testAssociatedHDDRequest() const
{
    return readCache(
        [](const TwoBayCache& cache) { return cache.raidMode == JBOD && !cache.unitSerialNumber.empty(); });
}

bool AdapterPrivate::testUnitSerialNumberRequest() const
{
    // Both parts must hold: byte1 2 with revision 4 passes, revision 3 does not, and a version of
    // zeros fails.
    return readCache(
        [](const TwoBayCache& cache) { return cache.mcuVersion.byte1 >= 2 && cache.mcuVersion.revision > 3; });
}

bool AdapterPrivate::testSuspendRequest() const
{
    return false;
}

} // namespace Hazel
} // namespace Kelvor
