// platform::MountTable and platform::DiskArbitration served by the simulated machine's storage.
#include "World.h"

#include "platform/DiskArbitration.h"
#include "platform/MountTable.h"

namespace platform {

std::vector<MountEntry> MountTable::entries() { return sim::World::instance().storage().mounts(); }

std::optional<std::string> DiskArbitration::wholeDiskName(const std::string& device)
{
    return sim::World::instance().storage().wholeDisk(device);
}

}  // namespace platform
