#pragma once
// What a program started with the administrator's rights on another user's behalf keeps of the
// environment it was started with. The system's privileged start may hand the caller's whole
// environment on, and every library takes what it wants from it (style and plugin paths, driver and
// cache folders, configuration files), so a list of names to remove is never complete: a program
// names the variables it keeps once, with TARNWELL_KEPT_ENVIRONMENT, and as it loads, before the
// rest of the platform layer and every library that loads after it start, each other variable is
// removed. The platform layer keeps what it reads itself (platformVariables).
//
// The dynamic loader acts on its own variables before any of this; the platform's privileged start
// never passes them.

#include <string>
#include <vector>

namespace platform {

class ElevatedEnvironment {
public:
    /** The variables the platform layer reads for its own needs in such a program: on Linux the
     *  display's, on the simulated machine its own as well. */
    static std::vector<std::string> platformVariables();
    /** Removes from the process's environment every variable whose name is neither in `kept` nor
     *  among platformVariables(). Call it while no other thread runs. */
    static void keepOnly(const std::vector<std::string>& kept);
    /** What the platform layer does as the program loads: keepOnly with the names the program
     *  declared, when it declared some and runs on another user's behalf (with the users the
     *  process starts with). True when it removed the rest. */
    static bool keepOnlyTheDeclaredAtLoad();
};

} // namespace platform

/** Declares, once in a program, the variables (by name, "PATH", "HOME", ...) it keeps of its
 *  environment when it runs on another user's behalf; every other is removed as it loads. */
#define TARNWELL_KEPT_ENVIRONMENT(...)                                                                                 \
    extern "C" __attribute__((visibility("default"), used))                                                            \
    const char* const tarnwellKeptEnvironment[] = {__VA_ARGS__, nullptr};
