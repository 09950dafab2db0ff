#pragma once
// Reads of device facts from the registry with fixed fallbacks, shared by the drive and HID
// entry points, HID discovery and the machine fingerprint; and the operating system's version.

#include "devices/core/IOObject.h"
#include "platform/Hid.h"
#include "platform/PropertyValue.h"
#include "platform/Registry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kelvor {
namespace IOKitUtilities {

using platform::RegistryEntryId;

// Registry getters on a service (the service, then its descendants, then its ancestors).
std::optional<platform::PropertyValue> GetServiceTypeRefProperty(RegistryEntryId service, const std::string& key);
std::string GetServiceName(RegistryEntryId service);
std::string GetServiceStringProperty(RegistryEntryId service, const std::string& key);
uint16_t GetServiceUShortProperty(RegistryEntryId service, const std::string& key);
int32_t GetServiceIntProperty(RegistryEntryId service, const std::string& key);
uint64_t GetServiceUInt64Property(RegistryEntryId service, const std::string& key);
int8_t GetServiceCharProperty(RegistryEntryId service, const std::string& key);
std::optional<platform::PropertyDictionary> GetServiceDictionaryProperty(RegistryEntryId service,
                                                                         const std::string& key);
std::optional<platform::PropertyArray> GetServiceArrayProperty(RegistryEntryId service, const std::string& key);
bool IsOpticalDevice(RegistryEntryId service);
uint8_t GetDeviceSCSIType(RegistryEntryId service);
bool IsBlockStorageDevice(RegistryEntryId service);

/** The first service with that BSD name, owned by the caller; 0 when none. */
RegistryEntryId GetIORegistryEntryFromBSDName(const std::string& bsdName);
/** The first dictionary of the array holding `value` among its values. */
std::optional<platform::PropertyDictionary> FindDictionaryForDataType(const platform::PropertyArray& array,
                                                                      const std::string& value);
/** The value under "_items". */
std::optional<platform::PropertyValue> GetItemsArrayFromDictionary(const platform::PropertyDictionary& dictionary);
/** The macOS version from the kernel release ("23.1.0" gives "14.1.0"); empty on failure. */
std::string DetermineMacOsVersion();

// Identity of a device entry, each key in its fallback order.
uint16_t getVendorID(const IOObject& object);
uint16_t getProductID(const IOObject& object);
std::wstring getSerialNumber(const IOObject& object);
std::wstring getBSDName(const IOObject& object);
std::wstring getVendorName(const IOObject& object);
std::wstring getProductName(const IOObject& object);

// Properties of an HID device object.
uint16_t get_short_property(const platform::HidDevice* device, const std::string& key);
int32_t get_int_property(const platform::HidDevice* device, const std::string& key);
std::wstring get_string_property(const platform::HidDevice* device, const std::string& key);
uint16_t get_vendor_id(const platform::HidDevice* device);
uint16_t get_product_id(const platform::HidDevice* device);
uint16_t get_release_number(const platform::HidDevice* device);
uint16_t get_max_report_length(const platform::HidDevice* device);
uint16_t get_max_output_length(const platform::HidDevice* device);
uint16_t get_max_feature_length(const platform::HidDevice* device);
uint16_t get_usage(const platform::HidDevice* device);
uint16_t get_usage_page(const platform::HidDevice* device);
std::wstring get_serial_number(const platform::HidDevice* device);
std::wstring get_manufacturer_string(const platform::HidDevice* device);
std::wstring get_product_string(const platform::HidDevice* device);

} // namespace IOKitUtilities
} // namespace Kelvor
