// The process's one machine: the world with the built-in device families known to it, and the
// scenario of TARNWELL_MACHINE read in. Kept apart from World.cpp so that the world itself does
// not depend on the device families that attach to it.
#include "World.h"

#include "devices/BuiltinDevices.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace platform::sim {

World& World::instance()
{
    // Built on first use, possibly before main (the libraries start at load time), and kept
    // for the life of the process. The device kinds are known before a scenario is read.
    static World* world = [] {
        registerBuiltinDeviceKinds();
        return new World();
    }();
    // Reading the scenario attaches devices, which reach the world themselves: the thread
    // that reads it sees the machine at once, other threads wait until it is complete.
    static std::once_flag loaded;
    thread_local bool loadingHere = false;
    if (!loadingHere) {
        std::call_once(loaded, [] {
            loadingHere = true;
            if (const char* path = std::getenv("TARNWELL_MACHINE"); path && *path) {
                std::string error;
                if (!world->loadScenarioFile(path, &error))
                    std::fprintf(stderr, "tarnwell: machine file %s not used: %s\n", path, error.c_str());
            }
            loadingHere = false;
        });
    }
    return *world;
}

}  // namespace platform::sim
