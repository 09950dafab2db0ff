#pragma once
// "PDConfig": sets the write cache ("PDCache") of the disk whose id is the key "ID". The disk's
// settings are read for every request and written back with the change; a disk the controller
// does not list gives 9 and nothing is written.

#include "commands/Command.h"

#include "readers/ControllerRecords.h"

class PdConfig : public Command<HDConfigRecord> {
public:
    static constexpr uint8_t kDiskNotFound = 9;

    PdConfig() : Command<HDConfigRecord>("PDConfig", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
