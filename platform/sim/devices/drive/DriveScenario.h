#pragma once
// Scenario kind "drive": a drive of the simulated machine described in a machine file.

namespace platform::sim {

void registerDriveKind();

} // namespace platform::sim
