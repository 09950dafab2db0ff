#pragma once
// The simulated machine's power management: registrations, the messages a test sends to them,
// and the allows they answered.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::sim {

class PowerModel {
public:
    using Deliver = std::function<void()>;

    /** A new registration whose queued messages `wake` signals; 0 when registration is refused. */
    uint64_t add(Deliver wake);
    void remove(uint64_t rootPort);
    /** Takes the next queued message of a registration. */
    bool next(uint64_t rootPort, uint32_t* messageType, intptr_t* argument);
    void recordAllow(uint64_t rootPort, intptr_t argument);

    // Test control.
    /** Queues a message for every registration and wakes their run loops. */
    void send(uint32_t messageType, intptr_t argument);
    std::vector<std::pair<uint64_t, intptr_t>> allows() const;
    size_t registrations() const;
    void refuseRegistrations(bool refuse);
    void reset();

private:
    struct Registration {
        Deliver wake;
        std::deque<std::pair<uint32_t, intptr_t>> queue;
    };
    mutable std::mutex mutex_;
    uint64_t nextPort_ = 0x1000;
    bool refuse_ = false;
    std::map<uint64_t, Registration> registrations_;
    std::vector<std::pair<uint64_t, intptr_t>> allows_;
};

}  // namespace platform::sim
