/*
 * Calls stored handlers when a whole disk arrives or is removed. On the observer's run loop, setUp
 * arms one notification for each direction, and both end in notified(), which turns each service
 * into a device path and calls the matching handlers. A notification fires again only after its
 * iterator has been emptied, so every path that receives an iterator runs it to the end. Handlers
 * are read under the shared lock at the time of the event and can be replaced while the observer
 * runs.
 */
#include "devices/core/DriveHotPlugRemovalHandler.h"

#include "../os/KernelReturn.h"
#include "../os/MatchingNotification.h"
#include "devices/core/IOObject.h"
#include "HandlerObserver.h"
#include "platform/Registry.h"

#include <string>

namespace Kelvor {

namespace ret = platform::ret;

// What arrives before the observer's first slice has run is taken from the iterators and released
// without a call, like the disks present before the start.
class DriveHotPlugRemovalHandler::Data final : public HandlerObserver {
public:
    // The observer's functions use the handlers and notifications below, so the thread has to end
    // before these are destroyed.
    ~Data() { stopObserver(); }

    // Each direction has a plain handler and one that receives the disk. They fill separate slots,
    // so storing one does not replace the other.
    Handler arrivalHandler;
    Handler removalHandler;
    DiskHandler diskArrivalHandler;
    DiskHandler diskRemovalHandler;

    MatchingNotification arrivals;
    MatchingNotification removals;

private:
    bool hasHandler() override;
    bool setUp(platform::RunLoop& loop) override;
    void tearDown(platform::RunLoop& loop) override;
    bool armOne(platform::RunLoop& loop, platform::NotificationType type, MatchingNotification& notification,
                const char* failure);
    void notified(platform::ServiceIterator& iterator, bool arrival);
};

namespace {

// Whole disks only, not their partitions.
platform::Matching wholeMedia()
{
    platform::Matching matching = platform::Matching::byClass("IOMedia");
    matching.propertyMatch["Whole"] = platform::PropertyValue::boolean(true);
    return matching;
}

} // namespace

bool DriveHotPlugRemovalHandler::Data::hasHandler()
{
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    return arrivalHandler || removalHandler || diskArrivalHandler || diskRemovalHandler;
}

bool DriveHotPlugRemovalHandler::Data::armOne(platform::RunLoop& loop, platform::NotificationType type,
                                              MatchingNotification& notification, const char* failure)
{
    // FirstMatch means arrival and the other type used here means removal. The flag is captured by
    // value, which lets one function serve both notifications.
    const bool arrival = type == platform::NotificationType::FirstMatch;
    const platform::ReturnCode result = notification.arm(
        loop, type, wholeMedia(), [this, arrival](platform::ServiceIterator& it) { notified(it, arrival); });
    // Success without a valid iterator fails as well, but there is no error code to report for it.
    if (result != ret::kSuccess || !notification.iterator.isValid()) {
        if (result != ret::kSuccess)
            reportKernelError(failure, result);
        return false;
    }
    // The disks present now cause no call; draining arms the notification.
    drainSilently(notification.iterator);
    return true;
}

bool DriveHotPlugRemovalHandler::Data::setUp(platform::RunLoop& loop)
{
    // If the first arming fails, the second is not tried. tearDown then disarms both, so disarm()
    // has to accept a notification that was not armed; without this call, a failed removal would
    // leave the arrival source on the loop.
    if (!armOne(loop, platform::NotificationType::FirstMatch, arrivals, "Failed to listen for device arrival: ") ||
        !armOne(loop, platform::NotificationType::Terminated, removals, "Failed to listen for device removal: ")) {
        tearDown(loop);
        return false;
    }
    return true;
}

void DriveHotPlugRemovalHandler::Data::tearDown(platform::RunLoop& loop)
{
    arrivals.disarm(loop);
    removals.disarm(loop);
}

void DriveHotPlugRemovalHandler::Data::notified(platform::ServiceIterator& iterator, bool arrival)
{
    // Every object is taken and released, also during start-up, so the notification re-arms.
    if (startup) {
        drainSilently(iterator);
        return;
    }
    // Only makes disk objects; never scheduled.
    const std::unique_ptr<platform::DiskSession> session = platform::DiskSession::create();
    while (platform::RegistryEntryId service = iterator.next()) {
        // Releases the service on every way out of this pass, including the continue below.
        IOObject owned(service);
        platform::PropertyValue name;
        // A service without a text name causes no call, but the loop goes on to the next one.
        if (platform::Registry::searchProperty(service, "BSD Name", true, false, &name) != ret::kSuccess ||
            !name.toString())
            continue;
        // A name of "disk2" becomes "/dev/disk2".
        const std::string devicePath = "/dev/" + *name.toString();
        // Taken anew for each disk, so a waiting store() can get in between two disks. Handlers
        // run under it and must not register on this object.
        std::shared_lock<std::shared_mutex> lock(handlerLock);
        const DiskHandler& diskHandler = arrival ? diskArrivalHandler : diskRemovalHandler;
        // Without a session or a disk object, the disk handler is skipped and the plain handler
        // below still runs.
        if (diskHandler && session) {
            if (platform::DiskRef disk = platform::DiskArbitration::createDiskFromBSDName(*session, devicePath))
                diskHandler(disk);
        }
        const Handler& handler = arrival ? arrivalHandler : removalHandler;
        if (handler)
            handler();
    }
}

// The notification callback holds the address of Data, which stays the same when the outer object
// is moved.
DriveHotPlugRemovalHandler::DriveHotPlugRemovalHandler() : d(std::make_unique<Data>()) {}
DriveHotPlugRemovalHandler::~DriveHotPlugRemovalHandler() = default;
DriveHotPlugRemovalHandler::DriveHotPlugRemovalHandler(DriveHotPlugRemovalHandler&&) noexcept = default;
DriveHotPlugRemovalHandler& DriveHotPlugRemovalHandler::operator=(DriveHotPlugRemovalHandler&&) noexcept = default;

bool DriveHotPlugRemovalHandler::registerArrivalHandler(Handler handler) const
{
    // An empty handler clears this slot without stopping a running observer.
    return d->store(d->arrivalHandler, std::move(handler));
}

bool DriveHotPlugRemovalHandler::registerRemovalHandler(Handler handler) const
{
    return d->store(d->removalHandler, std::move(handler));
}

bool DriveHotPlugRemovalHandler::registerArrivalHandler(DiskHandler handler) const
{
    return d->store(d->diskArrivalHandler, std::move(handler));
}

bool DriveHotPlugRemovalHandler::registerRemovalHandler(DiskHandler handler) const
{
    return d->store(d->diskRemovalHandler, std::move(handler));
}

} // namespace Kelvor
