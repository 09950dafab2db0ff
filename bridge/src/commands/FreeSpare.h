#pragma once
// "FreePD": turns the spare "DiskID" back into a free disk. The disk id is reset for every
// request: one without "DiskID" acts on disk 0.

#include "commands/Command.h"

class FreeSpare : public Command<unsigned short> {
public:
    FreeSpare() : Command<unsigned short>("FreePD") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
