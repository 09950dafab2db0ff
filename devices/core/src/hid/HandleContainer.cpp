/*
 * Opens a HID device from its path and holds it for several threads. The path is either an entry
 * id path or a registry path, and both lead to a service from which the device object is made and
 * opened. The held pointer is read and replaced under a mutex, and callers work on their own
 * counted copy. The device is closed when the last copy goes, through the deleter set up in the
 * pointer's constructor.
 */
#include "devices/core/HandleContainer.h"

#include "../os/KernelReturn.h"
#include "devices/core/WideText.h"
#include "devices/core/EntryIDPath.h"
#include "devices/core/IOObject.h"
#include "devices/core/IOKitUtilities.h"

namespace Kelvor {

namespace ret = platform::ret;

// Stays empty for service 0 or when no device object can be made, and openDevice tests for that.
IOHIDDevicePtr::IOHIDDevicePtr(platform::RegistryEntryId service)
{
    if (service == 0)
        return;
    std::shared_ptr<platform::HidDevice> made = platform::HidDevice::create(service);
    if (!made)
        return;
    // The last owner closes the device only while it is still there: a device that has gone has
    // no class any more or has lost its transport properties.
    platform::HidDevice* raw = made.get();
    // The deleter owns the real reference through its copy of made, so the object is alive while
    // it is questioned and closed. Exceptions stop here, because a shared_ptr deleter must not
    // throw.
    m_device = std::shared_ptr<platform::HidDevice>(raw, [made](platform::HidDevice*) mutable {
        try {
            const platform::RegistryEntryId service = made->service();
            std::string className;
            if (service != 0 && platform::Registry::getClassName(service, &className) == ret::kSuccess &&
                !made->property("Transport").isNone() && !made->property("LocationID").isNone())
                made->close(platform::hid::kOptionsNone);
        } catch (...) {
        }
        made.reset();
    });
}

HandleContainer::HandleContainer(std::wstring devicePath, IEntryPoint::AccessMode access, IEntryPoint::ShareMode share)
    : path(std::move(devicePath)), accessMode(access), shareMode(share)
{
}

bool HandleContainer::holdsDevice() const
{
    const std::lock_guard<std::mutex> lock(m_deviceMutex);
    return static_cast<bool>(m_device);
}

IOHIDDevicePtr HandleContainer::deviceNow() const
{
    const std::lock_guard<std::mutex> lock(m_deviceMutex);
    // The copy keeps the device open for the caller, even if dropDevice runs right after.
    return m_device;
}

void HandleContainer::dropDevice()
{
    IOHIDDevicePtr dropped;
    {
        const std::lock_guard<std::mutex> lock(m_deviceMutex);
        std::swap(dropped, m_device);
    }
    // The last reference closes the device: outside the lock, so a check never waits for it.
}

// An empty path returns before anything changes, while each later failure also drops the device
// held so far. After such a failure holdsDevice is false and a new start tries to open again.
bool HandleContainer::openDevice()
{
    if (path.empty())
        return false;
    const std::string narrow = narrowLow8(path);
    IOObject service;
    if (EntryIDPath::isEntryIdPath(narrow)) {
        platform::ServiceIterator iterator;
        const auto matching = platform::Matching::byEntryId(EntryIDPath::getEntryIdFromPath(narrow));
        // An id of 0 means that no number could be read, as with a prefix followed by no digits.
        // The lookup is then skipped and the empty service ends the call below.
        if (matching.entryId != 0) {
            const platform::ReturnCode result = platform::Registry::getMatchingServices(matching, &iterator);
            if (result != ret::kSuccess)
                reportKernelError("*** Error - IOServiceGetMatchingServices().\n", result);
            else
                service.reset(iterator.next());
        }
    } else {
        service.reset(platform::Registry::entryFromPath(narrow));
    }
    if (!service) {
        dropDevice();
        return false;
    }
    IOHIDDevicePtr device(service.get());
    service.reset();
    if (!device) {
        dropDevice();
        return false;
    }
    // Exclusive mode seizes the device, and any other share mode opens it with no options.
    const uint32_t options =
        shareMode == IEntryPoint::Exclusive ? platform::hid::kOptionsSeizeDevice : platform::hid::kOptionsNone;
    const platform::ReturnCode result = device->open(options);
    if (result != ret::kSuccess) {
        reportKernelError("Can't open IOHIDevice", result);
        dropDevice();
        return false;
    }
    // The device is stored only once it is open, so deviceNow never hands out one whose opening
    // failed. The lock is not held during the slow open.
    const std::lock_guard<std::mutex> lock(m_deviceMutex);
    m_device = std::move(device);
    return true;
}

} // namespace Kelvor
