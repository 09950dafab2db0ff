// Identification of the devices discovery finds.
#include "DeviceIdentification.h"

#include "MacScsiTask.h"
#include "QuilletIdentity.h"
#include "platform/Registry.h"
#include "ql_api/QlStatus.h"

#include <cstring>
#include <string>
#include <strings.h>

using platform::Registry;
using platform::RegistryEntryId;
namespace ret = platform::ret;
namespace id = ql::identity;

namespace {

constexpr int kDextSearchDepth = 5; // the service and 4 ancestors

} // namespace

// The two modes differ in length as well as case: "spruce usb3.1" matches only with ignoreCase,
// "Spruce USB3.1 X" only without it.
bool isBridgeProduct(const char* product, bool ignoreCase)
{
    for (const char* text : id::kBridgeProducts) {
        if (ignoreCase ? strcasecmp(product, text) == 0 : std::strncmp(product, text, std::strlen(text)) == 0)
            return true;
    }
    return false;
}

// Works backwards from the end and stops at the first byte that is not a space, so inner spaces
// stay. It writes only inside `length`; a completely filled field needs its terminator from the
// caller.
void StripWhiteSpace(char* text, uint32_t length)
{
    if (!text)
        return;
    for (uint32_t i = length; i > 0 && text[i - 1] == ' '; --i)
        text[i - 1] = '\0';
}

// Any status but success, a CHECK CONDITION included, counts as not identified. The vendor is
// tested first; the product texts matter only when it does not match.
uint8_t IdentifyByInquiry(FileHandle* handle)
{
    uint8_t data[36] = {};
    const uint8_t inquiry[6] = {0x12, 0, 0, 0, sizeof(data), 0};
    // Straight to the device, not through the mailbox: the bridge itself answers.
    if (MacSCSI_process(handle, inquiry, sizeof(inquiry), data, sizeof(data), 1) != ql::status::kSuccess)
        return 0;
    // INQUIRY data holds the vendor in bytes 8 to 15 and the product in bytes 16 to 31,
    // unterminated; the extra zero byte ends each copy.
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

uint8_t DeviceIdentify(FileHandle* handle)
{
    return IdentifyByInquiry(handle);
}

// Climbs the registry from the service towards the root and compares each name's beginning with
// the extension's prefix. The caller's reference to `service` is left alone; references got from
// getParent are released here.
uint8_t IsDextConnected(RegistryEntryId service)
{
    RegistryEntryId entry = service;
    bool ownEntry = false; // ancestors come as references of our own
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
        // The last step, 4, asks for no parent, since that entry would not be examined.
        if (step + 1 == kDextSearchDepth || Registry::getParent(entry, &parent) != ret::kSuccess)
            break;
        // Released only after its parent has been fetched through it.
        if (ownEntry)
            Registry::release(entry);
        entry = parent;
        ownEntry = true;
    }
    if (ownEntry)
        Registry::release(entry);
    return result;
}
