/*
 * Rescans, then uses the new adapter count to clear the kept enclosure versions of the slots
 * beyond it.
 */
#include "commands/AdapterRescan.h"

#include "core/BridgeRegistration.h"
#include "core/Management.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(AdapterRescan);

void AdapterRescan::prepare(unsigned char) {}

void AdapterRescan::replacePara(const StructMiddle&) {}

void AdapterRescan::run()
{
    m_ret = QL_API_RescanAdapter();
    const uint8_t count = QL_Adapter_GetCount();
    // With a count of 2, slots 0 and 1 keep their entries.
    for (size_t slot = count; slot < Management::kMaxAdapters; ++slot) {
        management.nxpVersionValid[slot] = false;
        management.nxpVersionSerial()[slot].fill(0);
        management.nxpVersionCache[slot].fill(0);
    }
}
