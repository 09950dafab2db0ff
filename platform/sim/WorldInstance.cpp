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

namespace {

// As it loaded, the process took its users from the file (its file-system identity and the
// environment it kept on a user's behalf). With the rest of the file refused it would run half as
// the file describes it and half on the empty machine: it stops instead.
void stopIfItsStartTookTheUsersOf(const char* path)
{
    AccessState start;
    if (!World::accessOfMachineFile(path, &start) || start.realUid == start.effectiveUid)
        return;
    std::fprintf(stderr, "tarnwell: the program took its users from that file as it loaded; it does not start.\n");
    std::_Exit(EXIT_FAILURE);
}

} // namespace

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
                if (!world->loadScenarioFile(path, &error)) {
                    std::fprintf(stderr, "tarnwell: machine file %s not used: %s\n", path, error.c_str());
                    stopIfItsStartTookTheUsersOf(path);
                }
            }
            loadingHere = false;
        });
    }
    return *world;
}

} // namespace platform::sim
