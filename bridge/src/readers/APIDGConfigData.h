#pragma once
// Settings of the disk groups (_DG_CONFIG), by group id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIDGConfigData : public APIRequestData<_DG_CONFIG> {
public:
    APIDGConfigData() : APIRequestData<_DG_CONFIG>(0) {}
    bool rebuildMap() override;
};
