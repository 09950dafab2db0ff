/*
 * Keeps up to 12 device handles in a manager that is a plain record of function pointers. Scanning
 * goes to the manager's scanner, which registers what it finds; handles land in the slots in order
 * of arrival, and releaseAll empties them again. Slots without a device hold the shared null
 * handle. Each of the two managers is built on its first request and returned again until its
 * destructor runs.
 */
#include "DeviceHandleManagement.h"

#include <cstdlib>

namespace {

DeviceHandleManagement* gDeviceHandleManagement = nullptr;
DeviceHandleManagement* gEDeviceHandleManagement = nullptr;

void releaseAll(DeviceHandleManagement* self)
{
    for (uint8_t i = 0; i < self->count && i < kMaxDeviceHandles; ++i) {
        FileHandle* old = self->slots[i];
        // The slot gets the null handle before the old one is destroyed, so it does not point at
        // freed memory.
        self->slots[i] = DefaultFileHandleClass();
        if (old && old != DefaultFileHandleClass())
            old->destructor(&old);
    }
    self->count = 0;
}

FileHandle* getFileHandle(DeviceHandleManagement* self, uint8_t index)
{
    if (index >= kMaxDeviceHandles)
        return DefaultFileHandleClass();
    return self->slots[index];
}

void scan(DeviceHandleManagement* self)
{
    if (self->scanner)
        self->scanner->scan(self->scanner);
}

void registerFileHandle(DeviceHandleManagement* self, FileHandle* handle)
{
    if (self->count >= kMaxDeviceHandles) {
        // This clears only the local copy of the pointer; the caller must not use its own
        // afterwards.
        handle->destructor(&handle);
        return;
    }
    self->slots[self->count++] = handle;
}

// Handles still in the slots are not destroyed here; that is the work of releaseAll.
void destructor(DeviceHandleManagement* self)
{
    if (self->scanner)
        self->scanner->destructor(&self->scanner);
    FileHandle* nullHandle = DefaultFileHandleClass();
    nullHandle->destructor(&nullHandle);
    // Forgetting the freed manager makes the next request build a new one.
    if (gDeviceHandleManagement == self)
        gDeviceHandleManagement = nullptr;
    if (gEDeviceHandleManagement == self)
        gEDeviceHandleManagement = nullptr;
    std::free(self);
}

uint8_t getCount(DeviceHandleManagement* self) { return self->count; }

DeviceHandleManagement* makeManager()
{
    auto* self = static_cast<DeviceHandleManagement*>(std::calloc(1, sizeof(DeviceHandleManagement)));
    if (!self)
        return nullptr;
    self->releaseAll = releaseAll;
    self->getFileHandle = getFileHandle;
    self->scan = scan;
    self->registerFileHandle = registerFileHandle;
    self->destructor = destructor;
    self->getCount = getCount;
    for (FileHandle*& slot : self->slots)
        slot = DefaultFileHandleClass();
    return self;
}

} // namespace

DeviceHandleManagement* DeviceHandleManagementClass()
{
    if (gDeviceHandleManagement)
        return gDeviceHandleManagement;
    DeviceHandleManagement* self = makeManager();
    if (!self)
        return nullptr;
    // The scanner is created before the global is set. A null scanner is tolerated by scan and
    // destructor.
    self->scanner = ScannerClass(self);
    gDeviceHandleManagement = self;
    return self;
}

DeviceHandleManagement* EDeviceHandleManagementClass()
{
    if (gEDeviceHandleManagement)
        return gEDeviceHandleManagement;
    gEDeviceHandleManagement = makeManager();
    return gEDeviceHandleManagement;
}
