#pragma once
// "GetFlashFileInfo": type, device id and version of an image file before it is uploaded.

#include "commands/Command.h"

struct _FwFileData {
    char path[512];
    uint8_t type;
    uint16_t deviceId;
    uint16_t version[4];
};

class GetFlashFileInfo : public Condition<_FwFileData> {
public:
    GetFlashFileInfo() : Condition<_FwFileData>("GetFlashFileInfo") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
    void setRet(std::string& answer) override;

private:
    bool m_pathTooLong = false;
};
