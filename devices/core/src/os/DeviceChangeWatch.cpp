/*
 * Tells a caller whether registry entries came or went, by polling. The constructor arms an
 * arrival and a removal notification on a private run loop, both leading to noteChange. Each look
 * runs that loop without waiting, then turns the change flag into a time until which the answer
 * stays "changed".
 */
#include "DeviceChangeWatch.h"

#include "MatchingNotification.h"

namespace Kelvor {

// Without a port, m_armed stays false and each look answers "changed".
DeviceChangeWatch::DeviceChangeWatch() : m_port(platform::NotificationPort::create())
{
    if (!m_port)
        return;
    m_loop.addSource(m_port->runLoopSource());
    auto arm = [this](platform::NotificationType type, platform::ServiceIterator* iterator) {
        const platform::ReturnCode result = platform::Registry::addMatchingNotification(
            *m_port, type, platform::Matching{}, [this](platform::ServiceIterator& it) { noteChange(it); }, iterator);
        if (result != platform::ret::kSuccess || !iterator->isValid())
            return false;
        drainSilently(*iterator); // what is there now is no change; draining arms the notification
        return true;
    };
    m_armed = arm(platform::NotificationType::FirstMatch, &m_arrivals) &&
              arm(platform::NotificationType::Terminated, &m_removals);
}

DeviceChangeWatch::~DeviceChangeWatch()
{
    m_arrivals.release();
    m_removals.release();
    if (m_port)
        m_loop.removeSource(m_port->runLoopSource());
}

void DeviceChangeWatch::noteChange(platform::ServiceIterator& iterator)
{
    drainSilently(iterator);
    m_changed = true;
}

bool DeviceChangeWatch::changedSinceLastLook()
{
    // Delivers the waiting notifications, so it must come before m_changed is read.
    m_loop.runFor(platform::Clock::Duration::zero());
    const platform::Clock::SteadyTime now = platform::Clock::current().steadyNow();
    if (m_changed)
        m_settledAt = now + kSettle;
    const bool changed = !m_armed || !m_looked || now < m_settledAt;
    m_foundNewChange = !m_armed || !m_looked || m_changed;
    m_changed = false;
    m_looked = true;
    return changed;
}

} // namespace Kelvor
