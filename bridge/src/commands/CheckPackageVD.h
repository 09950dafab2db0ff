#pragma once
// "CheckPackageVD": starts a consistency check of the virtual disk of the array whose disk-group
// id is the key "ID". "CheckType" takes 0 (check only) and 1 (check and fix) and the schedule
// runner's background-activity codes 4 and 2, which are translated and kept so.

#include "commands/Command.h"

class CheckPackageVD : public Command<unsigned char> {
public:
    static constexpr uint8_t kNotStarted = 1;

    CheckPackageVD() : Command<unsigned char>("CheckPackageVD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
