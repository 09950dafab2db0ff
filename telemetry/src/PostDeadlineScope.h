#pragma once
// A moment by which the posts made on one thread must have ended, for as long as the scope lives:
// the start-up flush's bound. It narrows the moment of a flush under way (endPostsBy) and never
// widens it; the sender applies whichever comes first in the same way.

#include "platform/Clock.h"

#include <optional>

namespace Telemetry {

class PostDeadlineScope {
public:
    using Deadline = std::optional<platform::Clock::SteadyTime>;

    /** Posts on this thread end by `deadline` (or an earlier one already in force) until the
     *  scope ends; nothing changes for an empty one. */
    explicit PostDeadlineScope(Deadline deadline);
    ~PostDeadlineScope();
    PostDeadlineScope(const PostDeadlineScope&) = delete;
    PostDeadlineScope& operator=(const PostDeadlineScope&) = delete;

    /** The moment in force on the calling thread; empty outside every scope. A task handed to
     *  another thread takes it along by opening a scope there. */
    static Deadline current();

private:
    Deadline previous_;
};

} // namespace Telemetry
