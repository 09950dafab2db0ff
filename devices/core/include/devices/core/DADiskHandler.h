#pragma once
// Connects its owner to disk arbitration: disks that appear and disappear, changes of a disk's
// description, and answers to the system's requests to mount, unmount or eject a disk (a
// dissenter refuses, null approves). Callbacks run on an observer thread of the handler's own,
// with an approval session scheduled on its run loop; it starts with the first registration that
// leaves a disk or approval handler stored and stops when the handler is destroyed.

#include "platform/DiskArbitration.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

class DADiskHandler {
public:
    using DiskHandler = std::function<void(const platform::DiskRef& disk)>;
    /** Must answer promptly: the system holds the request until it has. */
    using ApprovalHandler = std::function<platform::DissenterRef(const platform::DiskRef& disk)>;
    /** The keys of the description that changed, as UTF-8 texts. */
    using DescriptionChangedHandler =
        std::function<void(const platform::DiskRef& disk, const std::vector<std::string>& keys)>;

    DADiskHandler();
    /** Stops the observer; waits for a handler that runs. Approvals are granted afterwards. */
    ~DADiskHandler();
    DADiskHandler(DADiskHandler&&) noexcept;
    DADiskHandler& operator=(DADiskHandler&&) noexcept;
    DADiskHandler(const DADiskHandler&) = delete;
    DADiskHandler& operator=(const DADiskHandler&) = delete;

    /** Each replaces its handler (an empty one clears it) and starts the observer when it does
     *  not run; true when the observer runs. A description-changed handler alone starts nothing.
     *  Handlers must not register handlers themselves. */
    bool registerAppearedHandler(DiskHandler handler) const;
    bool registerDisappearedHandler(DiskHandler handler) const;
    bool registerDiskMountApproval(ApprovalHandler handler) const;
    bool registerDiskUnmountApproval(ApprovalHandler handler) const;
    bool registerDiskEjectApproval(ApprovalHandler handler) const;
    bool registerDiskDescriptionChanged(DescriptionChangedHandler handler) const;

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
