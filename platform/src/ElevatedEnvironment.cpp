// The environment a program started on another user's behalf keeps: plain POSIX over `environ`.
// (A macOS build reaches the process's environment from a library through _NSGetEnviron().)
#include "platform/ElevatedEnvironment.h"

#include "platform/Authorization.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern char** environ;

// Defined by a program that names what it keeps (TARNWELL_KEPT_ENVIRONMENT).
extern "C" {
__attribute__((weak)) extern const char* const tarnwellKeptEnvironment[];
}

namespace platform {

void ElevatedEnvironment::keepOnly(const std::vector<std::string>& kept)
{
    std::vector<std::string> names = platformVariables();
    names.insert(names.end(), kept.begin(), kept.end());
    // The names first: removing a variable reorders what `environ` points at.
    std::vector<std::string> dropped;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string name(*entry, std::strcspn(*entry, "="));
        if (std::find(names.begin(), names.end(), name) == names.end())
            dropped.push_back(name);
    }
    for (const std::string& name : dropped)
        ::unsetenv(name.c_str());
}

bool ElevatedEnvironment::keepOnlyTheDeclaredAtLoad()
{
    if (&tarnwellKeptEnvironment == nullptr)
        return false;
    const Authorization::ProcessUser user = Authorization::processUserAtStart();
    if (user.realUid == user.effectiveUid)
        return false;
    std::vector<std::string> kept;
    for (const char* const* name = tarnwellKeptEnvironment; *name; ++name)
        kept.emplace_back(*name);
    keepOnly(kept);
    return true;
}

namespace {

// Before every other start-up step of the platform layer (the simulated machine's first one already
// reads a configuration file the environment may name) and so before every library that loads after
// it: the controller library and the bridge start at load, and Qt reads its variables later still.
__attribute__((constructor(101))) void keepOnlyTheDeclaredFromTheStart()
{
    ElevatedEnvironment::keepOnlyTheDeclaredAtLoad();
}

} // namespace

} // namespace platform
