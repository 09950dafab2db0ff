// The machine description reader: any text, then back to the empty machine.

#include "sim/World.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::sim::World& world = platform::sim::World::instance();
    std::string error;
    world.loadScenarioText(std::string(reinterpret_cast<const char*>(data), size), &error);
    world.reset();
    return 0;
}
