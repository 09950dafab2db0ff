#pragma once
// The process-wide adapter manager: one adapter object per controller found, at most 8,
// numbered in discovery order; the null manager stands in before start and after finalise.

#include <atomic>
#include <cstdint>

struct AdapterData;
struct DeviceHandleManagement;
struct QlLock;

struct AdapterManagement {
    DeviceHandleManagement* handleManagement;
    std::atomic<int32_t> refCount;  // exchanges in flight
    QlLock* lock;                   // "g_ada_lock"
    void (*scan)(AdapterManagement* self);
    void (*removeAllAdapter)(AdapterManagement* self);
    void (*destructor)(AdapterManagement* self);
    uint8_t (*getCount)(AdapterManagement* self);
    AdapterData* (*getAdapter)(AdapterManagement* self, uint8_t adapterNo);
    uint8_t (*AddSelfRef)(AdapterManagement* self);
    void (*ReduceSelfRef)(AdapterManagement* self);
    uint8_t (*WaitRef)(AdapterManagement* self);
    void (*removeWaitForRescanFlag)(AdapterManagement* self);
    uint8_t (*isDefault)(AdapterManagement* self);
};

constexpr uint8_t kMaxAdapters = 8;

/** The current manager: empty before the first start, the null manager after finalise. */
extern AdapterManagement* gAdapterManagement;

/** The manager singleton; the existing one when it exists. */
AdapterManagement* AdapterManagementClass();
/** The static null manager (count 0, null adapter for every number). */
AdapterManagement* DefaultAdapterManagementClass();
