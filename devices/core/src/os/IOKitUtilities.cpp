/*
 * Reads properties of registry entries and HID devices and turns them into plain numbers and text.
 * The registry readers go through one search function that looks below an entry, above it, or both
 * in turn, and small converters then narrow the value or report that it is absent. The identity
 * readers try several keys in a fixed order, because different kinds of device store the same fact
 * under different names. The HID readers ask the device object directly, without a search. A
 * failed read gives a fallback such as 0, -1 or empty text, not an error.
 */
#include "devices/core/IOKitUtilities.h"

#include "devices/core/WideText.h"
#include "devices/core/Logging.h"
#include "platform/Sysctl.h"

#include <cerrno>
#include <cstdio>
#include <initializer_list>

namespace Kelvor {
namespace IOKitUtilities {

using platform::PropertyValue;
namespace ret = platform::ret;

namespace {

enum class Search { DownThenUp, Up, Down };

// With DownThenUp the upward search runs only if the downward one found nothing, so a value below
// the entry wins over one above it. Service 0 finds nothing.
std::optional<PropertyValue> search(RegistryEntryId service, const std::string& key, Search order)
{
    if (service == 0)
        return std::nullopt;
    PropertyValue value;
    if (order != Search::Up && platform::Registry::searchProperty(service, key, true, false, &value) == ret::kSuccess)
        return value;
    if (order != Search::Down && platform::Registry::searchProperty(service, key, true, true, &value) == ret::kSuccess)
        return value;
    return std::nullopt;
}

// Numbers convert to a narrower width by truncation, as the platform's number reads do.
template <typename T> std::optional<T> numberAs(const std::optional<PropertyValue>& value)
{
    // A missing property and one that is not a number both end as no value, and the caller picks
    // the fallback.
    if (!value)
        return std::nullopt;
    auto number = value->toNumber();
    if (!number)
        return std::nullopt;
    return static_cast<T>(*number);
}

std::optional<std::string> textOf(const std::optional<PropertyValue>& value)
{
    if (!value || !value->toString())
        return std::nullopt;
    return *value->toString();
}

// Returns the first id that is present and not zero, so a key that holds 0 does not hide a good
// value under a later key. Ids from 32768 up pass through a negative number and come back whole:
// 49152 is read as -16384 and returned as 49152.
uint16_t firstNonZeroId(const IOObject& object, std::initializer_list<const char*> keys)
{
    if (!object)
        return 0;
    for (const char* key : keys) {
        const auto id = numberAs<int16_t>(search(object.get(), key, Search::DownThenUp));
        if (id && *id != 0)
            return static_cast<uint16_t>(*id);
    }
    return 0;
}

// The first key that holds a text ends the search, even when that text converts to nothing.
std::wstring firstText(const IOObject& object, std::initializer_list<const char*> keys)
{
    if (!object)
        return {};
    for (const char* key : keys) {
        if (auto text = textOf(search(object.get(), key, Search::Up)))
            return wideFromUtf8(*text);
    }
    return {};
}

// A null device reads as a default value, so the device readers below need no null test of their
// own.
PropertyValue hidProperty(const platform::HidDevice* device, const std::string& key)
{
    return device ? device->property(key) : PropertyValue();
}

} // namespace

std::optional<PropertyValue> GetServiceTypeRefProperty(RegistryEntryId service, const std::string& key)
{
    return search(service, key, Search::DownThenUp);
}

// Service 0 and a failed lookup both give empty text.
std::string GetServiceName(RegistryEntryId service)
{
    std::string name;
    if (service == 0 || platform::Registry::getName(service, &name) != ret::kSuccess)
        return {};
    if (name.size() > 127)
        name.resize(127); // the platform's name buffer holds 128 bytes with the terminator
    return name;
}

std::string GetServiceStringProperty(RegistryEntryId service, const std::string& key)
{
    return textOf(search(service, key, Search::DownThenUp)).value_or(std::string());
}

// Returns 0 when the property is missing, so a caller cannot tell that from a stored 0.
uint16_t GetServiceUShortProperty(RegistryEntryId service, const std::string& key)
{
    return static_cast<uint16_t>(numberAs<int16_t>(search(service, key, Search::DownThenUp)).value_or(0));
}

// Here the fallback is -1, which leaves 0 as a real value.
int32_t GetServiceIntProperty(RegistryEntryId service, const std::string& key)
{
    return numberAs<int32_t>(search(service, key, Search::DownThenUp)).value_or(-1);
}

uint64_t GetServiceUInt64Property(RegistryEntryId service, const std::string& key)
{
    // The number is read as signed and cast back, which keeps all 64 bits. A missing property
    // gives 0.
    return static_cast<uint64_t>(numberAs<int64_t>(search(service, key, Search::DownThenUp)).value_or(0));
}

// Keeps the low 8 bits, so a stored 255 comes back as -1, the same as a missing property.
int8_t GetServiceCharProperty(RegistryEntryId service, const std::string& key)
{
    return numberAs<int8_t>(search(service, key, Search::DownThenUp)).value_or(-1);
}

std::optional<platform::PropertyDictionary> GetServiceDictionaryProperty(RegistryEntryId service,
                                                                         const std::string& key)
{
    // The result is a copy of the dictionary, as the value found here ends with this call. A value
    // of another type counts as missing.
    auto value = search(service, key, Search::DownThenUp);
    if (!value || !value->toDictionary())
        return std::nullopt;
    return *value->toDictionary();
}

std::optional<platform::PropertyArray> GetServiceArrayProperty(RegistryEntryId service, const std::string& key)
{
    auto value = search(service, key, Search::DownThenUp);
    if (!value || !value->toArray())
        return std::nullopt;
    return *value->toArray();
}

bool IsOpticalDevice(RegistryEntryId service)
{
    // An absent type compares unequal to 5, so a missing property gives false.
    return numberAs<int8_t>(search(service, "Peripheral Device Type", Search::DownThenUp)) == int8_t(5);
}

uint8_t GetDeviceSCSIType(RegistryEntryId service)
{
    const auto type = numberAs<int8_t>(search(service, "Peripheral Device Type", Search::DownThenUp));
    // 255 stands for a missing type. A stored 255 gives the same result, since it is narrowed to
    // -1 and widened back.
    return type ? static_cast<uint8_t>(*type) : 255;
}

bool IsBlockStorageDevice(RegistryEntryId service)
{
    const auto type = numberAs<int8_t>(search(service, "Peripheral Device Type", Search::DownThenUp));
    // Type 0 is one of the accepted values, so presence is tested first: with a fallback of 0, an
    // entry without the property would count as block storage.
    return type && (*type == 0 || *type == 14);
}

RegistryEntryId GetIORegistryEntryFromBSDName(const std::string& bsdName)
{
    platform::ServiceIterator iterator;
    if (platform::Registry::getMatchingServices(platform::Matching::byProperties({{"BSD Name", bsdName}}), &iterator) !=
        ret::kSuccess)
        return 0;
    return iterator.next(); // the first match, owned by the caller; the rest go with the iterator
}

// Returns a copy of the first dictionary in the array that holds the text as a value, under
// whatever key. Elements that are not dictionaries are passed over, and values nested deeper are
// not searched.
std::optional<platform::PropertyDictionary> FindDictionaryForDataType(const platform::PropertyArray& array,
                                                                      const std::string& value)
{
    const PropertyValue wanted(value);
    for (const PropertyValue& element : array) {
        const platform::PropertyDictionary* dictionary = element.toDictionary();
        if (!dictionary)
            continue;
        for (const auto& [key, item] : *dictionary) {
            if (item == wanted)
                return *dictionary;
        }
    }
    return std::nullopt;
}

// Hands back whatever stands under the key without testing its type, so the caller must check that
// it is an array.
std::optional<PropertyValue> GetItemsArrayFromDictionary(const platform::PropertyDictionary& dictionary)
{
    auto it = dictionary.find("_items");
    if (it == dictionary.end())
        return std::nullopt;
    return it->second;
}

// Derives the system version from the kernel release, changing the first number and passing the
// other two through: release 22.4.0 gives 13.4.0, and 19.6.0 gives 15.6.0. The result is empty
// when the release cannot be read or parsed.
std::string DetermineMacOsVersion()
{
    auto release = platform::Sysctl::readString("kern.osrelease");
    if (!release) {
        Logging::error() << "DetermineMacOsVersion error: " << ENOENT;
        return {};
    }
    std::string text = release->substr(0, 255);
    short major = 0, minor = 0, patch = 0;
    // All three numbers must be there: "22.4" fills two and is refused, while text after the third
    // number is ignored.
    if (std::sscanf(text.c_str(), "%hd.%hd.%hd", &major, &minor, &patch) < 3) {
        Logging::error() << "DetermineMacOsVersion version parse error!";
        return {};
    }
    // Darwin 19 and older map to 10.x minus 4 (kept as the family's stored values use it).
    const int mapped = major <= 19 ? major - 4 : major - 9;
    return std::to_string(mapped) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

uint16_t getVendorID(const IOObject& object)
{
    // The order of the keys is their priority, and a later one is tried when the earlier ones are
    // missing or 0.
    return firstNonZeroId(object, {"idVendor", "Vendor_ID", "Device Vendor ID"});
}

uint16_t getProductID(const IOObject& object)
{
    return firstNonZeroId(object, {"idProduct", "Product_ID", "Device Product ID"});
}

std::wstring getSerialNumber(const IOObject& object)
{
    // A key is searched up through the parents before the next one is tried, so "GUID" is used
    // only if neither serial number is found on that way.
    return firstText(object, {"Serial Number", "USB Serial Number", "GUID"});
}

std::wstring getBSDName(const IOObject& object)
{
    if (!object)
        return {};
    // Searches downward only, so a name that belongs to an entry above is not taken for this
    // object's own.
    auto name = textOf(search(object.get(), "BSD Name", Search::Down));
    // Returning here keeps a missing name from turning into a bare "/dev/". With a name such as
    // "disk2" the result is "/dev/disk2".
    if (!name)
        return {};
    return L"/dev/" + wideFromUtf8(*name);
}

std::wstring getVendorName(const IOObject& object)
{
    // Keys come before distance: a "USB Vendor Name" found on a parent wins over a plain "Vendor"
    // on the object itself.
    return firstText(object, {"USB Vendor Name", "Vendor Name", "FireWire Vendor Name", "Vendor Identification",
                              "Vendor", "Manufacturer"});
}

std::wstring getProductName(const IOObject& object)
{
    // Follows the same rule as the vendor name, with the more general keys last.
    return firstText(object, {"Product Name", "USB Product Name", "FireWire Product Name", "Product Identification",
                              "Product", "Model"});
}

// Keeps the low 16 bits: 65535 comes back as 65535, while 65544 would give 8. A missing property
// or one that is not a number gives 0.
uint16_t get_short_property(const platform::HidDevice* device, const std::string& key)
{
    auto number = hidProperty(device, key).toNumber();
    return number ? static_cast<uint16_t>(static_cast<int16_t>(*number)) : 0;
}

int32_t get_int_property(const platform::HidDevice* device, const std::string& key)
{
    auto number = hidProperty(device, key).toNumber();
    // Uses -1 where the 16-bit reader uses 0, so here a stored 0 can be told from a missing value.
    return number ? static_cast<int32_t>(*number) : -1;
}

std::wstring get_string_property(const platform::HidDevice* device, const std::string& key)
{
    const PropertyValue value = hidProperty(device, key);
    // A value that is not text gives an empty string, the same as a missing one.
    return value.toString() ? wideFromUtf8(*value.toString()) : std::wstring();
}

uint16_t get_vendor_id(const platform::HidDevice* device)
{
    return get_short_property(device, "VendorID");
}
uint16_t get_product_id(const platform::HidDevice* device)
{
    return get_short_property(device, "ProductID");
}
uint16_t get_release_number(const platform::HidDevice* device)
{
    return get_short_property(device, "VersionNumber");
}
// HIDInputReportProvider sizes its receive buffer with this, so a device without the property
// leads to a length of 0.
uint16_t get_max_report_length(const platform::HidDevice* device)
{
    return get_short_property(device, "MaxInputReportSize");
}
uint16_t get_max_output_length(const platform::HidDevice* device)
{
    return get_short_property(device, "MaxOutputReportSize");
}
uint16_t get_max_feature_length(const platform::HidDevice* device)
{
    return get_short_property(device, "MaxFeatureReportSize");
}
uint16_t get_usage(const platform::HidDevice* device)
{
    return get_short_property(device, "PrimaryUsage");
}
uint16_t get_usage_page(const platform::HidDevice* device)
{
    return get_short_property(device, "PrimaryUsagePage");
}
// Asks for the device's own "SerialNumber" key, unlike getSerialNumber above, which searches the
// registry under other names.
std::wstring get_serial_number(const platform::HidDevice* device)
{
    return get_string_property(device, "SerialNumber");
}
std::wstring get_manufacturer_string(const platform::HidDevice* device)
{
    return get_string_property(device, "Manufacturer");
}
std::wstring get_product_string(const platform::HidDevice* device)
{
    return get_string_property(device, "Product");
}

} // namespace IOKitUtilities
} // namespace Kelvor
