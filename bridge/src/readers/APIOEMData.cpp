/*
 * Sends the request and receives the answer in one record; the item code must follow prepare,
 * which zero-fills.
 */
#include "readers/APIOEMData.h"

uint8_t APIOEMData::readItem(uint8_t adapter, uint8_t item)
{
    ql::oem::prepare(m_record.raw);
    m_record.raw[ql::oem::kType] = item;
    return QL_Adapter_Get_OEM_Data(adapter, &m_record);
}
