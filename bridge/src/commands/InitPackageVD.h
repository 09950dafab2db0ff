#pragma once
// "InitPackageVD": starts an initialisation of the virtual disk of the array whose disk-group id
// is the key "ID". "InitType" takes the initialisation types (0 quick, 2 background) and the
// schedule runner's background-activity codes (8 quick, 16 background), which are translated
// and kept so; a foreground initialisation (1) is not started from here and answers 1.

#include "commands/Command.h"

class InitPackageVD : public Command<unsigned char> {
public:
    static constexpr uint8_t kNotStarted = 1;
    static constexpr uint8_t kForeground = 1;

    InitPackageVD() : Command<unsigned char>("InitPackageVD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
