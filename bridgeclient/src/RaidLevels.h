#pragma once
// The RAID levels that requests accept and the parity disks each level spends; shared by the
// array commands and the creation and migration targets.

namespace RaidLevels {

/** Parity disks of a level: 0 for RAID 0, 1, 10 and JBOD, 1 for RAID 5, 2 for RAID 6 and 50, 4
 *  for RAID 60; -1 for any other value. */
int parityNumberOf(int raid);

/** True for the eight levels an array can be created or migrated to. */
bool isArrayLevel(int raid);

} // namespace RaidLevels
