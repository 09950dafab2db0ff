// platform::DiskArbitration served by the simulated machine's disk arbitration.
#include "World.h"

#include "platform/DiskArbitration.h"

namespace platform {

namespace {

sim::DiskArbitrationModel& model()
{
    return sim::World::instance().diskArbitration();
}

// Adds a callback under the session's lock and returns its id. The ids of all callback kinds come
// from the same counter, so an id names one callback in the whole session; 0 says that an empty
// callback was not registered.
template <typename Callback>
DiskSession::CallbackId add(DiskSession::Private& session, std::map<DiskSession::CallbackId, Callback>& callbacks,
                            Callback callback)
{
    if (!callback)
        return 0;
    std::lock_guard<std::mutex> lock(session.mutex);
    const DiskSession::CallbackId id = session.nextId++;
    callbacks[id] = std::move(callback);
    return id;
}

void complete(const DiskRef& disk, const DiskArbitration::CompletionCallback& completion, const DissenterRef& result)
{
    if (completion)
        completion(disk, result);
}

} // namespace

DiskSession::DiskSession(bool approval) : d(std::make_shared<Private>(approval))
{
    // The session data owns the source, so the source's callback holds it only weakly. A strong
    // pointer would form a circle and keep both alive for good.
    std::weak_ptr<Private> weak = d;
    d->source = std::make_shared<RunLoopSource>([weak] {
        if (auto session = weak.lock())
            session->drain();
    });
}

DiskSession::~DiskSession()
{
    // Messages still queued (and approvals waiting on them) are dropped with the session.
    d->source->invalidate();
    // Done while the session data is still whole, so another session can claim these disks without
    // asking this one.
    model().releaseClaims(d.get());
    std::deque<std::function<void(Private&)>> dropped;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // The model may still hold the session data for a moment after this object is gone. The
        // flag makes post() drop what arrives from then on.
        d->closed = true;
        // The messages are swapped out and destroyed after the lock is released. Destroying one
        // that carries a promise wakes the request waiting for its answer, which then goes on
        // without it.
        dropped.swap(d->messages);
    }
}

std::unique_ptr<DiskSession> DiskSession::create()
{
    std::unique_ptr<DiskSession> session(new DiskSession(false));
    // Added only after construction, since the model reaches the session through the shared
    // pointer to its data.
    model().addSession(session->d);
    return session;
}

std::unique_ptr<DiskSession> DiskSession::createApproval()
{
    std::unique_ptr<DiskSession> session(new DiskSession(true));
    model().addSession(session->d);
    return session;
}

DiskSession::CallbackId DiskSession::registerDiskAppeared(DiskCallback callback)
{
    const CallbackId id = add(*d, d->appeared, std::move(callback));
    // Disks attached before the registration are reported to this callback alone; callbacks
    // registered earlier do not hear of them again.
    if (id != 0)
        model().reportKnownDisks(d, id);
    return id;
}

DiskSession::CallbackId DiskSession::registerDiskDisappeared(DiskCallback callback)
{
    return add(*d, d->disappeared, std::move(callback));
}

DiskSession::CallbackId DiskSession::registerMountApproval(ApprovalCallback callback)
{
    // A plain session gets 0 here and its callback is not kept; only sessions made by
    // createApproval() take part in approvals.
    return d->approval ? add(*d, d->mountApprovals, std::move(callback)) : 0;
}

DiskSession::CallbackId DiskSession::registerUnmountApproval(ApprovalCallback callback)
{
    return d->approval ? add(*d, d->unmountApprovals, std::move(callback)) : 0;
}

DiskSession::CallbackId DiskSession::registerEjectApproval(ApprovalCallback callback)
{
    return d->approval ? add(*d, d->ejectApprovals, std::move(callback)) : 0;
}

DiskSession::CallbackId DiskSession::registerDescriptionChanged(DescriptionChangedCallback callback)
{
    return add(*d, d->descriptionChanged, std::move(callback));
}

