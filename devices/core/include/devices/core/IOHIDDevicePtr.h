#pragma once
// Shared owner of one HID device object. The last owner closes the device, unless it has gone
// away, and releases the object.

#include "platform/Hid.h"
#include "platform/Registry.h"

#include <memory>

namespace Kelvor {

class IOHIDDevicePtr {
public:
    IOHIDDevicePtr() = default;
    /** Makes the device object for the service (not consumed); empty for 0 or a failure. */
    explicit IOHIDDevicePtr(platform::RegistryEntryId service);

    platform::HidDevice* get() const { return m_device.get(); }
    platform::HidDevice* operator->() const { return m_device.get(); }
    explicit operator bool() const { return static_cast<bool>(m_device); }
    void reset() { m_device.reset(); }

private:
    std::shared_ptr<platform::HidDevice> m_device;
};

} // namespace Kelvor
