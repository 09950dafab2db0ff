/*
 * Turns a registry service into the path and the identifying data by which a HID device is known.
 * Both functions prefer the service-plane path and fall back to one made from the entry id. They
 * differ in what they demand: readDevicePath is content with either source, while createHIDDevice
 * cannot do without the entry id.
 */
#include "HIDDeviceRecord.h"

#include "../os/KernelReturn.h"
#include "devices/core/WideText.h"
#include "devices/core/EntryIDPath.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/IOObject.h"

namespace Kelvor {

namespace ret = platform::ret;

bool readDevicePath(platform::RegistryEntryId service, std::string* path, uint64_t* entryIdOut)
{
    std::string planePath;
    const platform::ReturnCode pathResult = platform::Registry::getPath(service, &planePath, 512);
    uint64_t entryId = 0;
    const platform::ReturnCode idResult = platform::Registry::getEntryId(service, &entryId);
    // One of the two is enough. If only the path could be read, the call succeeds and the entry id
    // handed out is 0.
    if (idResult != ret::kSuccess && pathResult != ret::kSuccess) {
        reportKernelError("Can't get IORegistryEntryGetRegistryEntryID.\n", idResult);
        return false;
    }
    if (entryIdOut)
        *entryIdOut = entryId;
    *path = pathResult == ret::kSuccess ? planePath : EntryIDPath::createPathFromEntryID(entryId);
    return true;
}

KnownHIDDevice createHIDDevice(platform::RegistryEntryId service)
{
    KnownHIDDevice record;
    std::string planePath;
    const platform::ReturnCode pathResult = platform::Registry::getPath(service, &planePath, 512);
    // Reported but not fatal, as the entry id can still supply a path.
    if (pathResult != ret::kSuccess)
        reportKernelError("Can't get IORegistryEntryGetPath.\n", pathResult);
    uint64_t entryId = 0;
    const platform::ReturnCode idResult = platform::Registry::getEntryId(service, &entryId);
    if (idResult != ret::kSuccess) {
        reportKernelError("Can't get IORegistryEntryGetRegistryEntryID.\n", idResult);
        // The path is still empty here, even if the plane path was read, and that is how the
        // caller recognises the failure.
        return record;
    }
    record.path = widenBytes(pathResult == ret::kSuccess ? planePath : EntryIDPath::createPathFromEntryID(entryId));
    record.entryId = entryId;
    // The getters read through a borrowed handle: the caller keeps its reference.
    platform::Registry::retain(service);
    IOObject borrowed(service);
    record.serialNumber = IOKitUtilities::getSerialNumber(borrowed);
    record.vendorId = IOKitUtilities::getVendorID(borrowed);
    record.productId = IOKitUtilities::getProductID(borrowed);
    return record;
}

} // namespace Kelvor
