#pragma once
// "SparePD": makes the free disk "DiskID" a global spare. The disk id is kept between requests.

#include "commands/Command.h"

class SetGlobleSpare : public Command<unsigned short> {
public:
    SetGlobleSpare() : Command<unsigned short>("SparePD") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
