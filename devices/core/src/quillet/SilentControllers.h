#pragma once
// The controllers of the family that do not answer, by serial, and the worker that finds out when
// each answers again. A request to a controller that does not answer runs out the transport's task
// time-out, and a call of the program sends many: so once a call has waited that long for a
// controller (one of its requests went unanswered for the whole time-out), the family answers
// every call for it at once until the probe, on this worker's thread and never on the caller's,
// finds it answering. The probe runs every period, one
// controller at a time, so any other work waits for at most one request's time-out.

#include "platform/Clock.h"

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Kelvor {
namespace Quillet {

class SilentControllers {
public:
    /** From one probe of a controller to its next. */
    static constexpr std::chrono::milliseconds ProbePeriod{30000};

    enum class ProbeOutcome {
        Answered,
        Silent,
        Gone, // no longer listed: nothing to ask
    };
    /** Asks the controller of `serial` one request, on the worker's thread. */
    using Probe = std::function<ProbeOutcome(const std::string& serial)>;

    explicit SilentControllers(Probe probe);
    /** Stops the worker (see stop()). */
    ~SilentControllers();
    SilentControllers(const SilentControllers&) = delete;
    SilentControllers& operator=(const SilentControllers&) = delete;

    /** Whether a request to the controller of `serial` went unanswered since it last answered. */
    bool isSilent(const std::string& serial) const;
    /** A request to it went unanswered: silent from now, probed one period later. */
    void markSilent(const std::string& serial);
    /** It answered (or is gone). */
    void forget(const std::string& serial);
    /** Ends the worker, waiting for a probe under way; nothing is probed afterwards. */
    void stop();

private:
    void run();

    Probe m_probe;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    /** The next probe of each silent controller. */
    std::map<std::string, platform::Clock::SteadyTime> m_due;
    uint64_t m_changes = 0; // marks and forgettings, which wake the worker
    bool m_stopping = false;
    bool m_stopped = false;
    std::thread m_worker;
};

} // namespace Quillet
} // namespace Kelvor
