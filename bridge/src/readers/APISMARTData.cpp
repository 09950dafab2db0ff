/*
 * Reads one disk's SMART table into the reader's own record, then passes the bytes after the
 * 4-byte header to keyLine.
 */
#include "readers/APISMARTData.h"

SmartArrayRecord* APISMARTData::getData(uint16_t key, bool& ok)
{
    ok = QL_PD_GET_SMART_INFO(m_adapter, key, smart_array::kMaxEntries, m_record.raw) == ql::status::kSuccess;
    keyLine("QL_PD_GET_SMART_INFO", key, m_record.raw + smart_array::kEntries,
            sizeof(m_record.raw) - smart_array::kEntries);
    return &m_record;
}
