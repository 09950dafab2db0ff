#pragma once
// The controllers' devices that left a request unanswered for the transport's time-out. A library
// call can send a device many requests, and a stopped controller makes each wait out that time-out,
// which the window waits for: so once a request to it went unanswered, the rest of the call fails
// at once (the platform's task watch does that), and the later calls send it nothing either, their
// requests to it failing at once, until its probe finds it answering. The probe goes with the first
// scan made a probe period after the request that went unanswered: its first request to the device
// is sent detached, so the scan does not wait for it and leaves the device out as before; a device
// that answered it is silent no more from the next call on, and the next scan finds it. One that
// did not is probed again a period later. A scan only reads, so a probe's answer, which no one
// reads, loses nothing; the other calls may change the device or take its events, and send it no
// probe.

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScsiTaskWatch.h"

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace Kelvor {
namespace Quillet {

class SilentControllers {
public:
    /** From a request that went unanswered, or a probe, to the device's next probe. */
    static constexpr std::chrono::milliseconds ProbePeriod{30000};

    /** Runs one call to the library on the calling thread, the silent devices kept out of it. */
    template <class Call> void watched(Call&& call) { run(call, false); }
    /** Runs a scan as watched() runs a call, the silent devices whose probe is due probed in it. */
    template <class Call> void scanned(Call&& call) { run(call, true); }

private:
    struct Plan {
        std::vector<platform::RegistryEntryId> keptOut;
        std::vector<platform::RegistryEntryId> probed;
    };
    struct Silence {
        platform::Clock::SteadyTime probeDue;
        /** The probe sent, until it is known to have ended. */
        std::shared_ptr<const platform::ScsiDetachedTask> probe;
    };

    template <class Call> void run(Call& call, bool scan)
    {
        const Plan plan = planCall(scan);
        std::vector<platform::RegistryEntryId> met;
        std::vector<platform::RegistryEntryId> unanswered;
        std::vector<platform::ScsiTaskWatch::Probe> probes;
        {
            const platform::ScsiTaskWatch watch(plan.keptOut, plan.probed);
            call();
            met = watch.devicesMet();
            unanswered = watch.stoppedDevicesMet();
            probes = watch.probes();
        }
        note(plan, met, unanswered, probes);
    }

    /** Forgets the devices whose probe they answered; the devices to keep out of the call, and
     *  those to probe in a scan. */
    Plan planCall(bool scan);
    void note(const Plan& plan, const std::vector<platform::RegistryEntryId>& met,
              const std::vector<platform::RegistryEntryId>& unanswered,
              const std::vector<platform::ScsiTaskWatch::Probe>& probes);

    std::map<platform::RegistryEntryId, Silence> m_silent;
};

} // namespace Quillet
} // namespace Kelvor
