/*
 * Reads the raw SMBIOS table from the platform registry and splits it into structures.
 * getSystemFirmware copies the bytes out of the registry service, and Dump walks such a buffer,
 * pairing a structure's formatted bytes with the strings stored after them. Both signal trouble by
 * returning less: an empty table, or just the structures read before the data broke off.
 */
#include "telemetrymanager/MachineSMBIOS.h"

#include "platform/PropertyValue.h"
#include "platform/Registry.h"
#include "platform/ReturnCode.h"

#include <cstring>

namespace Telemetry {

std::vector<char> MachineSMBIOS::getSystemFirmware()
{
    platform::ServiceIterator services;
    if (platform::Registry::getMatchingServices(platform::Matching::byClass("AppleSMBIOS"), &services) !=
        platform::ret::kSuccess)
        return {};
    const platform::RegistryEntryId service = services.next();
    if (service == platform::kNoRegistryEntry)
        return {};
    std::vector<char> table;
    platform::PropertyValue value;
    // A failed copy or a value that yields no data leaves the table empty, and control still
    // reaches the release of the service below.
    if (platform::Registry::copyProperty(service, "SMBIOS", &value) == platform::ret::kSuccess) {
        if (const std::vector<uint8_t>* bytes = value.toData())
            table.assign(bytes->begin(), bytes->end());
    }
    platform::Registry::release(service);
    return table;
}

std::vector<SMBIOSStructure> MachineSMBIOS::Dump(const std::vector<char>& table)
{
    std::vector<SMBIOSStructure> structures;
    const size_t size = table.size();
    // Plain char may be signed: without the cast a length byte of 0x80 could read as -128 and
    // become a huge size_t.
    const auto byte = [&table](size_t at) { return static_cast<uint8_t>(table[at]); };
    size_t position = 0;
    while (position + 1 < size) {
        const size_t length = byte(position + 1);
        if (position + length >= size)
            break;
        SMBIOSStructure structure;
        structure.type = byte(position);
        structure.formatted.assign(table.begin() + position, table.begin() + position + length);

        size_t cursor = position + length;
        if (table[cursor] == 0) {
            if (cursor + 1 >= size)
                break; // the double zero runs past the data
            position = cursor + 2;
        } else {
            bool complete = false;
            // If the formatted bytes end at 27 and "A", 0, "B", 0, 0 follow, the cursor goes 27,
            // 29, 31; the empty text at 31 closes the set and the next structure starts at 32.
            while (cursor < size) {
                const char* start = table.data() + cursor;
                const void* end = std::memchr(start, 0, size - cursor);
                if (!end)
                    break;
                const size_t textLength = static_cast<const char*>(end) - start;
                cursor += textLength + 1;
                if (textLength == 0) {
                    complete = true;
                    break;
                }
                structure.strings.emplace_back(start, textLength);
            }
            if (!complete)
                break;
            position = cursor;
        }
        structures.push_back(std::move(structure));
    }
    return structures;
}

} // namespace Telemetry
