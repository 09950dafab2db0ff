#pragma once
// The common base of the private parts of the HID objects: their device, its registry path and
// the modes it is opened with.

#include "devices/core/IEntryPoint.h"
#include "devices/core/IOHIDDevicePtr.h"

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
    bool holdsDevice() const { return static_cast<bool>(device); }

    IOHIDDevicePtr device;
    std::wstring path;
    IEntryPoint::AccessMode accessMode;
    IEntryPoint::ShareMode shareMode;
};

} // namespace Kelvor
