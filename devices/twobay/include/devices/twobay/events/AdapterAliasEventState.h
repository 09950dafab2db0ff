#pragma once

#include "devices/twobay/events/AbstractEventState.h"

#include <string>

namespace Kelvor {

class AdapterAliasEventState : public AbstractEventState {
public:
    bool isStateValid() const override { return true; }

    std::string alias;
};

} // namespace Kelvor
