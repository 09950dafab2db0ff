/*
 * Each getData makes one controller call, and the record is logged whatever the status.
 */
#include "readers/APIMigrateTargetVDInfoData.h"

_LD_Info* APIMigrateTargetVDInfoData::getData(uint16_t key, bool& ok)
{
    ok = QL_LD_GetTargetLDInfo(m_adapter, key, &m_record) == ql::status::kSuccess;
    keyLine("QL_LD_GetTargetLDInfo", key, m_record.raw, sizeof(m_record.raw));
    return &m_record;
}
