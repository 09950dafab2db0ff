#include "quillet/SilentControllers.h"

#include <algorithm>

namespace Kelvor {
namespace Quillet {

namespace {

bool contains(const std::vector<platform::RegistryEntryId>& devices, platform::RegistryEntryId device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

} // namespace

std::vector<platform::RegistryEntryId> SilentControllers::silentNow() const
{
    const platform::Clock::SteadyTime now = platform::Clock::current().steadyNow();
    std::vector<platform::RegistryEntryId> silent;
    for (const auto& [device, probeDue] : m_probeDue) {
        if (now < probeDue) {
            silent.push_back(device);
        }
    }
    return silent;
}

void SilentControllers::note(const std::vector<platform::RegistryEntryId>& keptOut,
                             const std::vector<platform::RegistryEntryId>& met,
                             const std::vector<platform::RegistryEntryId>& unanswered)
{
    const platform::Clock::SteadyTime now = platform::Clock::current().steadyNow();
    for (platform::RegistryEntryId device : met) {
        if (!contains(unanswered, device)) {
            m_probeDue.erase(device); // it answered
        } else if (!contains(keptOut, device)) {
            m_probeDue[device] = now + ProbePeriod; // asked, and it left a request unanswered
        }
    }
}

} // namespace Quillet
} // namespace Kelvor
