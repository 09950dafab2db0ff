#pragma once
// The simulated machine's user-client connections behind platform::KernelConnection. A service
// offers connections when its registry entry publishes "IOUserClientClass". Tests count what is
// open and script the next failure.

#include "platform/KernelConnection.h"

#include <map>
#include <mutex>

namespace platform::sim {

class RegistryModel;

class ConnectionModel {
public:
    explicit ConnectionModel(RegistryModel& registry);

    // The backend of platform::KernelConnection.
    ReturnCode open(RegistryEntryId service, uint32_t type, ConnectionHandle* connection);
    ReturnCode close(ConnectionHandle connection);

    // Test control.
    /** Connections open to the service now. */
    uint32_t openCount(RegistryEntryId service) const;
    /** The next open fails with `code`. */
    void failNextOpen(ReturnCode code);
    void reset();

private:
    RegistryModel& registry_;
    mutable std::mutex mutex_;
    std::map<ConnectionHandle, RegistryEntryId> open_;
    ConnectionHandle next_ = 0x1000;
    ReturnCode nextFailure_ = ret::kSuccess;
};

} // namespace platform::sim
