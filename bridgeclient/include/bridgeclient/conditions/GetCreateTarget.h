#pragma once
// Asks the current device what a new array of a RAID level over a set of disks would offer: the
// usable capacity, the capacity spent on redundancy (mirror copies or parity) and what the disks
// would leave unused, all in bytes.

#include "bridgeclient/conditions/TargetCondition.h"

namespace Conditions {

class GetCreateTarget : public TargetCondition {
    Q_OBJECT

public:
    explicit GetCreateTarget(QObject* parent = nullptr);
    ~GetCreateTarget() override;
};

} // namespace Conditions
