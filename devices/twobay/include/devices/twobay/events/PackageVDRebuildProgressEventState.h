#pragma once

#include "devices/twobay/events/PackageVDEventState.h"

namespace Kelvor {

/** The array and how far its rebuild has come (0 to 100). */
class PackageVDRebuildProgressEventState : public PackageVDEventState {
public:
    uint8_t rebuildPercentage = 0;
};

} // namespace Kelvor
