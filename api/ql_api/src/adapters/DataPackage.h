#pragma once
// The per-adapter data package that carries a list request to the adapter and fits it to what
// the controller can transfer: the page package for controllers that report MaxTransferKB, the
// predefined package for the others, and the null package of the null adapter.

#include <cstdint>

struct DataPackage {
    uint8_t* buffer;   // the caller's list buffer (header and records), not owned
    uint8_t* block;    // the caller's 16-byte request block, not owned
    uint32_t length;   // bytes of the list buffer, header included
    uint8_t adapterNo; // the adapter whose record and process the package uses
    uint8_t (*checkMemorySize)(DataPackage* self, uint16_t recordSize);
    void (*addData)(DataPackage* self, void* buffer, uint32_t length, uint8_t* block);
    void* (*getRequest)(DataPackage* self);
    uint8_t* (*getCDB)(DataPackage* self);
    uint8_t (*process)(DataPackage* self, uint8_t direction);
    uint32_t (*getRequestLength)(DataPackage* self);
    void (*destructor)(DataPackage* self);
};

DataPackage* PageDataPackage(uint8_t adapterNo);
DataPackage* PredefineDataPackage(uint8_t adapterNo);
void initDefaultDataPackage();
DataPackage* getDefaultDataPackage();
