#pragma once
// Settings of the physical disks (_HD_CONFIG), by disk id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIPdConfigData : public APIRequestData<HDConfigRecord> {
public:
    APIPdConfigData() : APIRequestData<HDConfigRecord>(6) {}
    bool rebuildMap() override;
};
