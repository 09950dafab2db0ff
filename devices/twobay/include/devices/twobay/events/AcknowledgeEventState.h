#pragma once

#include "devices/twobay/events/AbstractEventState.h"

namespace Kelvor {

/** The stage of a RAID change that waits for the device's RAID button, with the change. */
class AcknowledgeEventState : public AbstractEventState {
public:
    bool isStateValid() const override
    {
        const bool target = acknowledgeRAIDTo == 0 || acknowledgeRAIDTo == 1 || acknowledgeRAIDTo == 3;
        return acknowledgeState != kEventStateNoValue && acknowledgeRAIDFrom != kEventStateNoValue && target &&
               driveQuantityFrom != 0 && driveQuantityTo != 0 && packageVDState != kEventStateNoValue &&
               hardwareType != kEventStateNoHardwareType;
    }

    uint8_t acknowledgeState = kEventStateNoValue;
    uint8_t acknowledgeRAIDFrom = kEventStateNoValue;
    uint8_t acknowledgeRAIDTo = kEventStateNoValue;
    bool requestInstantiated = false;
    uint64_t driveQuantityFrom = 0;
    uint64_t driveQuantityTo = 0;
    uint8_t packageVDState = kEventStateNoValue;
    uint8_t hardwareType = kEventStateNoHardwareType;
    /** 0 this program set the change up, 1 the peer tool announced it, 255 none (HID family). */
    uint8_t raidButtonAcknowledgeInitiator = 255;
};

} // namespace Kelvor
