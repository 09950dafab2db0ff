#pragma once
// The physical disks (_HD_Info), by disk id: the extended list, and the basic one when the extended list fails.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIPdInfoData : public APIRequestData<HDInfoRecord> {
public:
    APIPdInfoData() : APIRequestData<HDInfoRecord>(36) {}
    bool rebuildMap() override;
};
