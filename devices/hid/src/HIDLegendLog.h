#pragma once
// How the family writes device bytes into its log lines.

#include "devices/core/HexBytes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Kelvor {

/** "0x0A". */
inline std::string hexCode(uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof(text), "0x%02X", value);
    return text;
}

/** Eight '0'/'1', most significant bit first. */
inline std::string bitText(uint8_t value)
{
    std::string text(8, '0');
    for (int bit = 0; bit < 8; ++bit)
        if (value & (0x80 >> bit))
            text[bit] = '1';
    return text;
}

} // namespace Kelvor
