#pragma once
// The virtual disks (_LD_Info), by virtual-disk id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIVDInfoData : public APIRequestData<_LD_Info> {
public:
    APIVDInfoData() : APIRequestData<_LD_Info>(0) {}
    bool rebuildMap() override;
};
