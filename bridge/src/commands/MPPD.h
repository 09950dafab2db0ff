#pragma once
// "MediaPatrolPD": starts a media patrol on the disk whose id is the key "ID".

#include "core/CommandInterface.h"

class MPPD : public CommandInterface {
public:
    MPPD() : CommandInterface("MediaPatrolPD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
