/*
 * Keeps the deadline in a thread-local value that nested scopes can only bring forward, and puts
 * the previous one back as they end.
 */
#include "PostDeadlineScope.h"

#include <algorithm>

namespace Telemetry {

namespace {
thread_local PostDeadlineScope::Deadline threadDeadline;
} // namespace

PostDeadlineScope::PostDeadlineScope(Deadline deadline) : previous_(threadDeadline)
{
    if (deadline)
        threadDeadline = previous_ ? std::min(*previous_, *deadline) : *deadline;
}

PostDeadlineScope::~PostDeadlineScope()
{
    threadDeadline = previous_;
}

PostDeadlineScope::Deadline PostDeadlineScope::current()
{
    return threadDeadline;
}

} // namespace Telemetry
