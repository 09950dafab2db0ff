#pragma once
// RAID roles of the physical disks (_HD_RAID_STATUS), by disk id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIPdRaidStatus : public APIRequestData<HDRaidStatusRecord> {
public:
    APIPdRaidStatus() : APIRequestData<HDRaidStatusRecord>(0) {}
    bool rebuildMap() override;
};
