// tarnwell-machine-check: reads the machine description that TARNWELL_MACHINE names, the way
// every program of the system does when it loads the libraries, and says whether it is used.
// A refused file is reported by the machine reader itself (file, key, what was expected).
// Exit status: 0 when the description is used (or none is named), 1 when it is refused.

#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    const char* path = std::getenv("TARNWELL_MACHINE");
    platform::sim::World& world = platform::sim::World::instance();
    if (!path || !*path) {
        std::printf("No machine description named: the machine is empty.\n");
        return 0;
    }
    if (world.scenarioPath().empty())
        return 1;
    std::printf("Machine description %s: %zu controller enclosure(s).\n", path,
                platform::sim::QuilletEnclosure::plugged().size());
    return 0;
}
