#include "readers/APIAdapterConfigData.h"

_Adapter_Config_V2* APIAdapterConfigData::getData(uint16_t key, bool& ok)
{
    clear();
    const uint8_t adapter = static_cast<uint8_t>(key);
    ok = false;
    // 255 makes the library fill a record of every adapter: room for one is all there is.
    if (adapter == kAllAdapters) {
        m_lastStatus = ql::status::kInvalidAdapter;
        return &m_record;
    }
    uint8_t count = 1;
    m_lastStatus = QL_Adapter_GetConfig(adapter, &count, &m_record);
    ok = m_lastStatus == ql::status::kSuccess;
    keyLine("QL_Adapter_GetConfig Adapter_Config_V2", key, m_record.raw, sizeof(m_record.raw));
    return &m_record;
}
