#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The disk state of every bay (a bay without a disk has the no-disk state). */
class HDDEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return !hddStates.empty() && holdsNoMarker(hddStates); }

    EventStateMap hddStates;
};

} // namespace Kelvor
