/*
 * Keeps a list of the HID devices that are present and calls the stored handlers when one comes or
 * goes. Registering a handler stores it under the lock and then starts the observer, which first
 * takes a snapshot of the present devices and then arms two registry notifications on its own run
 * loop. Arrivals add records to the list, and removals look the entry up there to recover the
 * path, since the handler is given a path and the notification gives an entry. The list belongs to
 * the observer thread once that runs, while the lock guards the handlers and the filter.
 */
#include "devices/core/HIDHotPlugRemovalHandler.h"

#include "../os/KernelReturn.h"
#include "../os/MatchingNotification.h"
#include "HIDDeviceRecord.h"
#include "devices/core/IOObject.h"
#include "platform/Hid.h"
#include "platform/ObserverThread.h"
#include "platform/Registry.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Kelvor {

namespace ret = platform::ret;

class HIDHotPlugRemovalHandler::Data {
public:
    // Stops the thread while the list, the handlers and the notifications that its callbacks use
    // still exist.
    ~Data() { stopObserver(); }

    bool startObserver();
    bool stopObserver() { return observer.stop(); }
    void firstMatchCallback(platform::ServiceIterator& iterator);
    void terminatedCallback(platform::ServiceIterator& iterator);

    std::vector<KnownHIDDevice> knownDevices; // changed by the observer thread only, once it runs
    std::shared_mutex handlerLock;
    uint16_t filterVendorId = 0;
    uint16_t filterProductId = 0;
    ArrivalHandler arrivalHandler;
    RemovalHandler removalHandler;

    MatchingNotification arrivals;
    MatchingNotification removals;
    platform::ObserverThread observer{"hid-hotplug"};

private:
    bool armNotifications(platform::RunLoop& loop);
    void disarm(platform::RunLoop& loop);
};

// Calling this again while the observer runs changes nothing, so both register methods can call it
// freely. The list is filled here before the thread starts, which is why filling it needs no lock.
bool HIDHotPlugRemovalHandler::Data::startObserver()
{
    if (observer.isRunning())
        return true;
    // The devices present now are known without an arrival call.
    knownDevices.clear();
    platform::ServiceIterator iterator;
    const platform::ReturnCode result =
        platform::Registry::getMatchingServices(platform::Matching::byClass(platform::hid::kDeviceClass), &iterator);
    // A failed lookup is logged and does not end the start: the observer then begins with an empty
    // list.
    if (result != ret::kSuccess) {
        reportKernelError("*** Error - IOServiceGetMatchingServices().\n", result);
    } else {
        while (platform::RegistryEntryId service = iterator.next()) {
            KnownHIDDevice record = createHIDDevice(service);
            // The record is built first, because it is read from the entry that this reference
            // stands for.
            releaseIOObject(service);
            if (!record.path.empty())
                knownDevices.push_back(std::move(record));
        }
    }
    return observer.start([this](platform::RunLoop& loop) { return armNotifications(loop); },
                          [this](platform::RunLoop& loop) { disarm(loop); });
}

// Runs as the observer's set-up step and leaves either both notifications armed or, after a
// failure, both disarmed.
bool HIDHotPlugRemovalHandler::Data::armNotifications(platform::RunLoop& loop)
{
    const platform::Matching hidDevices = platform::Matching::byClass(platform::hid::kDeviceClass);
    platform::ReturnCode result = arrivals.arm(loop, platform::NotificationType::FirstMatch, hidDevices,
                                               [this](platform::ServiceIterator& it) { firstMatchCallback(it); });
    if (result != ret::kSuccess || !arrivals.iterator.isValid()) {
        reportKernelError("Failed to listen for device arrival: ", result);
        disarm(loop);
        return false;
    }
    // The devices present now are in the snapshot; draining arms the notification.
    drainSilently(arrivals.iterator);

    result = removals.arm(loop, platform::NotificationType::Terminated, hidDevices,
                          [this](platform::ServiceIterator& it) { terminatedCallback(it); });
    if (result != ret::kSuccess || !removals.iterator.isValid()) {
        reportKernelError("Failed to listen for device removal: ", result);
        disarm(loop);
        return false;
    }
    // Removals that raced the set-up are acted on, not dropped: draining re-arms the
    // notification, and a known device that went must be reported.
    terminatedCallback(removals.iterator);
    return true;
}

