#include "AfterRename.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <stdio.h>

namespace afterrename {

std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

tw::test::AfterRename::Step& current()
{
    static tw::test::AfterRename::Step step;
    return step;
}

// A step that renames itself goes to the C library straight.
thread_local bool inStep = false;

} // namespace afterrename

namespace tw::test {

AfterRename::AfterRename(Step step)
{
    const std::lock_guard<std::mutex> lock(afterrename::guard());
    afterrename::current() = std::move(step);
}

AfterRename::~AfterRename()
{
    const std::lock_guard<std::mutex> lock(afterrename::guard());
    afterrename::current() = nullptr;
}

} // namespace tw::test

// The libraries of this program reach renameat here before the C library's.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    using Rename = int (*)(int, const char*, int, const char*);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat"));
    const int result = real(fromFolder, from, toFolder, to);
    if (result != 0 || afterrename::inStep)
        return result;
    tw::test::AfterRename::Step step;
    {
        const std::lock_guard<std::mutex> lock(afterrename::guard());
        step = afterrename::current();
    }
    if (step) {
        afterrename::inStep = true;
        step(from, to);
        afterrename::inStep = false;
    }
    return result;
}
