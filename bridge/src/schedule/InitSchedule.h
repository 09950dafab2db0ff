#pragma once
// "InitSchedule": accepted and ignored; the store's file is fixed.

#include "core/CommandInterface.h"

class InitSchedule : public CommandInterface {
public:
    InitSchedule() : CommandInterface("InitSchedule") {}
    void prepare(unsigned char) override {}
    void replacePara(const StructMiddle& request) override;
    void run() override {}
};
