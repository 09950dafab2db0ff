/*
 * Keeps the process-wide table of device handles and the scanner that searches for devices.
 * DeviceHandleManagementClass creates the table once, with a shared default handle in each slot,
 * and registerFileHandle appends to it. A scan runs three searches in turn under a named lock.
 * Objects carry their methods as function pointers.
 */
#include "DeviceHandleManagement.h"

#include "DeviceDiscovery.h"
#include "QlLock.h"
#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <cstdlib>

namespace {

DeviceHandleManagement* gDeviceHandleManagement = nullptr;

void releaseAll(DeviceHandleManagement* self)
{
    for (uint8_t i = 0; i < self->count && i < kMaxDeviceHandles; ++i) {
        // The slot gets the default handle before the old one is destroyed, so the table never
        // points at a dead handle. The default is shared by all empty slots and must survive this
        // loop.
        FileHandle* old = self->slots[i];
        self->slots[i] = DefaultFileHandleClass();
        if (old && old != DefaultFileHandleClass())
            old->destructor(&old);
    }
    self->count = 0;
}

FileHandle* getFileHandle(DeviceHandleManagement* self, uint8_t index)
{
    // An index beyond the table gets the default handle, just as a slot with nothing registered
    // does.
    if (index >= kMaxDeviceHandles)
        return DefaultFileHandleClass();
    return self->slots[index];
}

void scan(DeviceHandleManagement* self)
{
    if (self->scanner)
        self->scanner->scan(self->scanner);
}

// Takes ownership of the handle. When the table is full, the handle is destroyed and the caller's
// pointer cleared, so after a 0 it must not be used.
uint8_t registerFileHandle(DeviceHandleManagement* self, FileHandle** handle)
{
    if (!handle || !*handle)
        return 0;
    if (self->count >= kMaxDeviceHandles) {
        (*handle)->destructor(handle);
        *handle = nullptr;
        return 0;
    }
    self->slots[self->count++] = *handle;
    return 1;
}

// Registered handles are not destroyed here, so releaseAll has to run first, while the default
// handle still exists.
void destructor(DeviceHandleManagement* self)
{
    if (self->scanner)
        self->scanner->destructor(&self->scanner);
    FileHandle* nullHandle = DefaultFileHandleClass();
    nullHandle->destructor(&nullHandle);
    if (gDeviceHandleManagement == self)
        gDeviceHandleManagement = nullptr;
    std::free(self);
}

uint8_t getCount(DeviceHandleManagement* self) { return self->count; }

void scannerDestructor(Scanner** holder)
{
    if (!holder || !*holder)
        return;
    if (gNotifyPort) {
        // The source belongs to the port, so it is invalidated before the port is deleted.
        gNotifyPort->runLoopSource()->invalidate();
        delete gNotifyPort;
        gNotifyPort = nullptr;
    }
    std::free(*holder);
    *holder = nullptr;
}

}  // namespace

DeviceHandleManagement* DeviceHandleManagementClass()
{
    if (gDeviceHandleManagement)
        return gDeviceHandleManagement;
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
    // This may be null when memory runs out; scan and destructor check for that.
    self->scanner = ScannerClass(self);
    gDeviceHandleManagement = self;
    return self;
}

Scanner* ScannerClass(DeviceHandleManagement* owner)
{
    auto* self = static_cast<Scanner*>(std::calloc(1, sizeof(Scanner)));
    if (!self)
        return nullptr;
    self->owner = owner;
    self->scan = MacScanner_scan;
    self->destructor = scannerDestructor;
    // The CD-ROM search's notification port, served by this thread's run loop. Without it that
    // search is left out; the others still run.
    if (!gNotifyPort) {
        // The global now owns the port, and scannerDestructor deletes it. A later scanner reuses
        // an existing port.
        gNotifyPort = platform::NotificationPort::create().release();
        if (gNotifyPort)
            platform::RunLoop::current().addSource(gNotifyPort->runLoopSource());
    }
    return self;
}

void MacScanner_scan(Scanner* self)
{
    // Without a lock object the searches still run, only unguarded against other processes.
    QlLock* scanLock = QL_LOCK_Class();
    if (scanLock) {
        scanLock->initLock(scanLock, "adascan");
        // A scan racing another process's is not run: no controller is found (the lock logs why).
        if (!scanLock->lock(scanLock)) {
            scanLock->destructor(&scanLock);
            return;
        }
    }
    MacScanner_atapi_scan(self);
    MacScanner_driver_scan(self);
    MacScanner_cdrom_scan(self);
    if (scanLock) {
        scanLock->unlock(scanLock);
        scanLock->destructor(&scanLock);
    }
}
