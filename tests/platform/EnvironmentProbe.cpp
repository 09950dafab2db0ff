// Prints the names of the variables its main finds in its environment, sorted, one a line. Like the
// program, it names what it keeps when it runs on another user's behalf.
#include "platform/ElevatedEnvironment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

TARNWELL_KEPT_ENVIRONMENT("HOME", "TW_KEPT_BY_THE_PROBE")

extern char** environ;

int main()
{
    std::vector<std::string> names;
    for (char** entry = environ; entry && *entry; ++entry)
        names.emplace_back(*entry, std::strcspn(*entry, "="));
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        std::printf("%s\n", name.c_str());
    return 0;
}
