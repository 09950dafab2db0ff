#pragma once
// One registry matching notification on an observer thread's run loop: its port, added as a
// source, and the iterator that must be drained to arm it. Owned by the observer thread while it
// runs.

#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <memory>

namespace Kelvor {

struct MatchingNotification {
    std::unique_ptr<platform::NotificationPort> port;
    platform::ServiceIterator iterator;

    /** Creates the port, adds its source and asks for the notification. The iterator may still
     *  come back invalid on success; the caller checks it. */
    platform::ReturnCode arm(platform::RunLoop& loop, platform::NotificationType type,
                             const platform::Matching& matching, platform::MatchingCallback callback);
    /** Releases the iterator and takes the port's source off the loop. */
    void disarm(platform::RunLoop& loop);
};

/** Takes every object from the iterator and releases it without looking at it. */
void drainSilently(platform::ServiceIterator& iterator);

} // namespace Kelvor
