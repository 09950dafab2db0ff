// The scanner and the three device searches of a scan.
#include "DeviceDiscovery.h"

#include "DeviceHandleManagement.h"
#include "MacFileHandle.h"
#include "QlLock.h"
#include "QuilletIdentity.h"
#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <cstdlib>
#include <iterator>

// One port shared by all scanners of the process: ScannerClass creates it if absent, and
// destroying a scanner removes it.
platform::NotificationPort* gNotifyPort = nullptr;

namespace {

using platform::Matching;
using platform::PropertyDictionary;
using platform::PropertyValue;
using platform::Registry;
using platform::RegistryEntryId;
using platform::ServiceIterator;
namespace ret = platform::ret;
namespace id = ql::identity;

// Both properties must match, so a search sees only user-client devices of the one peripheral
// type.
Matching userClientDevices(int peripheralDeviceType)
{
    return Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"},
                                   {"Peripheral Device Type", PropertyValue::number(peripheralDeviceType)}});
}

// Takes over the handle: after this call the caller must not use it, because it is either
// registered with the owner or destroyed.
void keepOrDestroy(Scanner* scanner, FileHandle* handle)
{
    if (handle->identify(handle) == 1)
        scanner->owner->registerFileHandle(scanner->owner, handle); // destroys what it cannot keep
    else
        handle->destructor(&handle);
}

void scannerDestructor(Scanner** holder)
{
    if (!holder || !*holder)
        return;
    if (gNotifyPort) {
        // The source is invalidated while the port still exists, so the run loop no longer serves
        // it once it is deleted.
        gNotifyPort->runLoopSource()->invalidate();
        delete gNotifyPort;
        // Clearing the pointer lets a later ScannerClass create a new port and spares a second
        // destructor from deleting it again.
        gNotifyPort = nullptr;
    }
    std::free(*holder);
    *holder = nullptr;
}

} // namespace

// Consumes the service reference: it is released on each path that makes no handle, and left to
// the handle otherwise.
void DeviceDetect(Scanner* scanner, RegistryEntryId service)
{
    PropertyDictionary properties;
    if (Registry::copyProperties(service, &properties) == ret::kSuccess) {
        auto vendor = properties.find("Vendor Identification");
        // Only a vendor that is present and different, or not text, rules a device out. With
        // unreadable properties or no vendor entry, identify() decides.
        if (vendor != properties.end()) {
            const std::string* text = vendor->second.toString();
            if (!text || *text != id::kVendorProperty) {
                Registry::release(service);
                return;
            }
        }
    }
    if (FileHandle* handle = MacDeviceHandleClass(service))
        keepOrDestroy(scanner, handle);
    else
        Registry::release(service);
}

// Takes over the service reference like DeviceDetect, but has no vendor filter, so each matching
// service for which a handle can be made is asked to identify itself.
void DriverDetect(Scanner* scanner, RegistryEntryId service)
{
    FileHandle* handle = MacDriverHandleClass(service);
    if (!handle) {
        Registry::release(service);
        return;
    }
    if (handle->identify(handle) == 1) {
        // Must be set before registering, since registration may destroy the handle.
        handle->sendHeader = IsDextConnected(service);
        scanner->owner->registerFileHandle(scanner->owner, handle);
    } else {
        handle->destructor(&handle);
    }
}

void CDROMDetect(Scanner* scanner, RegistryEntryId service)
{
    PropertyDictionary properties;
    // Stricter than DeviceDetect: a device whose properties cannot be read is dropped.
    if (Registry::copyProperties(service, &properties) != ret::kSuccess) {
        Registry::release(service);
        return;
    }
    // Points into the properties dictionary, so it is valid only while that lives. It stays null
    // when the name is missing or not text.
    const std::string* product = nullptr;
    auto characteristics = properties.find("Device Characteristics");
    if (characteristics != properties.end()) {
        if (const PropertyDictionary* dictionary = characteristics->second.toDictionary()) {
            auto name = dictionary->find("Product Name");
            if (name != dictionary->end())
                product = name->second.toString();
        }
    }
    // A missing product name does not exclude the device; only a name that is not a known bridge
    // does.
    if (product && !isBridgeProduct(product->c_str(), true)) {
        Registry::release(service);
        return;
    }
    if (FileHandle* handle = MacCDROMHandleClass(service))
        keepOrDestroy(scanner, handle);
    else
        Registry::release(service);
}

void MacScanner_atapi_scan(Scanner* self)
{
    ServiceIterator iterator;
    if (Registry::getMatchingServices(userClientDevices(3), &iterator) != ret::kSuccess)
        return;
    // Each service from the iterator comes with a reference, which DeviceDetect disposes of.
    while (RegistryEntryId service = iterator.next())
        DeviceDetect(self, service);
}

void MacScanner_driver_scan(Scanner* self)
{
    ServiceIterator iterator;
    if (Registry::getMatchingServices(userClientDevices(12), &iterator) != ret::kSuccess)
        return;
    while (RegistryEntryId service = iterator.next())
        DriverDetect(self, service);
}

void MacScanner_cdrom_scan(Scanner* self)
{
    // The port is absent when ScannerClass could not create it, and then this search finds
    // nothing.
    if (!gNotifyPort)
        return;
    // Draining the iterator handles the devices it holds. The same function serves as the
    // notification callback and for the direct call below.
    auto deviceAdded = [self](ServiceIterator& iterator) {
        while (RegistryEntryId service = iterator.next())
            CDROMDetect(self, service);
    };
    ServiceIterator iterator;
    if (Registry::addMatchingNotification(*gNotifyPort, platform::NotificationType::FirstMatch,
                                          Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskAuthoringDevice"}}),
                                          deviceAdded, &iterator) != ret::kSuccess)
        return;
    // The devices present now; later arrivals are not watched: the notification ends with its
    // iterator.
    deviceAdded(iterator);
    iterator.release();
}

// Returns null when memory runs out. The owner is borrowed: the scanner's destructor does not free
// it, so it must outlive the scanner.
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
        // The smart pointer gives up ownership here because the global is a plain pointer, deleted
        // in scannerDestructor.
        gNotifyPort = platform::NotificationPort::create().release();
        if (gNotifyPort)
            platform::RunLoop::current().addSource(gNotifyPort->runLoopSource());
    }
    return self;
}

// Holds the "adascan" lock across all three searches, so that scans using that name do not
// overlap. The searches run in a fixed order and each registers what it finds with the owner as it
// goes.
void MacScanner_scan(Scanner* self)
{
    QlLock* scanLock = QL_LOCK_Class();
    if (scanLock) {
        scanLock->initLock(scanLock, "adascan");
        scanLock->lock(scanLock); // without its semaphore the scan runs unprotected
    }
    MacScanner_atapi_scan(self);
    MacScanner_driver_scan(self);
    MacScanner_cdrom_scan(self);
    if (scanLock) {
        // The lock is given up before its object is destroyed, and only after the last search has
        // finished registering handles.
        scanLock->unlock(scanLock);
        scanLock->destructor(&scanLock);
    }
}
