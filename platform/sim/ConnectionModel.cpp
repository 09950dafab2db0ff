/*
 * Hands out connection handles for attached services and passes method calls on them to the user
 * client registered for the service. open() ties a handle to a service, callMethod() and close()
 * look the client up through that service, so a client set after the open still serves it. The
 * mutex guards the tables and the scripted failure, and is let go before a client is called, so a
 * client may call back into the model.
 */
#include "ConnectionModel.h"

#include "RegistryModel.h"

namespace platform::sim {

namespace {
constexpr size_t kMaxOpenConnections = 4096;
}

ConnectionModel::ConnectionModel(RegistryModel& registry) : registry_(registry) {}

ReturnCode ConnectionModel::open(RegistryEntryId service, uint32_t type, ConnectionHandle* connection)
{
    (void)type;
    if (!connection)
        return ret::kBadArgument;
    *connection = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The scripted failure is used up before the service is looked at, so it fails one open
        // even when the service is gone.
        if (nextFailure_ != ret::kSuccess) {
            const ReturnCode failure = nextFailure_;
            nextFailure_ = ret::kSuccess;
            return failure;
        }
    }
    if (!registry_.isAttached(service))
        return ret::kNoDevice;
    PropertyDictionary properties;
    if (registry_.copyProperties(service, &properties) != ret::kSuccess)
        return ret::kNoDevice;
    if (properties.find("IOUserClientClass") == properties.end())
        return ret::kUnsupported;
    std::lock_guard<std::mutex> lock(mutex_);
    if (open_.size() >= kMaxOpenConnections)
        return ret::kNoResources;
    // Zero means no connection, so a counter that has wrapped round skips it, and skips handles
    // still open. At most 4095 are open here, so a free one is found.
    while (next_ == 0 || open_.count(next_))
        ++next_;
    *connection = next_++;
    open_[*connection] = service;
    return ret::kSuccess;
}

ReturnCode ConnectionModel::close(ConnectionHandle connection)
{
    std::shared_ptr<UserClient> client;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(connection);
        if (found == open_.end())
            return ret::kBadArgument;
        // The client is fetched before the entry goes, because the entry is what names the
        // service.
        const auto served = clients_.find(found->second);
        if (served != clients_.end())
            client = served->second;
        open_.erase(found);
    }
    if (client)
        client->closed(connection);
    return ret::kSuccess;
}

ReturnCode ConnectionModel::callMethod(ConnectionHandle connection, uint32_t selector, const void* input,
                                       size_t inputSize, void* output, size_t* outputSize)
{
    size_t capacity = 0;
    if (outputSize) {
        // The size is zeroed first, so the early failures below report no output.
        capacity = *outputSize;
        *outputSize = 0;
    }
    if ((inputSize && !input) || (capacity && !output))
        return ret::kBadArgument;
    std::shared_ptr<UserClient> client;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(connection);
        if (found == open_.end())
            return ret::kBadArgument;
        if (!registry_.isAttached(found->second))
            return ret::kNoDevice;
        const auto served = clients_.find(found->second);
        if (served == clients_.end())
            return ret::kUnsupported;
        // The shared pointer keeps the client alive during the call, even if it is removed from
        // the table meanwhile.
        client = served->second;
    }
    size_t written = capacity;
    const ReturnCode result = client->callMethod(connection, selector, static_cast<const uint8_t*>(input), inputSize,
                                                 static_cast<uint8_t*>(output), &written);
    // A client that reports more than the buffer holds is cut back: with room for 16 bytes and 20
    // reported, the caller sees 16.
    if (outputSize)
        *outputSize = written <= capacity ? written : capacity;
    return result;
}

ReturnCode ConnectionModel::waitQuiet(RegistryEntryId service, std::chrono::milliseconds timeout)
{
    (void)timeout; // simulated services are never busy
    return registry_.isAttached(service) ? ret::kSuccess : ret::kNoDevice;
}

void ConnectionModel::setUserClient(RegistryEntryId service, std::shared_ptr<UserClient> client)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (client)
        clients_[service] = std::move(client);
    else
        clients_.erase(service);
}

void ConnectionModel::removeUserClient(RegistryEntryId service)
{
    setUserClient(service, nullptr);
}

std::shared_ptr<UserClient> ConnectionModel::userClient(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = clients_.find(service);
    return it == clients_.end() ? nullptr : it->second;
}

uint32_t ConnectionModel::openCount(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    uint32_t count = 0;
    for (const auto& [handle, opened] : open_)
        count += opened == service ? 1 : 0;
    return count;
}

void ConnectionModel::failNextOpen(ReturnCode code)
{
    std::lock_guard<std::mutex> lock(mutex_);
    nextFailure_ = code;
}

void ConnectionModel::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Clients are not told that their connections ended. The handle counter goes on, so handles
    // from before the reset are not given out again at once.
    open_.clear();
    clients_.clear();
    nextFailure_ = ret::kSuccess;
}

} // namespace platform::sim
