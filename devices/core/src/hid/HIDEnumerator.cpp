/*
 * Lists the HID devices in the registry, optionally narrowed to a vendor and a product, and copies
 * their properties into plain records. No device is opened for this. An empty list can mean that
 * nothing matched or that the registry could not be read.
 */
#include "devices/core/HIDEnumerator.h"

#include "../os/KernelReturn.h"
#include "devices/core/WideText.h"
#include "HIDDeviceRecord.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/IOObject.h"

namespace Kelvor {

namespace ret = platform::ret;

std::vector<HIDDeviceInfo> HIDEnumerator::enumerate(uint16_t vendorId, uint16_t productId)
{
    platform::Matching matching = platform::Matching::byClass(platform::hid::kDeviceClass);
    // An id of 0 means no restriction. Other ids are given as signed 16-bit numbers with the same
    // bits, so 43981 (0xABCD) is passed as -21555.
    if (vendorId != 0)
        matching.propertyMatch["VendorID"] = platform::PropertyValue::number(static_cast<int16_t>(vendorId), 16);
    if (productId != 0)
        matching.propertyMatch["ProductID"] = platform::PropertyValue::number(static_cast<int16_t>(productId), 16);
    platform::ServiceIterator iterator;
    const platform::ReturnCode result = platform::Registry::getMatchingServices(matching, &iterator);
    if (result != ret::kSuccess) {
        reportKernelError("*** Error - IOServiceGetMatchingServices().\n", result);
        return {};
    }
    std::vector<HIDDeviceInfo> devices;
    // A handle of 0 marks the end of the iteration.
    while (platform::RegistryEntryId handle = iterator.next()) {
        IOObject service(handle);
        std::string path;
        // A service with neither a path nor an entry id ends the whole listing with an empty
        // result, including the devices gathered so far.
        if (!readDevicePath(handle, &path, nullptr))
            return {};
        HIDDeviceInfo info;
        info.path = widenBytes(path);
        info.serialNumber = IOKitUtilities::getSerialNumber(service);
        info.vendorId = IOKitUtilities::getVendorID(service);
        info.productId = IOKitUtilities::getProductID(service);
        // Manufacturer and product are searched in the device and its ancestors only.
        platform::PropertyValue text;
        // The field stays empty when the property is missing or is not a string.
        if (platform::Registry::searchProperty(handle, "Manufacturer", true, true, &text) == ret::kSuccess &&
            text.toString())
            info.manufacturer = wideFromUtf8(*text.toString());
        // The variable is reused, so the result code must be tested first, or a failed search
        // could leave the manufacturer's text as the product.
        if (platform::Registry::searchProperty(handle, "Product", true, true, &text) == ret::kSuccess &&
            text.toString())
            info.product = wideFromUtf8(*text.toString());
        info.releaseNumber = IOKitUtilities::GetServiceUShortProperty(handle, "VersionNumber");
        // Only input and output sizes are recorded; the feature report ceiling is read from the
        // opened device in HIDFeatureReportProvider::Data::start.
        info.maxInputReportSize = IOKitUtilities::GetServiceUShortProperty(handle, "MaxInputReportSize");
        info.maxOutputReportSize = IOKitUtilities::GetServiceUShortProperty(handle, "MaxOutputReportSize");
        info.usagePage = IOKitUtilities::GetServiceUShortProperty(handle, "PrimaryUsagePage");
        info.usage = IOKitUtilities::GetServiceUShortProperty(handle, "PrimaryUsage");
        devices.push_back(std::move(info));
    }
    return devices;
}

} // namespace Kelvor