DiskSession::CallbackId DiskSession::registerDiskPeek(const DiskMatch& match, DiskCallback callback)
{
    if (!callback)
        return 0;
    std::lock_guard<std::mutex> lock(d->mutex);
    const CallbackId id = d->nextId++;
    // The match is kept beside the callback and compared with a disk's description when the disk
    // is attached. Unlike an appeared callback, a peek is not called for disks already there.
    d->peeks[id] = {match, std::move(callback)};
    return id;
}

void DiskSession::unregisterCallback(CallbackId id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // The kind of the callback is not known from its id, so every table is tried; the id is in one
    // of them at most.
    d->peeks.erase(id);
    d->appeared.erase(id);
    d->disappeared.erase(id);
    d->mountApprovals.erase(id);
    d->unmountApprovals.erase(id);
    d->ejectApprovals.erase(id);
    d->descriptionChanged.erase(id);
}

void DiskSession::scheduleWithRunLoop(RunLoop& loop)
{
    loop.addSource(d->source);
    std::lock_guard<std::mutex> lock(d->mutex);
    ++d->schedules;
    // Messages may have been queued before any loop served the session. The source is signalled
    // again so that they are not left until the next post.
    if (!d->messages.empty())
        d->source->signal();
}

void DiskSession::unscheduleFromRunLoop(RunLoop& loop)
{
    loop.removeSource(d->source);
    // The count says whether any loop serves the session. At zero the model no longer waits for
    // its approvals, peeks or release answers.
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->schedules > 0)
        --d->schedules;
}

std::optional<std::string> DiskArbitration::wholeDiskName(const std::string& device)
{
    return sim::World::instance().storage().wholeDisk(device);
}

DiskRef DiskArbitration::createDiskFromBSDName(const DiskSession& session, const std::string& name)
{
    (void)session;
    // Only the form of the name is checked, so a reference can be made for a disk that is not
    // attached; later requests then answer that there is no such disk.
    const std::string bsdName = sim::diskNameOf(name);
    if (bsdName.empty())
        return nullptr;
    return std::make_shared<const Disk>(bsdName);
}

std::optional<PropertyDictionary> DiskArbitration::copyDescription(const DiskRef& disk)
{
    if (!disk)
        return std::nullopt;
    return model().description(disk->bsdName());
}

DissenterRef DiskArbitration::createDissenter(ReturnCode status, std::string text)
{
    return std::make_shared<const Dissenter>(Dissenter{status, std::move(text)});
}

void DiskArbitration::mount(const DiskRef& disk, const CompletionCallback& completion)
{
    if (!disk)
        return complete(disk, completion, createDissenter(da::kBadArgument, "no disk"));
    // The model's call returns after approvals were asked, so the completion runs on the calling
    // thread before mount() returns. A null result means success.
    complete(disk, completion, model().mount(disk->bsdName()));
}

void DiskArbitration::unmount(const DiskRef& disk, uint32_t options, const CompletionCallback& completion)
{
    if (!disk)
        return complete(disk, completion, createDissenter(da::kBadArgument, "no disk"));
    // A disk set silent gets no answer at all: the completion is not called and nothing is
    // unmounted.
    if (model().isSilent(disk->bsdName()))
        return;
    complete(disk, completion, model().unmount(disk->bsdName(), (options & UnmountWhole) != 0));
}

void DiskArbitration::eject(const DiskRef& disk, const CompletionCallback& completion)
{
    if (!disk)
        return complete(disk, completion, createDissenter(da::kBadArgument, "no disk"));
    if (model().isSilent(disk->bsdName()))
        return;
    complete(disk, completion, model().eject(disk->bsdName()));
}

void DiskArbitration::claim(DiskSession& session, const DiskRef& disk, ReleaseCallback release,
                            const CompletionCallback& completion)
{
    if (!disk)
        return complete(disk, completion, createDissenter(da::kBadArgument, "no disk"));
    // May wait for the present claimant to answer its release callback before the completion is
    // called.
    complete(disk, completion, model().claim(session.data(), disk->bsdName(), std::move(release)));
}

void DiskArbitration::unclaim(DiskSession& session, const DiskRef& disk)
{
    if (disk)
        model().unclaim(session.data().get(), disk->bsdName());
}

bool DiskArbitration::isClaimed(const DiskRef& disk)
{
    return disk && model().isClaimed(disk->bsdName());
}

} // namespace platform
