// The three device searches of a scan and the identification of what they find.
#include "DeviceDiscovery.h"

#include "DeviceHandleManagement.h"
#include "MacFileHandle.h"
#include "QuilletIdentity.h"
#include "platform/Registry.h"
#include "ql_api/QlStatus.h"

#include <cstring>
#include <iterator>
#include <strings.h>

platform::NotificationPort* gNotifyPort = nullptr;

namespace {

using platform::Matching;
using platform::PropertyDictionary;
using platform::PropertyValue;
using platform::Registry;
using platform::RegistryEntryId;
using platform::ServiceIterator;
namespace ret = platform::ret;
namespace id = ql::identity;

constexpr int kDextSearchDepth = 5;  // the service and 4 ancestors

Matching userClientDevices(int peripheralDeviceType)
{
    return Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskUserClientDevice"},
                                   {"Peripheral Device Type", PropertyValue::number(peripheralDeviceType)}});
}

void keepOrDestroy(Scanner* scanner, FileHandle* handle)
{
    if (handle->identify(handle) == 1)
        scanner->owner->registerFileHandle(scanner->owner, &handle);  // destroys what it cannot keep
    else
        handle->destructor(&handle);
}

// A product text the enclosure bridges report.
bool isBridgeProduct(const char* product, bool ignoreCase)
{
    for (const char* text : id::kBridgeProducts) {
        if (ignoreCase ? strcasecmp(product, text) == 0 : std::strncmp(product, text, std::strlen(text)) == 0)
            return true;
    }
    return false;
}

}  // namespace

void StripWhiteSpace(char* text, uint32_t length)
{
    if (!text)
        return;
    for (uint32_t i = length; i > 0 && text[i - 1] == ' '; --i)
        text[i - 1] = '\0';
}

uint8_t IdentifyByInquiry(FileHandle* handle)
{
    uint8_t data[36] = {};
    const uint8_t inquiry[6] = {0x12, 0, 0, 0, sizeof(data), 0};
    // Straight to the device, not through the mailbox: the bridge itself answers.
    if (MacSCSI_process(handle, inquiry, sizeof(inquiry), data, sizeof(data), 1) != ql::status::kSuccess)
        return 0;
    char vendor[9] = {};
    std::memcpy(vendor, data + 8, 8);
    StripWhiteSpace(vendor, 8);
    if (strncasecmp(vendor, id::kVendor, std::strlen(id::kVendor)) == 0)
        return 1;
    char product[17] = {};
    std::memcpy(product, data + 16, 16);
    StripWhiteSpace(product, 16);
    const char* const others[] = {id::kChipConfigProduct, id::kChipFamilyConfigProduct, "Console", "VIRTUAL"};
    for (const char* text : others) {
        if (std::strncmp(product, text, std::strlen(text)) == 0)
            return 1;
    }
    return isBridgeProduct(product, false) ? 1 : 0;
}

uint8_t DeviceIdentify(FileHandle* handle) { return IdentifyByInquiry(handle); }

uint8_t IsDextConnected(RegistryEntryId service)
{
    RegistryEntryId entry = service;
    bool ownEntry = false;  // ancestors come as references of our own
    uint8_t result = 0;
    for (int step = 0; step < kDextSearchDepth; ++step) {
        std::string name;
        if (Registry::getName(entry, &name) != ret::kSuccess)
            break;
        if (name.compare(0, std::strlen(id::kDextNamePrefix), id::kDextNamePrefix) == 0) {
            result = 1;
            break;
        }
        RegistryEntryId parent = platform::kNoRegistryEntry;
        if (step + 1 == kDextSearchDepth || Registry::getParent(entry, &parent) != ret::kSuccess)
            break;
        if (ownEntry)
            Registry::release(entry);
        entry = parent;
        ownEntry = true;
    }
    if (ownEntry)
        Registry::release(entry);
    return result;
}

void DeviceDetect(Scanner* scanner, RegistryEntryId service)
{
    PropertyDictionary properties;
    if (Registry::copyProperties(service, &properties) == ret::kSuccess) {
        auto vendor = properties.find("Vendor Identification");
        if (vendor != properties.end()) {
            const std::string* text = vendor->second.toString();
            if (!text || *text != id::kVendorProperty) {
                Registry::release(service);
                return;
            }
        }
    }
    if (FileHandle* handle = MacDeviceHandleClass(service))
        keepOrDestroy(scanner, handle);
    else
        Registry::release(service);
}

void DriverDetect(Scanner* scanner, RegistryEntryId service)
{
    FileHandle* handle = MacDriverHandleClass(service);
    if (!handle) {
        Registry::release(service);
        return;
    }
    if (handle->identify(handle) == 1) {
        handle->sendHeader = IsDextConnected(service);
        scanner->owner->registerFileHandle(scanner->owner, &handle);
    } else {
        handle->destructor(&handle);
    }
}

void CDROMDetect(Scanner* scanner, RegistryEntryId service)
{
    PropertyDictionary properties;
    if (Registry::copyProperties(service, &properties) != ret::kSuccess) {
        Registry::release(service);
        return;
    }
    const std::string* product = nullptr;
    auto characteristics = properties.find("Device Characteristics");
    if (characteristics != properties.end()) {
        if (const PropertyDictionary* dictionary = characteristics->second.toDictionary()) {
            auto name = dictionary->find("Product Name");
            if (name != dictionary->end())
                product = name->second.toString();
        }
    }
    if (product && !isBridgeProduct(product->c_str(), true)) {
        Registry::release(service);
        return;
    }
    if (FileHandle* handle = MacCDROMHandleClass(service))
        keepOrDestroy(scanner, handle);
    else
        Registry::release(service);
}

void MacScanner_atapi_scan(Scanner* self)
{
    ServiceIterator iterator;
    if (Registry::getMatchingServices(userClientDevices(3), &iterator) != ret::kSuccess)
        return;
    while (RegistryEntryId service = iterator.next())
        DeviceDetect(self, service);
}

void MacScanner_driver_scan(Scanner* self)
{
    ServiceIterator iterator;
    if (Registry::getMatchingServices(userClientDevices(12), &iterator) != ret::kSuccess)
        return;
    while (RegistryEntryId service = iterator.next())
        DriverDetect(self, service);
}

void MacScanner_cdrom_scan(Scanner* self)
{
    if (!gNotifyPort)
        return;
    auto deviceAdded = [self](ServiceIterator& iterator) {
        while (RegistryEntryId service = iterator.next())
            CDROMDetect(self, service);
    };
    ServiceIterator iterator;
    if (Registry::addMatchingNotification(*gNotifyPort, platform::NotificationType::FirstMatch,
                                          Matching::byProperties({{"SCSITaskDeviceCategory", "SCSITaskAuthoringDevice"}}),
                                          deviceAdded, &iterator) != ret::kSuccess)
        return;
    // The devices present now; later arrivals are not watched: the notification ends with its
    // iterator.
    deviceAdded(iterator);
    iterator.release();
}
