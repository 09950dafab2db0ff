/*
 * Keeps one text and moves it between strings and fixed-length arrays.
 */
#include "parsers/StringParser.h"

#include <algorithm>
#include <cstring>

void StringParser::parse(const unsigned char* chars, size_t length)
{
    m_text.clear();
    if (!chars)
        return;
    size_t start = 0;
    while (start < length && chars[start] == 0x20)
        ++start;
    const auto* begin = chars + start;
    // Without a zero byte, `end` is the end of the array; an array of spaces gives an empty text.
    const auto* end = std::find(begin, chars + length, 0);
    m_text.assign(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
}

void StringParser::parse(const std::string& text)
{
    m_text = text;
}

void StringParser::setValue(unsigned char* dest, size_t n) const
{
    if (!dest)
        return;
    const size_t copied = std::min(n, m_text.size());
    std::memcpy(dest, m_text.data(), copied);
    // At least one zero is written: n = 8 with three characters gives six.
    std::memset(dest + copied, 0, n + 1 - copied);
}
