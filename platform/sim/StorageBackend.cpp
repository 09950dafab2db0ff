// platform::MountTable served by the simulated machine's storage.
#include "World.h"

#include "platform/MountTable.h"

namespace platform {

std::vector<MountEntry> MountTable::entries() { return sim::World::instance().storage().mounts(); }

}  // namespace platform
