#pragma once
// The SMART verdict alone (the disk's answer to SMART RETURN STATUS, byte 0) of one disk of the
// adapter given to readSingle: the first requests of APISMARTData's read, without the attributes.

#include "readers/APISingleData.h"
#include "readers/ControllerRecords.h"

class APISMARTVerdict : public APISingleData<SmartVerdictRecord> {
public:
    /** Disk `key`. */
    SmartVerdictRecord* getData(uint16_t key, bool& ok) override;
    void resetRange() override {}
    void moveToNext() override {}
    bool isEnd() override { return true; }
};
