/*
 * Formats a byte range as hexadecimal text for output streams.
 */
#include "devices/core/HexBytes.h"

namespace Kelvor {

std::string HexBytes::text() const
{
    static const char digits[] = "0123456789ABCDEF";
    // Three characters per byte, prefilled with blanks: 0A and FF give "0A FF " with a trailing
    // blank.
    std::string text(m_count * 3, ' ');
    for (size_t i = 0; i < m_count; ++i) {
        text[3 * i] = digits[m_bytes[i] >> 4];
        text[3 * i + 1] = digits[m_bytes[i] & 0x0F];
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, const HexBytes& bytes)
{
    // A stream that already failed skips the formatting.
    if (stream)
        stream << bytes.text();
    return stream;
}

} // namespace Kelvor
