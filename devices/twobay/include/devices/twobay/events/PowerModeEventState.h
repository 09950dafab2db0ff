#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

class PowerModeEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return powerMode != kEventStateNoValue; }

    uint8_t powerMode = kEventStateNoValue;
};

} // namespace Kelvor
