#pragma once
// "GetCreateTarget": how the capacity of a planned array would divide for a RAID level and a
// disk list. The controller works out the size the group would get; nothing is created. A
// level or disk count the rules refuse answers zeros without asking the controller.

#include "commands/TargetCondition.h"

class CreateTarget : public TargetCondition {
public:
    CreateTarget() : TargetCondition("GetCreateTarget") {}
    void prepare(unsigned char adapter) override;
    void run() override;
};
