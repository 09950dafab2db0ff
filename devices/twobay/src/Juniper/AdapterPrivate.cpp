#include "devices/twobay/Juniper/AdapterPrivate.h"

#include "../models/ModelRules.h"

namespace Kelvor {
namespace Juniper {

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

// A locked disk answers nothing of itself: no disk request goes to the enclosure while one is in.
bool AdapterPrivate::testOnBoardHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) { return calcEncryptedHDDStates(cache.hddStates).empty(); });
}

bool AdapterPrivate::testAssociatedHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) {
        return cache.raidMode == BaseRAID_JBOD && !cache.unitSerialNumber.empty() &&
               calcEncryptedHDDStates(cache.hddStates).empty();
    });
}

bool AdapterPrivate::testUnitSerialNumberRequest() const
{
    return true;
}

bool AdapterPrivate::testSuspendRequest() const
{
    return false;
}

bool AdapterPrivate::resetCacheData(bool* changed)
{
    return resetModelCache(*this, changed, ModelCacheRules{false, false});
}

} // namespace Juniper
} // namespace Kelvor
