#pragma once
// The firmware's SMBIOS table, split into its structures: the formatted area of each (header
// included, so offsets are those the SMBIOS standard gives) and its texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Telemetry {

struct SMBIOSStructure {
    uint32_t type = 0;
    std::vector<uint8_t> formatted;
    /** Text number n of the structure is element n-1. */
    std::vector<std::string> strings;
};

class MachineSMBIOS {
public:
    /** The raw table of the "AppleSMBIOS" service; empty when the machine has none. */
    static std::vector<char> getSystemFirmware();
    /** Every structure up to the end of the data (the end structure does not stop the walk); a
     *  structure or text running past the data ends it. */
    static std::vector<SMBIOSStructure> Dump(const std::vector<char>& table);
};

} // namespace Telemetry
