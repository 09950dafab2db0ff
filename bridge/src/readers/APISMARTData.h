#pragma once
// The SMART attribute table (_SMART_ARRAY, at most 30 attributes) of one disk of the adapter
// given to readSingle.

#include "readers/APISingleData.h"
#include "readers/ControllerRecords.h"

class APISMARTData : public APISingleData<SmartArrayRecord> {
public:
    /** Disk `key`. */
    SmartArrayRecord* getData(uint16_t key, bool& ok) override;
    void resetRange() override {}
    void moveToNext() override {}
    bool isEnd() override { return true; }
};
