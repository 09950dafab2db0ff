#include "platform/ScsiTaskWatch.h"

#include <utility>

namespace platform {

namespace {
thread_local ScsiTaskWatch* installed = nullptr;
}

ScsiTaskWatch::ScsiTaskWatch(AfterUnanswered after, Observer observer)
    : after_(after), observer_(std::move(observer)), outer_(installed)
{
    installed = this;
}

ScsiTaskWatch::~ScsiTaskWatch()
{
    installed = outer_;
}

bool ScsiTaskWatch::mayExecute()
{
    const ScsiTaskWatch* watch = installed;
    return !watch || watch->after_ == AfterUnanswered::Send || watch->unanswered_ == 0;
}

void ScsiTaskWatch::taskEnded(bool unanswered)
{
    ScsiTaskWatch* watch = installed;
    if (!watch)
        return;
    watch->unanswered_ += unanswered ? 1 : 0;
    if (watch->observer_)
        watch->observer_(unanswered);
}

} // namespace platform
