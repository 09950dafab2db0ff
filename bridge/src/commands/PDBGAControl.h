#pragma once
// "PDBGAControl": pauses (2), resumes (3) or aborts (4) the background activity of the disk
// whose id is the key "PDID". The action is kept between requests.

#include "commands/Command.h"

class PDBGAControl : public Command<unsigned char> {
public:
    PDBGAControl() : Command<unsigned char>("PDBGAControl", "PDID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
