#pragma once
// "PackageVDBGAControl": pauses (2), resumes (3) or aborts (4) the background activity of the
// array whose disk-group id is the key "PackageVDID". A rebuild or migration runs on the group
// and is controlled there; anything else runs on the array's virtual disk.

#include "commands/Command.h"

struct _BGACtrlData {
    uint32_t groupLevel; // 1: the activity is the group's
    uint16_t objectId;   // the group or its virtual disk
    uint8_t action;
};

class PackageVDBGAControl : public Command<_BGACtrlData> {
public:
    static constexpr uint8_t kNotFound = 8;
    static constexpr uint16_t kRebuild = 1;
    static constexpr uint16_t kMigration = 32;

    PackageVDBGAControl() : Command<_BGACtrlData>("PackageVDBGAControl", "PackageVDID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
