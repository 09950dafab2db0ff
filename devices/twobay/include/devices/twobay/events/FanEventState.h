#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The fans' states; a device without fans gives an empty, valid map. */
class FanEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return holdsNoMarker(fanStates); }

    EventStateMap fanStates;
};

} // namespace Kelvor
