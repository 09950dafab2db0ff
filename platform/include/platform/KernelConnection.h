#pragma once
// User-client connections to a driver's service in the registry: opened on a service, closed by
// their handle, and called by method selector with a structure in and a structure out.

#include "platform/Registry.h"
#include "platform/ReturnCode.h"

#include <chrono>
#include <cstddef>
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
    /** Calls method `selector` of the user client. `outputSize` holds the capacity of `output`
     *  on entry and the bytes written on return. kBadArgument for a handle that is not open;
     *  otherwise what the user client answers (kExclusiveAccess while another client holds
     *  the device, for example). */
    static ReturnCode callMethod(ConnectionHandle connection, uint32_t selector, const void* input, size_t inputSize,
                                 void* output, size_t* outputSize);
    /** Waits at most `timeout` until the service is no longer busy; kNoDevice when it has gone. */
    static ReturnCode waitQuiet(RegistryEntryId service, std::chrono::milliseconds timeout);
};

} // namespace platform
