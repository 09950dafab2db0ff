#include "devices/core/DriveHotPlugRemovalHandler.h"

#include "../os/KernelReturn.h"
#include "devices/core/IOObject.h"
#include "HandlerObserver.h"
#include "platform/Registry.h"

#include <string>

namespace Kelvor {

namespace ret = platform::ret;

// What arrives before the first start has returned is taken from the iterators and released
// without a call, like the disks present before the start.
class DriveHotPlugRemovalHandler::Data : public HandlerObserver {
public:
    ~Data() { stopObserver(); }

    Handler arrivalHandler;
    Handler removalHandler;
    DiskHandler diskArrivalHandler;
    DiskHandler diskRemovalHandler;

    // Owned by the observer thread while it runs.
    std::unique_ptr<platform::NotificationPort> arrivalPort;
    std::unique_ptr<platform::NotificationPort> removalPort;
    platform::ServiceIterator arrivalIterator;
    platform::ServiceIterator removalIterator;

private:
    bool hasHandler() override;
    bool setUp(platform::RunLoop& loop) override;
    void tearDown(platform::RunLoop& loop) override;
    bool armOne(platform::RunLoop& loop, platform::NotificationType type,
                std::unique_ptr<platform::NotificationPort>& port, platform::ServiceIterator& iterator,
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

void drainSilently(platform::ServiceIterator& iterator)
{
    while (platform::RegistryEntryId service = iterator.next())
        releaseIOObject(service);
}

} // namespace

bool DriveHotPlugRemovalHandler::Data::hasHandler()
{
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    return arrivalHandler || removalHandler || diskArrivalHandler || diskRemovalHandler;
}

bool DriveHotPlugRemovalHandler::Data::armOne(platform::RunLoop& loop, platform::NotificationType type,
                                              std::unique_ptr<platform::NotificationPort>& port,
                                              platform::ServiceIterator& iterator, const char* failure)
{
    port = platform::NotificationPort::create();
    platform::ReturnCode result = ret::kNoMemory;
    if (port) {
        loop.addSource(port->runLoopSource());
        const bool arrival = type == platform::NotificationType::FirstMatch;
        result = platform::Registry::addMatchingNotification(
            *port, type, wholeMedia(), [this, arrival](platform::ServiceIterator& it) { notified(it, arrival); },
            &iterator);
    }
    if (result != ret::kSuccess || !iterator.isValid()) {
        if (result != ret::kSuccess)
            reportKernelError(failure, result);
        return false;
    }
    // The disks present now cause no call; draining arms the notification.
    drainSilently(iterator);
    return true;
}

bool DriveHotPlugRemovalHandler::Data::setUp(platform::RunLoop& loop)
{
    if (!armOne(loop, platform::NotificationType::FirstMatch, arrivalPort, arrivalIterator,
                "Failed to listen for device arrival: ") ||
        !armOne(loop, platform::NotificationType::Terminated, removalPort, removalIterator,
                "Failed to listen for device removal: ")) {
        tearDown(loop);
        return false;
    }
    return true;
}

void DriveHotPlugRemovalHandler::Data::tearDown(platform::RunLoop& loop)
{
    arrivalIterator.release();
    removalIterator.release();
    if (arrivalPort)
        loop.removeSource(arrivalPort->runLoopSource());
    if (removalPort)
        loop.removeSource(removalPort->runLoopSource());
    arrivalPort.reset();
    removalPort.reset();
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
        IOObject owned(service);
        platform::PropertyValue name;
        if (platform::Registry::searchProperty(service, "BSD Name", true, false, &name) != ret::kSuccess ||
            !name.toString() || name.toString()->empty())
            continue;
        const std::string devicePath = "/dev/" + *name.toString();
        std::shared_lock<std::shared_mutex> lock(handlerLock);
        const DiskHandler& diskHandler = arrival ? diskArrivalHandler : diskRemovalHandler;
        if (diskHandler && session) {
            if (platform::DiskRef disk = platform::DiskArbitration::createDiskFromBSDName(*session, devicePath))
                diskHandler(disk);
        }
        const Handler& handler = arrival ? arrivalHandler : removalHandler;
        if (handler)
            handler();
    }
}

DriveHotPlugRemovalHandler::DriveHotPlugRemovalHandler() : d(std::make_unique<Data>()) {}
DriveHotPlugRemovalHandler::~DriveHotPlugRemovalHandler() = default;
DriveHotPlugRemovalHandler::DriveHotPlugRemovalHandler(DriveHotPlugRemovalHandler&&) noexcept = default;
DriveHotPlugRemovalHandler& DriveHotPlugRemovalHandler::operator=(DriveHotPlugRemovalHandler&&) noexcept = default;

bool DriveHotPlugRemovalHandler::registerArrivalHandler(Handler handler) const
{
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
