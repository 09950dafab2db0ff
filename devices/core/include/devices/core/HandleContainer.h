#pragma once
// The common base of the private parts of the HID objects: their device, its registry path and
// the modes it is opened with.

#include "devices/core/IEntryPoint.h"
#include "devices/core/IOHIDDevicePtr.h"

#include <mutex>
#include <string>

namespace Kelvor {

class HandleContainer {
public:
    HandleContainer(std::wstring path, IEntryPoint::AccessMode accessMode, IEntryPoint::ShareMode shareMode);
    virtual ~HandleContainer() = default;

    /** Finds the device by path (service-plane or entry-ID path), makes its device object and
     *  opens it, seized for share mode 0. A failed open drops the device object, so the next
     *  open tries again instead of finding a device that was never opened. */
    bool openDevice();
    // The device is read by transfers and checks on any thread while a release may drop it: it
    // is only handed out as a copy, under its lock.
    bool holdsDevice() const;
    IOHIDDevicePtr deviceNow() const;
    void dropDevice();

    const std::wstring path;
    const IEntryPoint::AccessMode accessMode;
    const IEntryPoint::ShareMode shareMode;

private:
    mutable std::mutex m_deviceMutex;
    IOHIDDevicePtr m_device;
};

} // namespace Kelvor
