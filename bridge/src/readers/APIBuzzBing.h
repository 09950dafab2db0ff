#pragma once
// OEM item 13: whether the enclosure's buzzer is sounding (byte 9, non-zero when it is).

#include "readers/APIOEMData.h"

class APIBuzzBing : public APIOEMData {
public:
    _Adapter_OEM_Data* getData(uint16_t key, bool& ok) override;
};
