#pragma once
// User-client connections to a driver's service in the registry: opened on a service, closed by
// their handle.

#include "platform/Registry.h"
#include "platform/ReturnCode.h"

#include <cstdint>

namespace platform {

/** A user-client connection handle; 0 is no connection. */
using ConnectionHandle = uint32_t;

class KernelConnection {
public:
    /** Opens a connection of `type` to the service for this task; kUnsupported when the service
     *  offers no user client, kNoDevice when it has gone. */
    static ReturnCode open(RegistryEntryId service, uint32_t type, ConnectionHandle* connection);
    /** Closes an open connection; kBadArgument for a handle that is not open. */
    static ReturnCode close(ConnectionHandle connection);
};

} // namespace platform
