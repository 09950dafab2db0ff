#pragma once
// The mounted file systems of the machine.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct MountEntry {
    std::string device;      // "/dev/disk1s1"
    std::string mountPoint;  // "/"
    std::string fsType;      // "apfs", "hfs", ...
    bool local = true;
    uint64_t blockSize = 4096; // f_bsize
    uint64_t blocks = 0;       // f_blocks
};

class MountTable {
public:
    /** The mounted file systems, read fresh. */
    static std::vector<MountEntry> entries();
};

}  // namespace platform
