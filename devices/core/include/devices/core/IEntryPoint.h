#pragma once
// The interface every device entry point (HID, SCSI, drive) offers.

#include <cstdint>

namespace Kelvor {

class IEntryPoint {
public:
    /** Kept by the entry points, never acted on; the adapters pass 3. */
    enum AccessMode : uint32_t {};
    /** 0 opens the device exclusively (seized); any other value shares it. */
    enum ShareMode : uint32_t { Exclusive = 0, Shared = 1 };

    virtual ~IEntryPoint() = default;
    virtual bool validateEntryPoint() const = 0;
};

} // namespace Kelvor
