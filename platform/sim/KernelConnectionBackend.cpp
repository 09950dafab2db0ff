// platform::KernelConnection served by the simulated machine's connections.
#include "World.h"

#include "platform/KernelConnection.h"

namespace platform {

ReturnCode KernelConnection::open(RegistryEntryId service, uint32_t type, ConnectionHandle* connection)
{
    return sim::World::instance().connections().open(service, type, connection);
}

ReturnCode KernelConnection::close(ConnectionHandle connection)
{
    return sim::World::instance().connections().close(connection);
}

} // namespace platform
