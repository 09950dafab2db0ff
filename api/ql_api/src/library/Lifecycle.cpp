// The library life cycle: start, stop, rescan and version.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "AdapterTableGuard.h"
#include "LibraryStartup.h"
#include "QlLock.h"
#include "ShareMemory.h"
#include "ql_api/QlApi.h"

namespace {
constexpr const char* kRaidApiVersion = "5.0.0.1079";
}

// Runs against the manager already in gAdapterManagement: the scan fills its table, then each
// adapter found gets its flash method and time synchronisation.
void inter_QL_API_Initialize()
{
    AdapterManagement* manager = gAdapterManagement;
    manager->scan(manager);
    for (uint8_t i = 0; i < manager->getCount(manager); ++i) {
        AdapterData* adapter = manager->getAdapter(manager, i);
        FlashFunctionMNT_addAdapter(adapter);
        TimeSyncFunctionModuleClass(adapter);
    }
}

// Flash entries go first, while the adapters they were registered for are still in the table.
void inter_QL_API_Finalize()
{
    FlashFunctionMNT_destructor();
    gAdapterManagement->removeAllAdapter(gAdapterManagement);
}

// The manager object itself survives a rescan; only its adapters are removed and found again.
void inter_QL_API_RescanAdapter()
{
    inter_QL_API_Finalize();
    inter_QL_API_Initialize();
}

extern "C" {

const char* QL_API_Version(void) { return kRaidApiVersion; }

uint8_t QL_API_Initialize(void)
{
    ExclusiveTableHold hold;
    // A real manager means the library is already started, so a repeated call changes nothing. The
    // default manager left by a finalise does not count as started.
    if (gAdapterManagement && gAdapterManagement->isDefault(gAdapterManagement) == 0)
        return 0;
    ShareMemoryManagement_init();
    FlashFunction_Init();
    AdapterManagement* manager = AdapterManagementClass();
    if (!manager)
        return 0;  // allocation failure: the library stays without a manager
    // Must be set before the next call, which takes the manager from this global.
    gAdapterManagement = manager;
    inter_QL_API_Initialize();
    init_sleepcheck();
    return 0;
}

uint8_t QL_API_Finalize(void)
{
    ExclusiveTableHold hold;
    if (!gAdapterManagement || gAdapterManagement->isDefault(gAdapterManagement) == 1)
        return 0;
    AdapterManagement* manager = gAdapterManagement;
    if (manager->lock)
        manager->lock->lock(manager->lock);
    inter_QL_API_Finalize();
    // The lock is reached through the manager, so it is released before the manager is destroyed.
    if (manager->lock)
        manager->lock->unlock(manager->lock);
    manager->destructor(manager);
    // The default manager keeps the pointer usable after the stop and lets a later initialise
    // start afresh.
    gAdapterManagement = DefaultAdapterManagementClass();
    // Comes after the adapters are removed: once shared memory is closed, releasing an area no
    // longer lowers its stored count.
    ShareMemoryManagement_finally();
    close_sleepcheck();
    return 0;
}

uint8_t QL_API_RescanAdapter(void)
{
    ExclusiveTableHold hold;
    // Before the first start there is nothing to rescan; after finalise the null manager's
    // operations do nothing.
    if (gAdapterManagement)
        inter_QL_API_RescanAdapter();
    return 0;
}

uint8_t QL_API_GetRescanCount(void) { return 0; }

}  // extern "C"
