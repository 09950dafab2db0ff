#pragma once
// OEM item 9: the version of the enclosure's micro-controller, bytes 9 to 12 of the answer.

#include "readers/APIOEMData.h"

class APINXPVer : public APIOEMData {
public:
    /** `ok` only when the read succeeded and the version's first byte is not 0. */
    _Adapter_OEM_Data* getData(uint16_t key, bool& ok) override;
};
