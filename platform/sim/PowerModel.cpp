/*
 * Queues power messages per registration: send() appends one message to each queue and then runs
 * the wake functions, and an owner takes its messages out again through next(). One mutex guards
 * the ports, queues, recorded allows and the refusal flag. It is not recursive, so no wake
 * function may run while it is held.
 */
#include "PowerModel.h"

namespace platform::sim {

uint64_t PowerModel::add(Deliver wake)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (refuse_)
        return 0;
    // Ports count up from 0x1000 and are not reused, so a returned 0 can only mean refusal.
    const uint64_t port = nextPort_++;
    registrations_[port] = Registration {std::move(wake), {}};
    return port;
}

void PowerModel::remove(uint64_t rootPort)
{
    std::lock_guard<std::mutex> lock(mutex_);
    registrations_.erase(rootPort);
}

bool PowerModel::next(uint64_t rootPort, uint32_t* messageType, intptr_t* argument)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = registrations_.find(rootPort);
    if (it == registrations_.end() || it->second.queue.empty())
        return false;
    *messageType = it->second.queue.front().first;
    *argument = it->second.queue.front().second;
    it->second.queue.pop_front();
    return true;
}

void PowerModel::recordAllow(uint64_t rootPort, intptr_t argument)
{
    std::lock_guard<std::mutex> lock(mutex_);
    allows_.emplace_back(rootPort, argument);
}

void PowerModel::send(uint32_t messageType, intptr_t argument)
{
    // Copied out of the map because a wake may call next() or remove(), which would deadlock if
    // the mutex were still held.
    std::vector<Deliver> wakes;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [port, registration] : registrations_) {
            registration.queue.emplace_back(messageType, argument);
            wakes.push_back(registration.wake);
        }
    }
    for (Deliver& wake : wakes)
        wake();
}

std::vector<std::pair<uint64_t, intptr_t>> PowerModel::allows() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return allows_;
}

size_t PowerModel::registrations() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return registrations_.size();
}

void PowerModel::refuseRegistrations(bool refuse)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refuse_ = refuse;
}

void PowerModel::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Registrations, their queues and the port counter survive a reset.
    refuse_ = false;
    allows_.clear();
}

}  // namespace platform::sim
