#pragma once
// The mounted file systems of the machine.

#include <string>
#include <vector>

namespace platform {

struct MountEntry {
    std::string device;      // "/dev/disk1s1"
    std::string mountPoint;  // "/"
    std::string fsType;      // "apfs", "hfs", ...
    bool local = true;
};

class MountTable {
public:
    /** The mounted file systems, read fresh. */
    static std::vector<MountEntry> entries();
};

}  // namespace platform
