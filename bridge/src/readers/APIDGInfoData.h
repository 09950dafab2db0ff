#pragma once
// The disk groups (_DG_Info), by group id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIDGInfoData : public APIRequestData<DGInfoRecord> {
public:
    APIDGInfoData() : APIRequestData<DGInfoRecord>(0) {}
    bool rebuildMap() override;
};
