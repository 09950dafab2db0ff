#include "quillet/SilentControllers.h"

#include "devices/core/Logging.h"
#include "platform/ThreadName.h"

#include <algorithm>
#include <utility>

namespace Kelvor {
namespace Quillet {

SilentControllers::SilentControllers(Probe probe) : m_probe(std::move(probe)) {}

SilentControllers::~SilentControllers()
{
    stop();
}

bool SilentControllers::isSilent(const std::string& serial) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_due.count(serial) > 0;
}

void SilentControllers::markSilent(const std::string& serial)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto inserted = m_due.emplace(serial, platform::Clock::current().steadyNow() + ProbePeriod);
        if (!inserted.second) {
            return; // already probed at its pace
        }
        ++m_changes;
        if (!m_worker.joinable() && !m_stopped) {
            m_worker = std::thread([this] { run(); });
        }
    }
    m_changed.notify_all();
    Logging::warn() << "Quillet::BridgeWrapper: controller " << serial
                    << " does not answer; calls for it fail at once until it does";
}

void SilentControllers::forget(const std::string& serial)
{
    bool forgotten = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        forgotten = m_due.erase(serial) > 0;
        m_changes += forgotten ? 1 : 0;
    }
    if (forgotten) {
        m_changed.notify_all();
        Logging::info() << "Quillet::BridgeWrapper: controller " << serial << " answers";
    }
}

void SilentControllers::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_stopped = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void SilentControllers::run()
{
    platform::nameThisThread("quillet-probe");
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        const platform::HeldClock clock = platform::Clock::current();
        if (m_due.empty()) {
            clock.waitOn(m_changed, lock, std::chrono::hours(1), [this] { return m_stopping || !m_due.empty(); });
            continue;
        }
        const auto next = std::min_element(m_due.begin(), m_due.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const platform::Clock::SteadyTime now = clock.steadyNow();
        if (now < next->second) {
            const platform::Clock::SteadyTime due = next->second;
            // Woken early by a stop or by a controller marked or forgotten meanwhile.
            const uint64_t changes = m_changes;
            clock.waitOn(m_changed, lock, std::chrono::ceil<platform::Clock::Duration>(due - now),
                         [this, changes] { return m_stopping || m_changes != changes; });
            continue;
        }
        const std::string serial = next->first;
        // The period runs from this probe's start, so a probe that waits out its time-out does not
        // push the next one back.
        const platform::Clock::SteadyTime following = now + ProbePeriod;
        next->second = following;
        lock.unlock();
        const ProbeOutcome outcome = m_probe(serial);
        lock.lock();
        const auto entry = m_due.find(serial);
        // Marked anew while the probe ran (after a call that waited for it): that mark stands.
        if (outcome != ProbeOutcome::Silent && entry != m_due.end() && entry->second == following) {
            m_due.erase(entry);
            lock.unlock();
            Logging::info() << "Quillet::BridgeWrapper: controller " << serial
                            << (outcome == ProbeOutcome::Answered ? " answers again" : " is gone");
            lock.lock();
        }
    }
}

} // namespace Quillet
} // namespace Kelvor
