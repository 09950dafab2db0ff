/*
 * Reads the information into one record that supportID and returnLinkType merely decode, so
 * getData or readData must come first.
 */
#include "readers/APIOEMInfo.h"

#include "platform/Bytes.h"

_Adapter_OEM_Info* APIOEMInfo::getData(uint16_t, bool& ok)
{
    readData();
    apiLine("Adapter OEM Info link_type", "key: %d data %d", m_adapter, m_record.raw[ql::oem::kLinkType]);
    apiLine("Adapter OEM Info support_bit", "key: %d data %d", m_adapter,
            platform::bytes::u16le(m_record.raw, ql::oem::kSupportBits));
    ok = m_lastStatus == ql::status::kSuccess;
    return &m_record;
}

void APIOEMInfo::readData()
{
    ql::oem::prepare(m_record.raw);
    m_lastStatus = QL_Adapter_Get_OEM_Info(m_adapter, &m_record);
}

bool APIOEMInfo::supportID() const
{
    // The bit is inverted: a support word of 0 or 2 gives true, 1 or 3 gives false.
    return (platform::bytes::u32le(m_record.raw, ql::oem::kSupportBits) & 1u) == 0;
}

uint8_t APIOEMInfo::returnLinkType() const
{
    return m_record.raw[ql::oem::kLinkType];
}
