#pragma once
// Background activities of the virtual disks (_LD_STATUS), by virtual-disk id.

#include "readers/APIRequestData.h"
#include "readers/ControllerRecords.h"

class APIVDStatusData : public APIRequestData<LDStatusRecord> {
public:
    APIVDStatusData() : APIRequestData<LDStatusRecord>(6) {}
    bool rebuildMap() override;
};
