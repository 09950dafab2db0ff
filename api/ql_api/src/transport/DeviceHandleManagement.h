#pragma once
// The process-wide device-handle manager: 12 handle slots filled by discovery, in the order
// ATAPI devices, driver devices, CD-ROM authoring devices.

#include "DeviceDiscovery.h"
#include "FileHandle.h"

#include <cstdint>

struct DeviceHandleManagement {
    void (*releaseAll)(DeviceHandleManagement* self);
    FileHandle* (*getFileHandle)(DeviceHandleManagement* self, uint8_t index);
    void (*scan)(DeviceHandleManagement* self);
    /** Puts the handle into the next slot and counts it; with all 12 slots held the handle is
     *  destroyed instead, so no identified handle leaks. */
    void (*registerFileHandle)(DeviceHandleManagement* self, FileHandle* handle);
    void (*destructor)(DeviceHandleManagement* self);
    uint8_t (*getCount)(DeviceHandleManagement* self);
    FileHandle* slots[12];
    uint8_t count;
    Scanner* scanner;
};

constexpr uint8_t kMaxDeviceHandles = 12;

/** The manager; the existing one when it exists. */
DeviceHandleManagement* DeviceHandleManagementClass();
/** A second manager with slots and a count of its own and no scanner (its scan does nothing);
 *  the existing one when it exists. */
DeviceHandleManagement* EDeviceHandleManagementClass();
