/*
 * Picks the bundle name and version of the kext that fits an architecture.
 */
#include "updates/ControllerDriver.h"

namespace Kelvor::ControllerDriver {

BundledKext bundledKextFor(int architecture)
{
    if (architecture == 1)
        return {"MultyKelvorQlumi.kext", "1.3.23"};
    return {"KelvorQlumi.kext", "1.3.21"};
}

} // namespace Kelvor::ControllerDriver
