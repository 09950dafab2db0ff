#pragma once
// "RemoveSchedule": deletes the schedule whose index is the key "Index". An index no schedule
// has changes nothing and still succeeds.

#include "commands/Command.h"

class RemoveSchedule : public Command<unsigned char> {
public:
    RemoveSchedule() : Command<unsigned char>("RemoveSchedule", "Index") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
