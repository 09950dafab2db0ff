/*
 * Carries what is known of silent devices from one library call to the next. planCall() sorts them
 * before a call into those kept out and those to probe, and note() updates the map from what the
 * call met. Nothing here locks, so calls must not overlap.
 */
#include "quillet/SilentControllers.h"

#include <algorithm>
#include <optional>

namespace Kelvor {
namespace Quillet {

namespace {

bool contains(const std::vector<platform::RegistryEntryId>& devices, platform::RegistryEntryId device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

} // namespace

SilentControllers::Plan SilentControllers::planCall(bool scan)
{
    const platform::Clock::SteadyTime now = platform::Clock::current().steadyNow();
    Plan plan;
    for (auto it = m_silent.begin(); it != m_silent.end();) {
        Silence& silence = it->second;
        if (silence.probe) {
            // No value means the probe is still under way: the device stays out, even past its due
            // time.
            if (const std::optional<bool> unanswered = silence.probe->unanswered()) {
                if (!*unanswered) {
                    it = m_silent.erase(it); // it answered its probe
                    continue;
                }
                silence.probe.reset();
            }
        }
        // After a silence noted at 0 s, a scan at 29 s keeps the device out and one at 30 s probes
        // it; a call that is no scan keeps it out at 40 s too.
        if (scan && !silence.probe && now >= silence.probeDue) {
            plan.probed.push_back(it->first);
        } else {
            plan.keptOut.push_back(it->first);
        }
        ++it;
    }
    return plan;
}

void SilentControllers::note(const Plan& plan, const std::vector<platform::RegistryEntryId>& met,
                             const std::vector<platform::RegistryEntryId>& unanswered,
                             const std::vector<platform::ScsiTaskWatch::Probe>& probes)
{
    const platform::Clock::SteadyTime now = platform::Clock::current().steadyNow();
    std::vector<platform::RegistryEntryId> probedNow;
    for (const platform::ScsiTaskWatch::Probe& probe : probes) {
        m_silent[probe.device] = Silence{now + ProbePeriod, probe.task};
        probedNow.push_back(probe.device);
    }
    for (platform::RegistryEntryId device : met) {
        // A device probed in this call must be skipped, or the entry just stored would be
        // overwritten and its probe lost.
        if (contains(plan.keptOut, device) || contains(probedNow, device)) {
            continue;
        }
        if (contains(unanswered, device)) {
            m_silent[device] = Silence{now + ProbePeriod, nullptr}; // asked, and it left a request unanswered
        } else if (!contains(plan.probed, device)) {
            m_silent.erase(device); // it answered
        }
        // A device due for its probe that the scan asked only what its enclosure answers for it
        // stays due.
    }
}

} // namespace Quillet
} // namespace Kelvor
