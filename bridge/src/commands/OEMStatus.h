#pragma once
// "GetOEMStatus": reads one item of the enclosure firmware's OEM data. The answer echoes the
// requested "OEMType" and "OEMValue" and gives the enclosure's id byte as "OEMID".

#include "commands/Command.h"
#include "commands/KelvorData.h"

class OEMStatus : public Condition<_Kelvor_Data> {
public:
    OEMStatus() : Condition<_Kelvor_Data>("GetOEMStatus") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
    void setRet(std::string& answer) override;
};
