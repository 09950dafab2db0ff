#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The array: its state, layout, present disks and encryption. */
class PackageVDEventState : public AbstractEventState {
public:
    bool isStateValid() const override
    {
        return acknowledgeState != kEventStateNoValue && packageVDState != kEventStateNoValue &&
               baseRAID != kEventStateNoValue && hardwareType != kEventStateNoHardwareType;
    }

    uint8_t acknowledgeState = kEventStateNoValue;
    uint8_t packageVDState = kEventStateNoValue;
    uint8_t baseRAID = kEventStateNoValue;
    EventStateMap connectedHDDStates;
    uint8_t hardwareType = kEventStateNoHardwareType;
    bool encrypted = false;
};

/** The two agree in everything but their time stamps. */
bool isSamePackageVDState(const PackageVDEventState& first, const PackageVDEventState& second);

} // namespace Kelvor
