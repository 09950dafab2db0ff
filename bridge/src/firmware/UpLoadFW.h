#pragma once
// "Upload": starts a firmware upload of the image at "Address" to the selected adapter. The
// result only says the request was taken; progress and outcome come from "UpdateProcess".

#include "commands/Command.h"

#include <string>

struct _LoadFwData {
    uint8_t adapter;
};

class UpLoadFW : public Command<_LoadFwData> {
public:
    UpLoadFW() : Command<_LoadFwData>("Upload") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    std::string m_path;
};
