#pragma once
// "PackageVDDSpare": makes the disk "DiskID" a dedicated spare of the array whose disk-group id
// is "PackageVDID" (an ordinary field here, not a key).

#include "commands/Command.h"

struct _SetDSpareDate {
    uint16_t group;
    uint16_t disk;
};

class SetDedicatedSpare : public Command<_SetDSpareDate> {
public:
    SetDedicatedSpare() : Command<_SetDSpareDate>("PackageVDDSpare") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
