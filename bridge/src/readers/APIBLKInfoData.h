#pragma once
// The blocks into which the controller divides the disks (_BLOCK_INFO), by block id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIBLKInfoData : public APIRequestData<BlockInfoRecord> {
public:
    APIBLKInfoData() : APIRequestData<BlockInfoRecord>(0) {}
    bool rebuildMap() override;
};
