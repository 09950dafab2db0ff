#pragma once

#include "devices/twobay/HDDInfo.h"
#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The disk information of the present bays, as the disks see it. */
class ForceUpdatePDEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return true; }

    HDDInfoMap hddInfo;
};

} // namespace Kelvor
