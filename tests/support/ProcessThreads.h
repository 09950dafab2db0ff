#pragma once
// The threads of the test process as the system lists them, for tests that show work does not
// start threads of its own.

#include <dirent.h>

#include <cstddef>

namespace tw::test {

/** Threads alive in this process now. */
inline size_t threadsOfThisProcess()
{
    size_t count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

} // namespace tw::test
