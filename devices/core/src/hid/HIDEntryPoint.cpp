/*
 * Represents one HID device, joining feature reports and input reports with the device's identity.
 * The constructor opens a device handle of its own and reads the identity once, so the getters
 * answer from stored values even after close. The feature and input sides hold their devices
 * separately: open starts those two, and close lets go of all three. validateEntryPoint asks the
 * registry whether the service can still be read.
 */
#include "devices/core/HIDEntryPoint.h"

#include "HIDProviderData.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/IOObject.h"

namespace Kelvor {

class HIDEntryPoint::Data : public HandleContainer {
public:
    using HandleContainer::HandleContainer;

    // Checked from any thread while a release may let it go.
    mutable std::mutex serviceMutex;
    // Guarded by serviceMutex in validateEntryPoint and close; the constructor fills it before the
    // object can be shared.
    IOObject service;
    std::wstring serialNumber;
    std::wstring product;
    std::wstring manufacturer;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

HIDEntryPoint::HIDEntryPoint(const std::wstring& path, IEntryPoint::AccessMode accessMode,
                             IEntryPoint::ShareMode shareMode, unsigned size)
    : HIDFeatureReportProvider(path, accessMode, shareMode, size), HIDInputReportProvider(path, accessMode, shareMode),
      d(std::make_unique<Data>(path, accessMode, shareMode))
{
    // A failed open does not throw. The object exists with empty strings and zero ids, and
    // validateEntryPoint returns false for it.
    if (!d->openDevice())
        return;
    // A local reference keeps the device alive while the raw pointer below is in use.
    const IOHIDDevicePtr held = d->deviceNow();
    platform::HidDevice* device = held.get();
    // The service handle is kept, so it carries its own reference.
    const platform::RegistryEntryId service = device->service();
    platform::Registry::retain(service);
    d->service.reset(service);
    d->vendorId = IOKitUtilities::get_vendor_id(device);
    d->productId = IOKitUtilities::get_product_id(device);
    d->serialNumber = IOKitUtilities::get_serial_number(device);
    d->product = IOKitUtilities::get_product_string(device);
    d->manufacturer = IOKitUtilities::get_manufacturer_string(device);
}

// Defaulted here because destroying Data needs its complete type, which only this source file has.
HIDEntryPoint::~HIDEntryPoint() = default;
HIDEntryPoint::HIDEntryPoint(HIDEntryPoint&&) noexcept = default;
HIDEntryPoint& HIDEntryPoint::operator=(HIDEntryPoint&&) noexcept = default;

bool HIDEntryPoint::validateEntryPoint() const
{
    if (!d->holdsDevice())
        return false;
    const std::lock_guard<std::mutex> lock(d->serviceMutex);
    if (!d->service)
        return false;
    std::string path;
    uint64_t entryId = 0;
    // Either answer proves that the service is still there, so the entry id is asked for only when
    // the path fails.
    return platform::Registry::getPath(d->service.get(), &path, 512) == platform::ret::kSuccess ||
           platform::Registry::getEntryId(d->service.get(), &entryId) == platform::ret::kSuccess;
}

std::wstring HIDEntryPoint::getManufacturer() const
{
    return d->manufacturer;
}
std::wstring HIDEntryPoint::getProduct() const
{
    return d->product;
}
std::wstring HIDEntryPoint::getSerialNumber() const
{
    return d->serialNumber;
}
// Returns an empty string for every index.
std::wstring HIDEntryPoint::getIndexedString(uint8_t) const
{
    return {};
}

bool HIDEntryPoint::open(bool withInputReports) const
{
    // Feature reports are needed in both modes, so they start first, and input reports follow only
    // on request.
    if (!featureData().start())
        return false;
    if (!withInputReports)
        return true;
    return inputData().start();
}

void HIDEntryPoint::close() const
{
    // The device goes before the service, so a concurrent validateEntryPoint can already fail at
    // its first test. The lock covers just the release of the service.
    d->dropDevice();
    {
        const std::lock_guard<std::mutex> lock(d->serviceMutex);
        d->service.reset();
    }
    featureData().dropDevice();
    // Reading is stopped before the input side drops its device.
    inputData().stopReadInputReportsAsync();
    inputData().dropDevice();
}

std::wstring HIDEntryPoint::getPath() const
{
    return d->path;
}
uint16_t HIDEntryPoint::getVendorID() const
{
    return d->vendorId;
}
uint16_t HIDEntryPoint::getProductID() const
{
    return d->productId;
}

} // namespace Kelvor
