#pragma once
// The virtual disk that a running migration of a virtual disk produces (_LD_Info), of the adapter
// given to readSingle.

#include "readers/APISingleData.h"

#include "ql_api/QlApi.h"

class APIMigrateTargetVDInfoData : public APISingleData<_LD_Info> {
public:
    /** The target of virtual disk `key`. */
    _LD_Info* getData(uint16_t key, bool& ok) override;
    void resetRange() override {}
    void moveToNext() override {}
    bool isEnd() override { return true; }
};
