#pragma once
// Registers the scenario device kinds of every simulated device family with the world.

namespace platform::sim {

void registerBuiltinDeviceKinds();

}  // namespace platform::sim
