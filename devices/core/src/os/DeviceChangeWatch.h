#pragma once
// Whether any device came or went since the last look, from the registry's matching
// notifications for every entry. Nothing waits for them: each look performs what the port holds
// on the calling thread, so the watch costs no thread and no wake-up. A change keeps the answer
// "changed" for a settling time, while the families' own hot-plug caches catch up with it.

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <memory>

namespace Kelvor {

class DeviceChangeWatch {
public:
    static constexpr platform::Clock::Duration kSettle = std::chrono::seconds(10);

    DeviceChangeWatch();
    ~DeviceChangeWatch();
    DeviceChangeWatch(const DeviceChangeWatch&) = delete;
    DeviceChangeWatch& operator=(const DeviceChangeWatch&) = delete;

    /** True at the first look, when the notifications could not be set up, and within the
     *  settling time after an entry came or went. Call from one thread only. */
    bool changedSinceLastLook();
    /** Whether the last look found an entry that came or went since the look before it (not only
     *  a settling time still running), or was the first look. */
    bool lastLookFoundNewChange() const { return m_foundNewChange; }

private:
    void noteChange(platform::ServiceIterator& iterator);

    platform::RunLoop m_loop; // performed only by the looks, never run in waits
    std::unique_ptr<platform::NotificationPort> m_port;
    platform::ServiceIterator m_arrivals;
    platform::ServiceIterator m_removals;
    bool m_armed = false;
    bool m_looked = false;
    bool m_changed = false;
    bool m_foundNewChange = false;
    platform::Clock::SteadyTime m_settledAt{}; // a look before it answers "changed"
};

} // namespace Kelvor
