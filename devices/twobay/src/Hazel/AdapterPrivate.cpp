#include "devices/twobay/Hazel/AdapterPrivate.h"

namespace Kelvor {
namespace Hazel {

AdapterPrivate::AdapterPrivate(const std::wstring& path, bool readInputReports)
    : ModelAdapterPrivate(path, readInputReports, ModelCacheRules{false, false})
{
}

bool AdapterPrivate::testOnBoardHDDRequest() const
{
    return readCache(
        [](const TwoBayCache& cache) { return cache.raidMode == BaseRAID_0 || cache.raidMode == BaseRAID_1; });
}

bool AdapterPrivate::testAssociatedHDDRequest() const
{
    return readCache(
        [](const TwoBayCache& cache) { return cache.raidMode == BaseRAID_JBOD && !cache.unitSerialNumber.empty(); });
}

bool AdapterPrivate::testUnitSerialNumberRequest() const
{
    return readCache(
        [](const TwoBayCache& cache) { return cache.mcuVersion.byte1 >= 2 && cache.mcuVersion.revision > 3; });
}

bool AdapterPrivate::testSuspendRequest() const
{
    return false;
}

} // namespace Hazel
} // namespace Kelvor
