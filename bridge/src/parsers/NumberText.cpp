/*
 * Reads decimal text into unsigned 64-bit numbers. Both readers skip white space and sign through
 * skipToDigits and stop at the first non-digit; on overflow atoiLow64 wraps while streamU64 stays
 * at the maximum.
 */
#include "parsers/NumberText.h"

#include <limits>

namespace NumberText {

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Position after leading white space and an optional sign; `negative` tells which sign.
size_t skipToDigits(const std::string& text, bool& negative)
{
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}
} // namespace

uint64_t atoiLow64(const std::string& text)
{
    bool negative = false;
    uint64_t value = 0;
    for (size_t i = skipToDigits(text, negative); i < text.size() && isDigit(text[i]); ++i)
        value = value * 10u + static_cast<uint64_t>(text[i] - '0'); // unsigned: wraps modulo 2^64
    // "-1" gives 2^64 - 1, whose low 8 bits are 255.
    return negative ? 0u - value : value;
}

uint64_t streamU64(const std::string& text)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    bool negative = false;
    uint64_t value = 0;
    bool saturated = false;
    for (size_t i = skipToDigits(text, negative); i < text.size() && isDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        // Tested before the multiplication, which would wrap unnoticed: after 1844674407370955161
        // a digit 5 still fits, a 6 saturates.
        if (saturated || value > (kMax - digit) / 10u) {
            saturated = true;
            continue;
        }
        value = value * 10u + digit;
    }
    // Comes before the sign, so a huge negative number also gives the maximum.
    if (saturated)
        return kMax;
    return negative ? 0u - value : value;
}

} // namespace NumberText
