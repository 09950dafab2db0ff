#pragma once
// The settings record (_Adapter_Config_V2) of one adapter.

#include "readers/APIAdapterIndexedData.h"

#include "ql_api/QlApi.h"

class APIAdapterConfigData : public APIAdapterIndexedData<_Adapter_Config_V2> {
public:
    /** Adapter `key` (low byte); 255 is not an adapter and is not asked for. */
    _Adapter_Config_V2* getData(uint16_t key, bool& ok) override;
    /** Status of the last getData; 13 for 255, which is not asked for. */
    uint8_t lastStatus() const { return m_lastStatus; }

private:
    uint8_t m_lastStatus = 0;
};
