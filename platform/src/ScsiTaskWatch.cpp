/*
 * Keeps account, for the calling thread, of which devices were sent tasks and which must get no
 * more. A ScsiTaskWatch installs itself for its lifetime, and the functions that act through
 * `installed` consult the innermost one. A device joins stopped_ when a task to it goes unanswered
 * or is detached, and mayExecute refuses it from then on. Without a watch everything may execute,
 * nothing is detached and nothing is recorded.
 */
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

// What a device's own front end answers, whatever stands behind it.
bool answeredByFrontEnd(uint8_t operation)
{
    constexpr uint8_t kTestUnitReady = 0x00;
    constexpr uint8_t kInquiry = 0x12;
    return operation == kTestUnitReady || operation == kInquiry;
}
} // namespace

ScsiTaskWatch::ScsiTaskWatch(std::vector<RegistryEntryId> stopped, std::vector<RegistryEntryId> probed)
    : outer_(installed), stopped_(std::move(stopped)), probed_(std::move(probed))
{
    // outer_ has taken the previous watch by now. Watches must end in the reverse order of their
    // making, on the same thread, or the destructor puts back the wrong one.
    installed = this;
}

ScsiTaskWatch::~ScsiTaskWatch()
{
    installed = outer_;
}

// Devices both met and stopped, in the order first met: with 7 and 9 stopped and 4 and 7 met, the
// answer is 7 alone.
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
    // Recorded before the answer, so that a refused device also shows up in stoppedDevicesMet().
    watch->meet(service);
    return !watch->isStopped(service);
}

bool ScsiTaskWatch::detaches(RegistryEntryId service, uint8_t operation)
{
    const ScsiTaskWatch* watch = installed;
    // An operation the front end answers does not use up the device's one probe.
    return watch && contains(watch->probed_, service) && !watch->isStopped(service) && !answeredByFrontEnd(operation);
}

void ScsiTaskWatch::taskDetached(RegistryEntryId service, std::shared_ptr<const ScsiDetachedTask> task)
{
    ScsiTaskWatch* watch = installed;
    if (!watch)
        return;
    watch->meet(service);
    watch->probes_.push_back(Probe{service, std::move(task)});
    // One probe a device: the rest of the call sends it nothing.
    watch->probed_.erase(std::remove(watch->probed_.begin(), watch->probed_.end(), service), watch->probed_.end());
    if (!watch->isStopped(service))
        watch->stopped_.push_back(service);
}

void ScsiTaskWatch::taskEnded(RegistryEntryId service, bool unanswered)
{
    ScsiTaskWatch* watch = installed;
    if (!watch)
        return;
    watch->meet(service);
    if (unanswered) {
        // Counts tasks, not devices: a second unanswered task to a device counts again, though the
        // device is listed as stopped once.
        ++watch->unanswered_;
        if (!watch->isStopped(service))
            watch->stopped_.push_back(service);
    }
}

} // namespace platform
