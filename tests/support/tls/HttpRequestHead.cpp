/*
 * Splits the front of a byte buffer into a request line and header fields, copying each piece so
 * the result outlives the buffer. parse() fills the object once the blank line is there, and the
 * lookups then search the fields in the order received. The caller finds the body at offset size.
 */
#include "HttpRequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tw::test {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    // The characters go in as unsigned char because std::tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

bool HttpRequestHead::parse(std::string_view bytes, HttpRequestHead& head)
{
    const size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return false;
    // A reused head loses its earlier fields here; after a false return it is still unchanged.
    head = HttpRequestHead();
    // For "GET /a HTTP/1.1", CRLF, "Host: x" and the blank line, end is 24 and size is 28.
    head.size = end + 4;
    std::string_view rest = bytes.substr(0, end);
    bool first = true;
    while (!rest.empty() || first) {
        const size_t newline = rest.find('\n');
        // Splitting at the newline leaves a carriage return at the end of the line, which trimming
        // removes.
        const std::string_view line = trimmed(rest.substr(0, newline));
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        if (first) {
            first = false;
            const size_t space = line.find(' ');
            head.method = std::string(line.substr(0, space));
            if (space != std::string_view::npos) {
                const std::string_view target = line.substr(space + 1);
                head.target = std::string(target.substr(0, target.find(' ')));
            }
            continue;
        }
        // The first colon divides the line, so a value such as "localhost:8080" keeps its port.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        head.headers.emplace_back(std::string(trimmed(line.substr(0, colon))),
                                  std::string(trimmed(line.substr(colon + 1))));
    }
    return true;
}

std::string HttpRequestHead::header(std::string_view name) const
{
    for (const auto& entry : headers) {
        if (sameName(entry.first, name))
            return entry.second;
    }
    return {};
}

bool HttpRequestHead::hasHeader(std::string_view name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& entry) { return sameName(entry.first, name); });
}

size_t HttpRequestHead::contentLength() const
{
    const std::string value = header("Content-Length");
    size_t length = 0;
    // The whole value must be digits that fit: "12" gives 12, while "12x", an empty value or an
    // overflow gives 0.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    return error == std::errc() && end == value.data() + value.size() ? length : 0;
}

} // namespace tw::test
