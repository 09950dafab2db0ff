/*
 * Sets up and takes down one registry matching notification on a run loop. arm() creates the port,
 * adds its source and then asks for the notification; disarm() undoes these steps.
 */
#include "MatchingNotification.h"

#include "devices/core/IOObject.h"

namespace Kelvor {

platform::ReturnCode MatchingNotification::arm(platform::RunLoop& loop, platform::NotificationType type,
                                               const platform::Matching& matching, platform::MatchingCallback callback)
{
    port = platform::NotificationPort::create();
    if (!port)
        return platform::ret::kNoMemory;
    // If the request below fails, the port and its source stay in place until disarm() is called.
    loop.addSource(port->runLoopSource());
    return platform::Registry::addMatchingNotification(*port, type, matching, std::move(callback), &iterator);
}

void MatchingNotification::disarm(platform::RunLoop& loop)
{
    iterator.release();
    // The source comes from the port, so it is taken off before the port is destroyed.
    if (port)
        loop.removeSource(port->runLoopSource());
    port.reset();
}

void drainSilently(platform::ServiceIterator& iterator)
{
    while (platform::RegistryEntryId service = iterator.next())
        releaseIOObject(service);
}

} // namespace Kelvor
