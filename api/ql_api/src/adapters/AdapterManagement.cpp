/*
 * Keeps the process-wide adapter table behind a manager object, and offers a null manager with the
 * same function pointers. A scan empties the table, lets the handle manager find devices, then
 * builds, initialises and numbers an adapter per usable handle; getAdapter finds it by that number
 * or answers the null adapter. The ready flag and the reference count work as a pair: WaitRef
 * clears the flag so that AddSelfRef turns new exchanges away, then waits for the count to reach
 * zero.
 */
#include "AdapterManagement.h"

#include "AdapterData.h"
#include "DeviceHandleManagement.h"
#include "QlLock.h"
#include "platform/Clock.h"

#include <cstdlib>
#include <new>

// Neither class function below assigns this pointer; that is left to their caller.
AdapterManagement* gAdapterManagement = nullptr;

namespace {

// The adapter table. Slot count and adapter count move together, so slot i holds adapter i.
struct AdapterTable {
    AdapterData* slots[kMaxAdapters];
    // 255 marks an empty place.
    uint8_t numbers[kMaxAdapters];
    uint8_t slotCount;
    uint8_t adapterCount;
    std::atomic<uint8_t> ready;
};
AdapterTable gTable;

AdapterManagement* gManager = nullptr;  // the real singleton

// Each slot gets the null adapter before the old object is destroyed, so the table does not point
// at freed memory. The handles go last, because the adapters refer to them by index.
void removeAllAdapter(AdapterManagement* self)
{
    for (uint8_t i = 0; i < gTable.slotCount && i < kMaxAdapters; ++i) {
        AdapterData* old = gTable.slots[i];
        gTable.numbers[i] = 255;
        gTable.slots[i] = AdapterDefaultDataClass();
        if (old && old != AdapterDefaultDataClass())
            old->destructor(&old);
    }
    gTable.slotCount = 0;
    gTable.adapterCount = 0;
    if (self->handleManagement)
        self->handleManagement->releaseAll(self->handleManagement);
}

void scan(AdapterManagement* self)
{
    self->removeAllAdapter(self);
    DeviceHandleManagement* handles = self->handleManagement;
    if (!handles)
        return;
    handles->scan(handles);
    // Ends the not-ready state that WaitRef may have left. From here look-ups see the adapters as
    // they are added.
    gTable.ready = 1;
    const uint8_t handleCount = handles->getCount(handles);
    // Controllers beyond the eighth get no adapter object; their handles stay with the manager.
    for (uint8_t i = 0; i < handleCount && gTable.adapterCount < kMaxAdapters; ++i) {
        // The slot moves on only after a successful init. If handles 0, 1 and 2 exist and 1 fails,
        // adapters 0 and 1 stand on handles 0 and 2.
        const uint8_t slot = gTable.slotCount;
        AdapterData* adapter = AdapterDataClass(i, handles);
        if (!adapter)
            continue;
        gTable.slots[slot] = adapter;
        if (adapter->init(adapter)) {
            gTable.numbers[slot] = slot;
            // Has to follow init, which creates the package that also receives the number.
            adapter->setDeviceID(adapter, slot);
            ++gTable.slotCount;
            ++gTable.adapterCount;
        } else {
            adapter->destructor(&adapter);
            // The object has just been freed, so the slot must not keep its address.
            gTable.slots[slot] = AdapterDefaultDataClass();
        }
    }
}

uint8_t getCount(AdapterManagement*) { return gTable.ready ? gTable.adapterCount : 0; }

AdapterData* getAdapter(AdapterManagement*, uint8_t adapterNo)
{
    if (!gTable.ready)
        return AdapterDefaultDataClass();
    for (uint8_t i = 0; i < gTable.slotCount && i < kMaxAdapters; ++i) {
        if (gTable.numbers[i] == adapterNo)
            return gTable.slots[i];
    }
    return AdapterDefaultDataClass();
}

// A nonzero answer obliges the caller to call ReduceSelfRef once; on zero nothing was counted.
uint8_t AddSelfRef(AdapterManagement* self)
{
    const uint8_t ready = gTable.ready;
    if (ready)
        ++self->refCount;
    return ready;
}

void ReduceSelfRef(AdapterManagement* self) { --self->refCount; }

// Looks at the count up to four times, 10 ms apart, and returns 0 if it was never zero. The ready
// flag stays cleared either way, until a scan or removeWaitForRescanFlag sets it.
uint8_t WaitRef(AdapterManagement* self)
{
    gTable.ready = 0;
    for (int sleeps = 0; sleeps < 4; ++sleeps) {
        if (self->refCount == 0)
            return 1;
        platform::Clock::sleepMs(10);
    }
    return 0;
}

void removeWaitForRescanFlag(AdapterManagement*) { gTable.ready = 1; }
// Stored as isDefault, so 0 tells this manager from the null one, which answers 1.
uint8_t isReal(AdapterManagement*) { return 0; }

void destructor(AdapterManagement* self)
{
    // Must come first, since it still uses the handle manager that is destroyed below.
    self->removeAllAdapter(self);
    if (self->lock)
        self->lock->destructor(&self->lock);
    if (self->handleManagement)
        self->handleManagement->destructor(self->handleManagement);
    // The object was built by placement new in calloc memory, so its destructor is called by hand
    // and the memory goes back through free.
    self->~AdapterManagement();
    std::free(self);
    if (gManager == self)
        gManager = nullptr;
}

// The null manager's operations.
void nothing(AdapterManagement*) {}
uint8_t noAdapters(AdapterManagement*) { return 0; }
AdapterData* nullAdapter(AdapterManagement*, uint8_t) { return AdapterDefaultDataClass(); }
uint8_t yes(AdapterManagement*) { return 1; }

}  // namespace

