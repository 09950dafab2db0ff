/*
 * Has the controller library write one disk's SMART answer into the record's status byte, which
 * keyLine then receives.
 */
#include "readers/APISMARTVerdict.h"

SmartVerdictRecord* APISMARTVerdict::getData(uint16_t key, bool& ok)
{
    ok = QL_PD_SMART_ReturnStatus(m_adapter, key, &m_record.raw[smart_array::kStatus]) == ql::status::kSuccess;
    keyLine("QL_PD_SMART_ReturnStatus", key, m_record.raw, sizeof(m_record.raw));
    return &m_record;
}
