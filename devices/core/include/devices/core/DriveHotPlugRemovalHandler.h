#pragma once
// Tells its owner when a whole disk is attached to or removed from the system (partitions are not
// reported). Notifications run on an observer thread of the handler's own, which starts with the
// first registration that leaves a handler stored and stops when the handler is destroyed.

#include "platform/DiskArbitration.h"

#include <functional>
#include <memory>

namespace Kelvor {

class DriveHotPlugRemovalHandler {
public:
    using Handler = std::function<void()>;
    /** Takes the disk-arbitration disk object; valid during the call, copy it to keep it. */
    using DiskHandler = std::function<void(const platform::DiskRef& disk)>;

    DriveHotPlugRemovalHandler();
    /** Stops the observer; waits for a handler that runs. */
    ~DriveHotPlugRemovalHandler();
    DriveHotPlugRemovalHandler(DriveHotPlugRemovalHandler&&) noexcept;
    DriveHotPlugRemovalHandler& operator=(DriveHotPlugRemovalHandler&&) noexcept;
    DriveHotPlugRemovalHandler(const DriveHotPlugRemovalHandler&) = delete;
    DriveHotPlugRemovalHandler& operator=(const DriveHotPlugRemovalHandler&) = delete;

    /** Each replaces its handler (an empty one clears it) and starts the observer when it does
     *  not run; true when the observer runs. Handlers run on the observer thread and must not
     *  register handlers themselves. For a removal the disk handler runs first. */
    bool registerArrivalHandler(Handler handler) const;
    bool registerRemovalHandler(Handler handler) const;
    bool registerArrivalHandler(DiskHandler handler) const;
    bool registerRemovalHandler(DiskHandler handler) const;

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
