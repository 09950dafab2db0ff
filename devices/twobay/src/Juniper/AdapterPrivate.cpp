#include "devices/twobay/Juniper/AdapterPrivate.h"

namespace Kelvor {
namespace Juniper {

AdapterPrivate::AdapterPrivate(const std::wstring& path, bool readInputReports)
    : ModelAdapterPrivate(path, readInputReports, ModelCacheRules{false, false})
{
}

// A locked disk answers nothing of itself: no disk request goes to the enclosure while one is in.
bool AdapterPrivate::testOnBoardHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) { return calcEncryptedHDDStates(cache.hddStates).empty(); });
}

bool AdapterPrivate::testAssociatedHDDRequest() const
{
    return readCache([](const TwoBayCache& cache) {
        return cache.raidMode == JBOD && !cache.unitSerialNumber.empty() &&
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

} // namespace Juniper
} // namespace Kelvor
