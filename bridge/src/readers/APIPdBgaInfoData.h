#pragma once
// Background activities of the physical disks (_HD_BGA_STATUS), by disk id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIPdBgaInfoData : public APIRequestData<HDBgaStatusRecord> {
public:
    APIPdBgaInfoData() : APIRequestData<HDBgaStatusRecord>(0) {}
    bool rebuildMap() override;
};
