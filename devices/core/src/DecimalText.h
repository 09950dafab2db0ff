#pragma once

#include <charconv>
#include <cstring>

namespace Kelvor {

/** Reads a whole text as a decimal int; false for a null or empty text, trailing characters
 *  or a value out of range. */
inline bool parseDecimal(const char* text, int& value)
{
    if (!text || !*text) {
        return false;
    }
    const char* end = text + std::strlen(text);
    int parsed = 0;
    auto result = std::from_chars(text, end, parsed);
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace Kelvor
