#pragma once
// The controllers' devices that left a request unanswered for the transport's time-out. A library
// call can send a device many requests, and a stopped controller makes each wait out that time-out,
// which the window waits for: so once a request to it went unanswered, the rest of the call fails
// at once (the platform's task watch does that), and the later calls send it nothing either, their
// requests to it failing at once, until its probe finds it answering. The probe is the first call
// made a probe period after the request that went unanswered: it asks the device again, at the cost
// of one time-out at most, and a device that answers it is silent no more.

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScsiTaskWatch.h"

#include <chrono>
#include <map>
#include <vector>

namespace Kelvor {
namespace Quillet {

class SilentControllers {
public:
    /** From a request that went unanswered to the device's probe. */
    static constexpr std::chrono::milliseconds ProbePeriod{30000};

    /** Runs one call to the library on the calling thread, the silent devices kept out of it. */
    template <class Call> void watched(Call&& call)
    {
        const std::vector<platform::RegistryEntryId> keptOut = silentNow();
        std::vector<platform::RegistryEntryId> met;
        std::vector<platform::RegistryEntryId> unanswered;
        {
            const platform::ScsiTaskWatch watch(keptOut);
            call();
            met = watch.devicesMet();
            unanswered = watch.stoppedDevicesMet();
        }
        note(keptOut, met, unanswered);
    }

private:
    /** The devices whose probe is not due yet. */
    std::vector<platform::RegistryEntryId> silentNow() const;
    void note(const std::vector<platform::RegistryEntryId>& keptOut, const std::vector<platform::RegistryEntryId>& met,
              const std::vector<platform::RegistryEntryId>& unanswered);

    /** When each silent device is asked again. */
    std::map<platform::RegistryEntryId, platform::Clock::SteadyTime> m_probeDue;
};

} // namespace Quillet
} // namespace Kelvor
