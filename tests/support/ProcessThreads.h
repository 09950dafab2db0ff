#pragma once
// The threads of the test process as the system lists them, for tests that show work does not
// start threads of its own.

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <thread>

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

/** The thread count once it is `expected`, or after a few seconds what it is then. A joined thread
 *  stays listed for a moment after the join returned, until the system has reaped it. */
inline size_t threadsOfThisProcessOnceAt(size_t expected)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    size_t count = threadsOfThisProcess();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        count = threadsOfThisProcess();
    }
    return count;
}

/** The calling thread's id as the system gives it: unlike a std::thread::id it is not handed on
 *  to the next thread once this one has ended, so threads made one after another tell apart. */
inline pid_t systemThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

} // namespace tw::test
