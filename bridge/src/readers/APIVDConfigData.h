#pragma once
// Settings of the virtual disks (_LD_Config), by virtual-disk id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIVDConfigData : public APIRequestData<_LD_Config> {
public:
    APIVDConfigData() : APIRequestData<_LD_Config>(4) {}
    bool rebuildMap() override;
};
