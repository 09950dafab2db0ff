/*
 * Asks for the buzzer item and logs its value byte whether or not the read succeeded.
 */
#include "readers/APIBuzzBing.h"

_Adapter_OEM_Data* APIBuzzBing::getData(uint16_t key, bool& ok)
{
    ok = readItem(static_cast<uint8_t>(key), ql::oem::kTypeBuzzerRinging) == ql::status::kSuccess;
    apiLine("OEM_Data", "BUZZER_RINGING %d", m_record.raw[ql::oem::kValue]);
    return &m_record;
}