void HIDHotPlugRemovalHandler::Data::disarm(platform::RunLoop& loop)
{
    arrivals.disarm(loop);
    removals.disarm(loop);
}

void HIDHotPlugRemovalHandler::Data::firstMatchCallback(platform::ServiceIterator& iterator)
{
    // Shared is enough, as the handlers and the filter are only read here. The arrival handler
    // runs with the lock held, so a register call on another thread waits until this batch is
    // done.
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    while (platform::RegistryEntryId service = iterator.next()) {
        KnownHIDDevice record = createHIDDevice(service);
        releaseIOObject(service);
        if (record.path.empty() || !arrivalHandler)
            continue;
        // A filter value of 0 matches any id: vendor 0x1234 with product 0 reports each product of
        // that vendor. The filter decides about the call alone. A device that fails it is still
        // recorded below, so its removal can be reported.
        if ((filterVendorId == 0 || filterVendorId == record.vendorId) &&
            (filterProductId == 0 || filterProductId == record.productId))
            arrivalHandler(record.path, record.serialNumber);
        knownDevices.push_back(std::move(record));
    }
}

// Entered from the notification and once directly from armNotifications, both times with an
// iterator that must be drained to the end.
void HIDHotPlugRemovalHandler::Data::terminatedCallback(platform::ServiceIterator& iterator)
{
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    while (platform::RegistryEntryId service = iterator.next()) {
        // Gives the reference back however this pass ends, including the early continue.
        IOObject owned(service);
        uint64_t entryId = 0;
        const platform::ReturnCode result = platform::Registry::getEntryId(service, &entryId);
        if (result != ret::kSuccess) {
            reportKernelError("Can't get IORegistryEntryGetRegistryEntryID.\n", result);
            continue;
        }
        // The entry id is the key because it was stored in the record while the device was there,
        // so nothing else has to be read from an entry that is going away. An unknown id is
        // skipped without a call.
        auto known = std::find_if(knownDevices.begin(), knownDevices.end(),
                                  [entryId](const KnownHIDDevice& record) { return record.entryId == entryId; });
        if (known == knownDevices.end())
            continue;
        // Copied before the erase, which destroys the record that holds the path.
        const std::wstring path = known->path;
        knownDevices.erase(known);
        if (removalHandler)
            removalHandler(path);
    }
}

HIDHotPlugRemovalHandler::HIDHotPlugRemovalHandler() : d(std::make_unique<Data>()) {}
HIDHotPlugRemovalHandler::~HIDHotPlugRemovalHandler() = default;
// The observer's callbacks hold the address of Data, which stays the same when the pointer to it
// moves, so a running observer goes on undisturbed.
HIDHotPlugRemovalHandler::HIDHotPlugRemovalHandler(HIDHotPlugRemovalHandler&&) noexcept = default;
HIDHotPlugRemovalHandler& HIDHotPlugRemovalHandler::operator=(HIDHotPlugRemovalHandler&&) noexcept = default;

bool HIDHotPlugRemovalHandler::registerArrivalHandler(uint16_t vendorId, uint16_t productId, ArrivalHandler handler)
{
    {
        // The filter and the handler change together under the exclusive lock. The block ends
        // before startObserver, because the set-up on the observer thread takes the same lock in
        // terminatedCallback.
        std::unique_lock<std::shared_mutex> lock(d->handlerLock);
        d->filterVendorId = vendorId;
        d->filterProductId = productId;
        d->arrivalHandler = std::move(handler);
    }
    return d->startObserver();
}

bool HIDHotPlugRemovalHandler::registerRemovalHandler(RemovalHandler handler)
{
    {
        // Replaces any earlier handler. As above, the lock is let go before the observer starts.
        std::unique_lock<std::shared_mutex> lock(d->handlerLock);
        d->removalHandler = std::move(handler);
    }
    return d->startObserver();
}

} // namespace Kelvor
