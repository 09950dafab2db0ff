#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The power mode beside the array state: low power pauses a rebuild. */
class RebuildProcessAffectedByPowerModeEventState : public AbstractEventState {
public:
    bool isStateValid() const override
    {
        return powerMode != kEventStateNoValue && packageVDState != kEventStateNoValue;
    }

    uint8_t powerMode = kEventStateNoValue;
    uint8_t packageVDState = kEventStateNoValue;
};

} // namespace Kelvor
