#pragma once
// "SetPDFree": wipes the RAID metadata of the disk "ID" (an ordinary field here, not a key). A
// request without an "ID" of its own is refused with 7: wiping the last wiped disk again could
// hit a disk that has joined an array since.

#include "commands/Command.h"

class PDSetFree : public Command<unsigned short> {
public:
    PDSetFree() : Command<unsigned short>("SetPDFree") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    bool m_refused = false;
};
