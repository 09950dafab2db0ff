#include "devices/core/EntryIDPath.h"

#include <cctype>
#include <cstring>

namespace EntryIDPath {

std::string createPathFromEntryID(uint64_t entryId)
{
    return kPrefix + std::to_string(entryId);
}

bool isEntryIdPath(const std::string& path)
{
    return path.compare(0, std::strlen(kPrefix), kPrefix) == 0;
}

uint64_t getEntryIdFromPath(const std::string& path)
{
    if (!isEntryIdPath(path))
        return 0;
    size_t i = std::strlen(kPrefix);
    while (i < path.size() && std::isspace(static_cast<unsigned char>(path[i])))
        ++i;
    // Digits accumulate as an unsigned number would read them; past 2^64-1 the value saturates,
    // as the C library's reading does.
    uint64_t value = 0;
    for (; i < path.size() && path[i] >= '0' && path[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(path[i] - '0');
        if (value > (UINT64_MAX - digit) / 10)
            return UINT64_MAX;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace EntryIDPath
