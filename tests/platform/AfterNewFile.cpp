#include "AfterNewFile.h"

#include "CallStep.h"

#include <dlfcn.h>
#include <stdlib.h>

namespace tw::test {

AfterNewFile::AfterNewFile(Step step)
{
    CallStep<Step>::set(std::move(step));
}

AfterNewFile::~AfterNewFile()
{
    CallStep<Step>::set(nullptr);
}

} // namespace tw::test

// The libraries of this program reach mkstemp here before the C library's.
extern "C" int mkstemp(char* name)
{
    using MakeFile = int (*)(char*);
    static const MakeFile real = reinterpret_cast<MakeFile>(::dlsym(RTLD_NEXT, "mkstemp"));
    const int result = real(name);
    if (result >= 0)
        tw::test::CallStep<tw::test::AfterNewFile::Step>::run(static_cast<const char*>(name));
    return result;
}
