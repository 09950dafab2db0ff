#pragma once
// "UpdateProcess": the firmware upload's percentage and last result; answered during uploads.

#include "core/Info.h"

class UpdateProcess : public Info {
public:
    UpdateProcess() : Info("UpdateProcess") {}
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    void getArray(unsigned int adapter, std::string& out) override;
    bool noCheck() const override { return true; }
};
