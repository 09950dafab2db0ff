#pragma once

#include "TargetConditionPrivate.h"

namespace Conditions {

class GetCreateTargetPrivate : public TargetConditionPrivate {
public:
    GetCreateTargetPrivate();
};

} // namespace Conditions
