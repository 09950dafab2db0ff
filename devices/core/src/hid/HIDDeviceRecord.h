#pragma once
// How the HID listing and the hot-plug handler name and record one device.

#include "platform/Registry.h"

#include <cstdint>
#include <string>

namespace Kelvor {

/** The service-plane path of the service (512 bytes at most), or its entry-ID path when that
 *  cannot be had; false (reported) when the entry id cannot be read either. `entryId` may be
 *  null. */
bool readDevicePath(platform::RegistryEntryId service, std::string* path, uint64_t* entryId);

struct KnownHIDDevice {
    std::wstring path;
    std::wstring serialNumber;
    uint64_t entryId = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

/** The record of one service; an empty path when it cannot be made. */
KnownHIDDevice createHIDDevice(platform::RegistryEntryId service);

} // namespace Kelvor
