#pragma once
// The disk-arbitration service: which whole disk a disk or partition belongs to.

#include <optional>
#include <string>

namespace platform {

class DiskArbitration {
public:
    /** The BSD name of the whole disk ("disk1") of a device path or BSD name ("/dev/disk1s1",
     *  "disk1s1"); nothing when the service does not know the device. */
    static std::optional<std::string> wholeDiskName(const std::string& device);
};

}  // namespace platform
