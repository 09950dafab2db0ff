#pragma once
// "GetMigrateTarget": how the capacity would divide after migrating the array whose virtual disk
// is the key "ID" to a RAID level and disk list. Refused migrations answer zeros: a level or
// disk count the rules refuse, a target ranked below the array's level, a target without an old
// member or without anything new, or one smaller than the array.

#include "commands/TargetCondition.h"

class MigrateTarget : public TargetCondition {
public:
    static constexpr uint8_t kNotFound = 8;
    static constexpr uint8_t kRefused = 7;

    MigrateTarget() : TargetCondition("GetMigrateTarget", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
