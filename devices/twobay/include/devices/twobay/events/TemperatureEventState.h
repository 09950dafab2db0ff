#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The temperature sensors' states; a device without sensors gives an empty, valid map. */
class TemperatureEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return holdsNoMarker(temperatureStates); }

    EventStateMap temperatureStates;
};

} // namespace Kelvor
