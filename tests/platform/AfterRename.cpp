/*
 * Keeps the step in CallStep while an AfterRename lives and defines renameat for the program,
 * which runs that step once the real call has returned 0.
 */
#include "AfterRename.h"

#include "CallStep.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>

namespace tw::test {

AfterRename::AfterRename(Step step)
{
    CallStep<Step>::set(std::move(step));
}

AfterRename::~AfterRename()
{
    CallStep<Step>::set(nullptr);
}

} // namespace tw::test

// The libraries of this program reach renameat here before the C library's.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    using Rename = int (*)(int, const char*, int, const char*);
    // RTLD_NEXT skips this definition, so the call cannot come back here. The lookup happens once.
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat"));
    const int result = real(fromFolder, from, toFolder, to);
    if (result == 0)
        tw::test::CallStep<tw::test::AfterRename::Step>::run(from, to);
    return result;
}