// Returns nullptr if memory runs out. A new manager has an empty table that already counts as
// ready, so getCount answers 0 until a scan adds adapters.
AdapterManagement* AdapterManagementClass()
{
    if (gManager)
        return gManager;
    gTable.ready = 1;
    void* memory = std::calloc(1, sizeof(AdapterManagement));
    if (!memory)
        return nullptr;
    auto* self = new (memory) AdapterManagement();
    self->refCount = 0;
    self->scan = scan;
    self->removeAllAdapter = removeAllAdapter;
    self->destructor = destructor;
    self->getCount = getCount;
    self->getAdapter = getAdapter;
    self->AddSelfRef = AddSelfRef;
    self->ReduceSelfRef = ReduceSelfRef;
    self->WaitRef = WaitRef;
    self->removeWaitForRescanFlag = removeWaitForRescanFlag;
    self->isDefault = isReal;
    self->lock = QL_LOCK_Class();
    if (self->lock)
        self->lock->initLock(self->lock, "g_ada_lock");
    initAdapterDefaultData();
    self->handleManagement = DeviceHandleManagementClass();
    for (uint8_t i = 0; i < kMaxAdapters; ++i) {
        gTable.slots[i] = AdapterDefaultDataClass();
        gTable.numbers[i] = 255;
    }
    gTable.slotCount = 0;
    gTable.adapterCount = 0;
    gManager = self;
    return self;
}

// The function pointers are set once, the null adapter is reset on each call. AddSelfRef answers 1
// without counting, which matches a ReduceSelfRef that does nothing.
AdapterManagement* DefaultAdapterManagementClass()
{
    static AdapterManagement nullManager;
    static bool setUp = false;
    if (!setUp) {
        nullManager.handleManagement = nullptr;
        nullManager.refCount = 0;
        nullManager.lock = QL_D_LOCK_Class();
        nullManager.scan = nothing;
        nullManager.removeAllAdapter = nothing;
        nullManager.destructor = nothing;
        nullManager.getCount = noAdapters;
        nullManager.getAdapter = nullAdapter;
        nullManager.AddSelfRef = yes;
        nullManager.ReduceSelfRef = nothing;
        nullManager.WaitRef = yes;
        nullManager.removeWaitForRescanFlag = nothing;
        nullManager.isDefault = yes;
        setUp = true;
    }
    initAdapterDefaultData();
    return &nullManager;
}
