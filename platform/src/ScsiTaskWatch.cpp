#include "platform/ScsiTaskWatch.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
thread_local ScsiTaskWatch* installed = nullptr;
}

ScsiTaskWatch::ScsiTaskWatch(Observer observer) : observer_(std::move(observer)), outer_(installed)
{
    installed = this;
}

ScsiTaskWatch::~ScsiTaskWatch()
{
    installed = outer_;
}

bool ScsiTaskWatch::mayExecute(RegistryEntryId service)
{
    const ScsiTaskWatch* watch = installed;
    return !watch || std::find(watch->silent_.begin(), watch->silent_.end(), service) == watch->silent_.end();
}

void ScsiTaskWatch::taskEnded(RegistryEntryId service, bool unanswered)
{
    ScsiTaskWatch* watch = installed;
    if (!watch)
        return;
    if (unanswered) {
        ++watch->unanswered_;
        if (std::find(watch->silent_.begin(), watch->silent_.end(), service) == watch->silent_.end())
            watch->silent_.push_back(service);
    }
    if (watch->observer_)
        watch->observer_(unanswered);
}

} // namespace platform
