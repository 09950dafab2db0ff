/*
 * Tells stored handlers about disks that appear, disappear or change their description, and lets
 * them approve or refuse mounts, unmounts and ejects. Registering a handler puts it in its slot
 * under the shared lock and starts the observer if it is not yet running. The observer then calls
 * setUp, which opens the disk session and hooks its callbacks to the run loop. An event picks its
 * handler out of the slot when it arrives, so a handler can be replaced while the observer runs.
 */
#include "devices/core/DADiskHandler.h"

#include "HandlerObserver.h"
#include "platform/RunLoop.h"

namespace Kelvor {

// What comes before the observer's first slice has run is answered as if no handler were stored:
// nothing reported, every request approved.
class DADiskHandler::Data final : public HandlerObserver {
public:
    // Stopping must happen here, not in the base destructor: by then the slots, the session and
    // the setUp and tearDown overrides would be gone while the thread could still use them.
    ~Data() { stopObserver(); }

    DiskHandler appearedHandler;
    DiskHandler disappearedHandler;
    ApprovalHandler mountApproval;
    ApprovalHandler unmountApproval;
    ApprovalHandler ejectApproval;
    DescriptionChangedHandler descriptionChanged;

    // Owned by the observer thread while it runs.
    std::unique_ptr<platform::DiskSession> session;
    std::vector<platform::DiskSession::CallbackId> callbacks;

private:
    bool hasHandler() override;
    bool setUp(platform::RunLoop& loop) override;
    void tearDown(platform::RunLoop& loop) override;
    void diskCallback(const platform::DiskRef& disk, DiskHandler Data::*handler);
    platform::DissenterRef approvalCallback(const platform::DiskRef& disk, ApprovalHandler Data::*handler);
    void descriptionChangedCallback(const platform::DiskRef& disk, const platform::PropertyArray& keys);
};

bool DADiskHandler::Data::hasHandler()
{
    // The description-changed handler alone serves no owner and starts nothing.
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    // With descriptionChanged alone, store() keeps the handler but returns false; it gets its
    // calls once one of these five has started the observer.
    return appearedHandler || disappearedHandler || mountApproval || unmountApproval || ejectApproval;
}

bool DADiskHandler::Data::setUp(platform::RunLoop& loop)
{
    session = platform::DiskSession::createApproval();
    if (!session)
        return false;
    // All six callbacks are registered whichever slots are filled, so a handler stored later needs
    // no new registration. The lambdas pass a pointer to the slot, not the handler itself.
    callbacks = {
        session->registerDiskAppeared(
            [this](const platform::DiskRef& disk) { diskCallback(disk, &Data::appearedHandler); }),
        session->registerDiskDisappeared(
            [this](const platform::DiskRef& disk) { diskCallback(disk, &Data::disappearedHandler); }),
        session->registerMountApproval(
            [this](const platform::DiskRef& disk) { return approvalCallback(disk, &Data::mountApproval); }),
        session->registerUnmountApproval(
            [this](const platform::DiskRef& disk) { return approvalCallback(disk, &Data::unmountApproval); }),
        session->registerEjectApproval(
            [this](const platform::DiskRef& disk) { return approvalCallback(disk, &Data::ejectApproval); }),
        session->registerDescriptionChanged([this](const platform::DiskRef& disk, const platform::PropertyArray& keys) {
            descriptionChangedCallback(disk, keys);
        }),
    };
    // Scheduling comes last, so the callbacks are in place before the loop serves the session.
    session->scheduleWithRunLoop(loop);
    return true;
}

void DADiskHandler::Data::tearDown(platform::RunLoop& loop)
{
    // The ids belong to this session, so they are given back before it is reset.
    for (platform::DiskSession::CallbackId id : callbacks)
        session->unregisterCallback(id);
    callbacks.clear();
    session->unscheduleFromRunLoop(loop);
    session.reset();
}

void DADiskHandler::Data::diskCallback(const platform::DiskRef& disk, DiskHandler Data::*handler)
{
    if (startup)
        return;
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    // The handler runs under the shared lock, so store() waits for it to return. A handler must
    // not register on the same object, since that needs the lock exclusively.
    if (this->*handler)
        (this->*handler)(disk);
}

platform::DissenterRef DADiskHandler::Data::approvalCallback(const platform::DiskRef& disk,
                                                             ApprovalHandler Data::*handler)
{
    if (startup)
        return nullptr;
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    // A null dissenter means approval; whatever the handler returns is passed on unchanged.
    return (this->*handler) ? (this->*handler)(disk) : nullptr;
}

void DADiskHandler::Data::descriptionChangedCallback(const platform::DiskRef& disk, const platform::PropertyArray& keys)
{
    if (startup)
        return;
    std::vector<std::string> texts;
    // Keys that are not text are skipped, so the handler may get fewer entries than changed, even
    // none.
    for (const platform::PropertyValue& key : keys) {
        if (const std::string* text = key.toString())
            texts.push_back(*text);
    }
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    if (descriptionChanged)
        descriptionChanged(disk, texts);
}

// Callbacks capture the address of Data. It lives on the heap, so moving the outer object leaves
// that address valid.
DADiskHandler::DADiskHandler() : d(std::make_unique<Data>()) {}
DADiskHandler::~DADiskHandler() = default;
DADiskHandler::DADiskHandler(DADiskHandler&&) noexcept = default;
DADiskHandler& DADiskHandler::operator=(DADiskHandler&&) noexcept = default;

bool DADiskHandler::registerAppearedHandler(DiskHandler handler) const
{
    // An empty handler clears the slot but does not stop a running observer, and the result is
    // then still true.
    return d->store(d->appearedHandler, std::move(handler));
}

bool DADiskHandler::registerDisappearedHandler(DiskHandler handler) const
{
    return d->store(d->disappearedHandler, std::move(handler));
}

bool DADiskHandler::registerDiskMountApproval(ApprovalHandler handler) const
{
    return d->store(d->mountApproval, std::move(handler));
}

bool DADiskHandler::registerDiskUnmountApproval(ApprovalHandler handler) const
{
    return d->store(d->unmountApproval, std::move(handler));
}

bool DADiskHandler::registerDiskEjectApproval(ApprovalHandler handler) const
{
    return d->store(d->ejectApproval, std::move(handler));
}

bool DADiskHandler::registerDiskDescriptionChanged(DescriptionChangedHandler handler) const
{
    return d->store(d->descriptionChanged, std::move(handler));
}

} // namespace Kelvor
