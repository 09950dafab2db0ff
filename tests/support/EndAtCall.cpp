/*
 * Ends the process with kEndedAtCall right before or right after a chosen file-system call, as if
 * it died there. The extern "C" functions take the place of the C library's, build a text from the
 * call's names, and ask endIf before and after forwarding to the real function. Until endAtCall
 * has set the one target of the process, they only forward.
 */
#include "EndAtCall.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace endatcall {

tw::test::CallToEndAt& target()
{
    static tw::test::CallToEndAt at;
    return at;
}

// Set once the target is, before the process works on: the calls read it without a lock.
std::atomic<bool> armed{false};

bool named(const char* call, const std::string& what)
{
    // With no flags, `*` in the pattern also matches slashes: `*.tmp -> *` fits "/a/b.tmp ->
    // /a/b".
    return armed.load() && target().call == call && ::fnmatch(target().pattern.c_str(), what.c_str(), 0) == 0;
}

void endIf(const char* call, bool before, const std::string& what)
{
    // _exit runs no destructors or exit handlers and flushes no stdio buffers, so nothing tidies
    // up after the call.
    if (target().before == before && named(call, what))
        ::_exit(tw::test::kEndedAtCall);
}

template <typename Function> Function real(const char* name)
{
    // RTLD_NEXT skips this program's own definition; a plain lookup could find the wrapper again
    // and recurse without end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace endatcall

namespace tw::test {

void endAtCall(const CallToEndAt& at)
{
    endatcall::target() = at;
    endatcall::armed = true;
}

} // namespace tw::test

// The libraries of this program reach these before the C library's.

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto next = endatcall::real<int (*)(const char*, const char*)>("rename");
    const std::string what = std::string(from) + " -> " + to;
    endatcall::endIf("rename", true, what);
    const int result = next(from, to);
    // A failed call changed nothing, so "after" waits for one that succeeds.
    if (result == 0)
        endatcall::endIf("rename", false, what);
    return result;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    static const auto next = endatcall::real<int (*)(int, const char*, int, const char*)>("renameat");
    // The folder descriptors are left out: a pattern sees relative names just as the caller passed
    // them.
    const std::string what = std::string(from) + " -> " + to;
    endatcall::endIf("renameat", true, what);
    const int result = next(fromFolder, from, toFolder, to);
    if (result == 0)
        endatcall::endIf("renameat", false, what);
    return result;
}

extern "C" int mkdirat(int folder, const char* name, mode_t mode) noexcept
{
    static const auto next = endatcall::real<int (*)(int, const char*, mode_t)>("mkdirat");
    endatcall::endIf("mkdirat", true, name);
    const int result = next(folder, name, mode);
    if (result == 0)
        endatcall::endIf("mkdirat", false, name);
    return result;
}

extern "C" int mkstemp(char* name)
{
    static const auto next = endatcall::real<int (*)(char*)>("mkstemp");
    // Here the name still ends in XXXXXX; after success it holds the created file's name, so the
    // two moments need different patterns.
    endatcall::endIf("mkstemp", true, name);
    const int result = next(name);
    if (result >= 0)
        endatcall::endIf("mkstemp", false, name);
    return result;
}

extern "C" int unlinkat(int folder, const char* name, int flags) noexcept
{
    static const auto next = endatcall::real<int (*)(int, const char*, int)>("unlinkat");
    endatcall::endIf("unlinkat", true, name);
    const int result = next(folder, name, flags);
    if (result == 0)
        endatcall::endIf("unlinkat", false, name);
    return result;
}
