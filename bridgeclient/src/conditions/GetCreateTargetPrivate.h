#pragma once

#include "TargetConditionPrivate.h"

namespace Conditions {

class GetCreateTargetPrivate : public TargetConditionPrivate {
public:
    GetCreateTargetPrivate();

protected:
    void announceCapacities() override;
};

} // namespace Conditions
