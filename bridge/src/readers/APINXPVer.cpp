/*
 * Reads the version item and logs its four bytes in hex: 1, 2, 16, 3 shows as 1.2.10.3.
 */
#include "readers/APINXPVer.h"

_Adapter_OEM_Data* APINXPVer::getData(uint16_t key, bool& ok)
{
    const uint8_t status = readItem(static_cast<uint8_t>(key), ql::oem::kTypeNxpVersion);
    const uint8_t* r = m_record.raw;
    ok = status == ql::status::kSuccess && r[9] != 0;
    apiLine("OEM_Data", "NXP_VER %x.%x.%x.%x", r[9], r[10], r[11], r[12]);
    return &m_record;
}
