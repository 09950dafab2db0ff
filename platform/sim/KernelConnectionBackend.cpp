// platform::KernelConnection served by the simulated machine's connections.
#include "World.h"

#include "platform/KernelConnection.h"

namespace platform {

// Keeps nothing of its own: the handle is filled in by the machine's connections, and their return
// code goes back unchanged.
ReturnCode KernelConnection::open(RegistryEntryId service, uint32_t type, ConnectionHandle* connection)
{
    return sim::World::instance().connections().open(service, type, connection);
}

ReturnCode KernelConnection::close(ConnectionHandle connection)
{
    return sim::World::instance().connections().close(connection);
}

ReturnCode KernelConnection::callMethod(ConnectionHandle connection, uint32_t selector, const void* input,
                                        size_t inputSize, void* output, size_t* outputSize)
{
    // Must come before the call is passed on, so that whatever the machine does ahead of an
    // exchange is done when the method runs. Opening, closing and waiting do not announce
    // themselves this way.
    sim::World::instance().beforeExchange(sim::World::Exchange::ConnectionCall);
    return sim::World::instance().connections().callMethod(connection, selector, input, inputSize, output, outputSize);
}

ReturnCode KernelConnection::waitQuiet(RegistryEntryId service, std::chrono::milliseconds timeout)
{
    return sim::World::instance().connections().waitQuiet(service, timeout);
}

} // namespace platform
