#pragma once

#include "devices/twobay/events/AbstractEventState.h"

#include <utility>
#include <vector>

namespace Kelvor {

/** Which of the adapter's feature requests it supports, its link and its encryption. */
class AdapterFeatureEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return interfaceType != kEventStateNoValue && !features.empty(); }

    /** (feature number, supported), in feature order. */
    std::vector<std::pair<uint8_t, bool>> features;
    uint8_t interfaceType = kEventStateNoValue;
    bool encrypted = false;
};

} // namespace Kelvor
