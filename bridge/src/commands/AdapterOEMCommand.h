#pragma once
// "OEMCommand": sends one user request to the enclosure firmware (identify, buzzer off, low
// power, ...). Fields a request leaves out keep the previous request's values.

#include "commands/Command.h"
#include "commands/KelvorData.h"

class AdapterOEMCommand : public Command<_Kelvor_Data> {
public:
    AdapterOEMCommand() : Command<_Kelvor_Data>("OEMCommand") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
