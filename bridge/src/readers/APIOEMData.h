#pragma once
// Base of the readers of one OEM data item of the enclosure firmware (_Adapter_OEM_Data): the
// request is built in the zero-filled record, the answer comes back from byte 9 on.

#include "readers/APIAdapterIndexedData.h"

#include "ql_api/QlApi.h"

class APIOEMData : public APIAdapterIndexedData<_Adapter_OEM_Data> {
protected:
    /** Asks adapter `adapter` for OEM item `item`; the controller library's status. */
    uint8_t readItem(uint8_t adapter, uint8_t item);
};
