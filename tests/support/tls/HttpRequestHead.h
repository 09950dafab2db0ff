#pragma once
// The head of an HTTP/1.1 request as a loopback test server receives it: request line and header
// fields. One reader for the test servers, whether they run on Qt's event loop or on a thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::test {

class HttpRequestHead {
public:
    /** Reads the head at the front of `bytes`; false while its blank line has not arrived. */
    static bool parse(std::string_view bytes, HttpRequestHead& head);

    std::string method;
    /** The request target as sent: path and query, still percent-encoded. */
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    /** The bytes of the head with its blank line; the body follows them. */
    size_t size = 0;

    /** The first header of that name (case-insensitive); empty when absent. */
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
    /** The announced body length; 0 when absent or not a number. */
    size_t contentLength() const;
};

} // namespace tw::test
