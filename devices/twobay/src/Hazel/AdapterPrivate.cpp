#include "devices/twobay/Hazel/AdapterPrivate.h"

#include "../models/ModelRules.h"

namespace Kelvor {
namespace Hazel {

AdapterPrivate::AdapterPrivate(const std::wstring& path, bool readInputReports)
    : Abstract2BayAdapterPrivate(path, readInputReports)
{
}

AdapterPrivate::~AdapterPrivate()
{
    safeRelease();
}

uint8_t AdapterPrivate::claimInterfaceType() const
{
    return TwoBayStates::InterfaceUSB;
}

uint8_t AdapterPrivate::claimPowerModeState() const
{
    return TwoBayStates::PowerNormal;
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

bool AdapterPrivate::resetCacheData(bool* changed)
{
    return resetModelCache(*this, changed, ModelCacheRules{false, false});
}

} // namespace Hazel
} // namespace Kelvor
