#pragma once
// The simulated machine's user-client connections behind platform::KernelConnection. A service
// offers connections when its registry entry publishes "IOUserClientClass"; its method calls go
// to the user client a simulated driver registered for it. Tests count what is open and script
// the next failure.

#include "platform/KernelConnection.h"

#include <map>
#include <memory>
#include <mutex>

namespace platform::sim {

class RegistryModel;

/** A simulated driver's user client: answers the method calls of the connections to its
 *  service. Called without the model's lock, possibly from several threads at once. */
class UserClient {
public:
    virtual ~UserClient() = default;
    virtual ReturnCode callMethod(ConnectionHandle connection, uint32_t selector, const uint8_t* input,
                                  size_t inputSize, uint8_t* output, size_t* outputSize) = 0;
    /** The connection was closed. */
    virtual void closed(ConnectionHandle connection) { (void)connection; }
};

class ConnectionModel {
public:
    explicit ConnectionModel(RegistryModel& registry);

    // The backend of platform::KernelConnection.
    ReturnCode open(RegistryEntryId service, uint32_t type, ConnectionHandle* connection);
    ReturnCode close(ConnectionHandle connection);
    ReturnCode callMethod(ConnectionHandle connection, uint32_t selector, const void* input, size_t inputSize,
                          void* output, size_t* outputSize);
    ReturnCode waitQuiet(RegistryEntryId service, std::chrono::milliseconds timeout);

    // Simulated drivers.
    /** Method calls on connections to `service` go to `client` (none: kUnsupported). */
    void setUserClient(RegistryEntryId service, std::shared_ptr<UserClient> client);
    void removeUserClient(RegistryEntryId service);
    /** The user client serving `service`; null for none. */
    std::shared_ptr<UserClient> userClient(RegistryEntryId service) const;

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
    std::map<RegistryEntryId, std::shared_ptr<UserClient>> clients_;
    ConnectionHandle next_ = 0x1000;
    ReturnCode nextFailure_ = ret::kSuccess;
};

} // namespace platform::sim
