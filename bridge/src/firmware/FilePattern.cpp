/*
 * Puts a backslash before each *, ?, [ and backslash: "a*b" becomes "a\*b", other characters stay
 * unchanged.
 */
#include "firmware/FilePattern.h"

std::string escapeFilePattern(const std::string& path)
{
    std::string escaped;
    escaped.reserve(path.size());
    for (char c : path) {
        if (c == '*' || c == '?' || c == '[' || c == '\\')
            escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}
