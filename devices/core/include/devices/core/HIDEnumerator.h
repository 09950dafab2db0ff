#pragma once
// The HID devices present now, optionally of one vendor and product.

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor {

struct HIDDeviceInfo {
    std::wstring path; // service-plane path, or the entry-ID path when that cannot be read
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::wstring serialNumber;
    uint16_t releaseNumber = 0;
    std::wstring manufacturer;
    std::wstring product;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    int8_t interfaceNumber = -1;
    uint16_t maxInputReportSize = 0;
    uint16_t maxOutputReportSize = 0;
};

class HIDEnumerator {
public:
    /** An id of 0 matches any value. */
    static std::vector<HIDDeviceInfo> enumerate(uint16_t vendorId, uint16_t productId);
};

} // namespace Kelvor
