// Adapter functions of the controller interface: count and cached information records.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "AdapterTableGuard.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlStatus.h"

#include <cstring>

using namespace ql::status;

extern "C" {

uint8_t QL_Adapter_GetCount(void)
{
    SharedTableHold hold;
    return gAdapterManagement ? gAdapterManagement->getCount(gAdapterManagement) : 0;
}

// The count is cleared before any check, so a failing call reports no records. A missing manager
// is answered before bad arguments are.
uint8_t QL_Adapter_GetInfo(uint8_t adapter, uint8_t* count, _Adapter_Info* records)
{
    SharedTableHold hold;
    if (count)
        *count = 0;
    AdapterManagement* manager = gAdapterManagement;
    if (!manager)
        return kNotInitialized;
    if (!count || !records)
        return kInvalidParameter;
    // Adapter 255 asks for all adapters: records are filled from index 0 in adapter order, so the
    // caller's array needs room for each of them. Any other number yields one record, in
    // records[0].
    if (adapter == 255) {
        uint8_t i = 0;
        for (; i < manager->getCount(manager) && i < kMaxAdapters; ++i) {
            AdapterData* data = manager->getAdapter(manager, i);
            std::memcpy(records[i].raw, data->record, sizeof(records[i].raw));
        }
        *count = manager->getCount(manager);
        return kSuccess;
    }
    if (adapter >= manager->getCount(manager))
        return kInvalidAdapter;
    std::memcpy(records[0].raw, manager->getAdapter(manager, adapter)->record, sizeof(records[0].raw));
    *count = 1;
    return kSuccess;
}

}  // extern "C"
