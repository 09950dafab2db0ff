#include "platform/ScsiTaskWatch.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

namespace {
thread_local ScsiTaskWatch* installed = nullptr;

bool contains(const std::vector<RegistryEntryId>& devices, RegistryEntryId device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}
} // namespace

ScsiTaskWatch::ScsiTaskWatch(std::vector<RegistryEntryId> stopped) : outer_(installed), stopped_(std::move(stopped))
{
    installed = this;
}

ScsiTaskWatch::~ScsiTaskWatch()
{
    installed = outer_;
}

std::vector<RegistryEntryId> ScsiTaskWatch::stoppedDevicesMet() const
{
    std::vector<RegistryEntryId> stopped;
    std::copy_if(met_.begin(), met_.end(), std::back_inserter(stopped),
                 [this](RegistryEntryId device) { return isStopped(device); });
    return stopped;
}

bool ScsiTaskWatch::isStopped(RegistryEntryId service) const
{
    return contains(stopped_, service);
}

void ScsiTaskWatch::meet(RegistryEntryId service)
{
    if (!contains(met_, service))
        met_.push_back(service);
}

bool ScsiTaskWatch::mayExecute(RegistryEntryId service)
{
    ScsiTaskWatch* watch = installed;
    if (!watch)
        return true;
    watch->meet(service);
    return !watch->isStopped(service);
}

void ScsiTaskWatch::taskEnded(RegistryEntryId service, bool unanswered)
{
    ScsiTaskWatch* watch = installed;
    if (!watch)
        return;
    watch->meet(service);
    if (unanswered) {
        ++watch->unanswered_;
        if (!watch->isStopped(service))
            watch->stopped_.push_back(service);
    }
}

} // namespace platform
