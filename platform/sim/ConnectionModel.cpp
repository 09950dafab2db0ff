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
    while (next_ == 0 || open_.count(next_))
        ++next_;
    *connection = next_++;
    open_[*connection] = service;
    return ret::kSuccess;
}

ReturnCode ConnectionModel::close(ConnectionHandle connection)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return open_.erase(connection) ? ret::kSuccess : ret::kBadArgument;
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
    open_.clear();
    nextFailure_ = ret::kSuccess;
}

} // namespace platform::sim
