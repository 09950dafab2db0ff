/*
 * Converts between byte strings and wide strings and trims wide ones. wideFromUtf8() decodes
 * strictly and gives an empty string for malformed input, the same result as for empty input.
 * widenBytes() and narrowLow8() map one byte to one character without decoding, so narrowing
 * restores what was widened.
 */
#include "devices/core/WideText.h"

#include <cstdint>

namespace Kelvor {

std::wstring wideFromUtf8(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return {};
        }
        // i + extra is the index of the sequence's last byte, which must lie inside the text.
        if (extra > 0 && i + extra >= text.size())
            return {}; // cut short
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return {};
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        static const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, values above the Unicode range and surrogates. C0 80 decodes to
        // 0, below the two-byte minimum of 0x80.
        if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        out.push_back(static_cast<wchar_t>(code));
        i += extra + 1;
    }
    return out;
}

std::wstring widenBytes(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    // Without the unsigned step, a byte such as 0xE9 would become negative where char is signed.
    for (char c : text)
        out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return out;
}

std::string narrowLow8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    // Higher bits are dropped: 0x20AC becomes 0xAC.
    for (wchar_t c : text)
        out.push_back(static_cast<char>(static_cast<uint32_t>(c) & 0xFF));
    return out;
}

std::wstring trimmedWide(const std::wstring& text)
{
    const wchar_t* blanks = L" \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace Kelvor
