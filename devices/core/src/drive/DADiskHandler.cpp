#include "devices/core/DADiskHandler.h"

#include "platform/ObserverThread.h"
#include "platform/RunLoop.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace Kelvor {

class DADiskHandler::Data {
public:
    ~Data() { stopObserver(); }

    bool startObserver();
    bool stopObserver() { return observer.stop(); }

    // Set until the first start has returned: what comes meanwhile is answered as if no handler
    // were stored (nothing reported, every request approved).
    std::atomic<bool> startup{true};
    std::shared_mutex handlerLock;
    DiskHandler appearedHandler;
    DiskHandler disappearedHandler;
    ApprovalHandler mountApproval;
    ApprovalHandler unmountApproval;
    ApprovalHandler ejectApproval;
    DescriptionChangedHandler descriptionChanged;

    // Owned by the observer thread while it runs.
    std::unique_ptr<platform::DiskSession> session;
    std::vector<platform::DiskSession::CallbackId> callbacks;
    platform::ObserverThread observer;

private:
    bool hasHandler();
    bool setUp(platform::RunLoop& loop);
    void tearDown(platform::RunLoop& loop);
    void diskCallback(const platform::DiskRef& disk, DiskHandler Data::*handler);
    platform::DissenterRef approvalCallback(const platform::DiskRef& disk, ApprovalHandler Data::*handler);
    void descriptionChangedCallback(const platform::DiskRef& disk, const platform::PropertyArray& keys);
};

bool DADiskHandler::Data::hasHandler()
{
    // The description-changed handler alone serves no owner and starts nothing.
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    return appearedHandler || disappearedHandler || mountApproval || unmountApproval || ejectApproval;
}

bool DADiskHandler::Data::startObserver()
{
    if (observer.isRunning())
        return true;
    if (!hasHandler())
        return false;
    const bool started = observer.start([this](platform::RunLoop& loop) { return setUp(loop); },
                                        [this](platform::RunLoop& loop) { tearDown(loop); });
    if (started)
        startup = false;
    return started;
}

bool DADiskHandler::Data::setUp(platform::RunLoop& loop)
{
    session = platform::DiskSession::createApproval();
    if (!session)
        return false;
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
    session->scheduleWithRunLoop(loop);
    return true;
}

void DADiskHandler::Data::tearDown(platform::RunLoop& loop)
{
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
    if (this->*handler)
        (this->*handler)(disk);
}

platform::DissenterRef DADiskHandler::Data::approvalCallback(const platform::DiskRef& disk,
                                                             ApprovalHandler Data::*handler)
{
    if (startup)
        return nullptr;
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    return (this->*handler) ? (this->*handler)(disk) : nullptr;
}

void DADiskHandler::Data::descriptionChangedCallback(const platform::DiskRef& disk, const platform::PropertyArray& keys)
{
    if (startup)
        return;
    std::vector<std::string> texts;
    for (const platform::PropertyValue& key : keys) {
        if (const std::string* text = key.toString())
            texts.push_back(*text);
    }
    std::shared_lock<std::shared_mutex> lock(handlerLock);
    if (descriptionChanged)
        descriptionChanged(disk, texts);
}

DADiskHandler::DADiskHandler() : d(std::make_unique<Data>()) {}
DADiskHandler::~DADiskHandler() = default;
DADiskHandler::DADiskHandler(DADiskHandler&&) noexcept = default;
DADiskHandler& DADiskHandler::operator=(DADiskHandler&&) noexcept = default;

namespace {
template <typename Handler> bool store(DADiskHandler::Data& data, Handler& slot, Handler handler)
{
    {
        std::unique_lock<std::shared_mutex> lock(data.handlerLock);
        slot = std::move(handler);
    }
    return data.startObserver();
}
} // namespace

bool DADiskHandler::registerAppearedHandler(DiskHandler handler) const
{
    return store(*d, d->appearedHandler, std::move(handler));
}

bool DADiskHandler::registerDisappearedHandler(DiskHandler handler) const
{
    return store(*d, d->disappearedHandler, std::move(handler));
}

bool DADiskHandler::registerDiskMountApproval(ApprovalHandler handler) const
{
    return store(*d, d->mountApproval, std::move(handler));
}

bool DADiskHandler::registerDiskUnmountApproval(ApprovalHandler handler) const
{
    return store(*d, d->unmountApproval, std::move(handler));
}

bool DADiskHandler::registerDiskEjectApproval(ApprovalHandler handler) const
{
    return store(*d, d->ejectApproval, std::move(handler));
}

bool DADiskHandler::registerDiskDescriptionChanged(DescriptionChangedHandler handler) const
{
    return store(*d, d->descriptionChanged, std::move(handler));
}

} // namespace Kelvor
