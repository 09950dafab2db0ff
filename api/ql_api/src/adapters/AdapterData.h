#pragma once
// One RAID controller that answered the adapter-information request, addressed by its adapter
// number. The null adapter (AdapterDefaultDataClass) stands wherever no adapter is.

#include <cstdint>

struct DataPackage;
struct DeviceHandleManagement;
struct QlLock;

struct AdapterData {
    DeviceHandleManagement* handleManagement;  // shared with the manager
    uint8_t* record;                           // 304-byte _Adapter_Info, owned
    uint8_t (*init)(AdapterData* self);
    void (*destructor)(AdapterData** holder);
    uint8_t (*process)(AdapterData* self, const uint8_t* block, void* buffer, uint32_t length, uint8_t direction);
    uint16_t (*getMaxBlock)(AdapterData* self);
    uint16_t (*getMaxHD)(AdapterData* self);
    uint16_t (*getMaxPDPerVD)(AdapterData* self);
    uint16_t (*getMaxVD)(AdapterData* self);
    uint16_t (*getMaxDG)(AdapterData* self);
    uint16_t (*getMaxPM)(AdapterData* self);
    uint16_t (*getMaxExp)(AdapterData* self);
    uint8_t (*getDeviceID)(AdapterData* self);
    void (*setDeviceID)(AdapterData* self, uint8_t adapterNo);
    uint8_t (*needSendHeader)(AdapterData* self);
    DataPackage* package;
    uint8_t adapterNo;
    uint8_t handleIndex;
    QlLock* lock;  // "adalock", shared by every adapter of every process
};

/** A new adapter on the device handle at `handleIndex`; nullptr when it cannot be allocated. */
AdapterData* AdapterDataClass(uint8_t handleIndex, DeviceHandleManagement* handleManagement);
/** Sets up the static null adapter (record all zero, number 255, process 13). */
void initAdapterDefaultData();
AdapterData* AdapterDefaultDataClass();

/** Normalises a freshly read adapter record; filled in with the adapter functions. */
void inner_MapAdapterInfo(uint8_t* record);
