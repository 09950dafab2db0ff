#pragma once
// The eight-character form of a unit serial that the two-bay and LED documents write beside the
// serial itself.

#include <algorithm>
#include <cstddef>
#include <string>

namespace Kelvor {

/** The serial itself when it has at most 8 characters; else its last 8 when zeros fill the rest
 *  before them, its first 8 when zeros fill the rest after them, and otherwise the whole serial. */
inline std::string shortUnitSerial(const std::string& trimmedSerial)
{
    if (trimmedSerial.size() <= 8)
        return trimmedSerial;
    const size_t head = trimmedSerial.size() - 8;
    auto zeros = [](std::string::const_iterator from, std::string::const_iterator to) {
        return std::all_of(from, to, [](char c) { return c == '0'; });
    };
    if (zeros(trimmedSerial.begin(), trimmedSerial.begin() + static_cast<std::ptrdiff_t>(head)))
        return trimmedSerial.substr(head);
    if (zeros(trimmedSerial.begin() + 8, trimmedSerial.end()))
        return trimmedSerial.substr(0, 8);
    return trimmedSerial;
}

} // namespace Kelvor
