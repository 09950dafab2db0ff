/*
 * Calls one handler before the system sleeps and another after it has woken. start() launches an
 * observer thread that registers for power messages on its run loop, and each message arrives in
 * sleepNotificationCbk(), which calls the matching handler and answers the messages that need a
 * reply. The mutex guards the two handlers, which may be replaced while the observer runs. stop()
 * ends the observer but keeps the handlers for a later start().
 */
#include "devices/core/SleepWakeNotificationHandler.h"

#include "devices/core/Logging.h"
#include "platform/ObserverThread.h"
#include "platform/Power.h"

#include <mutex>
#include <shared_mutex>

namespace Kelvor {

namespace message = platform::power_message;

// Lives behind a pointer, so its address stays the same when the outer object is moved. The
// observer's functions capture that address.
class SleepWakeNotificationHandler::Data {
public:
    // The observer uses the mutex, the handlers and the registration, so it is stopped before any
    // of them is destroyed.
    ~Data() { stopObserver(); }

    bool startObserver();
    bool stopObserver();
    void sleepNotificationCbk(uint32_t messageType, intptr_t argument);

    std::shared_mutex mutex;
    Handler sleepHandler;
    Handler wakeHandler;
    // Owned by the observer thread while it runs; messages are allowed on this connection only.
    std::unique_ptr<platform::PowerRegistration> registration;
    platform::ObserverThread observer{"sleep-wake"};
};

bool SleepWakeNotificationHandler::Data::startObserver()
{
    // The first function sets up the registration on the observer's loop, the second takes it
    // down. The second uses registration without testing it, so it relies on the first having
    // succeeded.
    return observer.start(
        [this](platform::RunLoop& loop) {
            registration = platform::PowerRegistration::create(
                [this](uint32_t type, intptr_t argument) { sleepNotificationCbk(type, argument); });
            if (!registration) {
                Logging::error() << "startCFLoopHelper: IORegisterForSystemPower failed";
                return false;
            }
            loop.addSource(registration->source());
            return true;
        },
        [this](platform::RunLoop& loop) {
            loop.removeSource(registration->source());
            registration.reset(); // deregisters and closes the connection
        });
}

// The handlers stay installed: only this object's observer calls them, and a stopped observer
// calls nothing, so none runs after its adapter has stopped the object.
bool SleepWakeNotificationHandler::Data::stopObserver()
{
    // Makes a repeated stop harmless, such as the destructor's after an explicit one.
    if (!observer.isRunning())
        return true;
    Logging::info() << "SleepWakeNotificationHandler: Waiting for observer thread stopped!";
    observer.stop();
    Logging::info() << "SleepWakeNotificationHandler: observer thread stopped!";
    return true;
}

void SleepWakeNotificationHandler::Data::sleepNotificationCbk(uint32_t messageType, intptr_t argument)
{
    Logging::info() << "sleepNotificationCbk: messageType: " << messageType
                    << ", arg: " << static_cast<uintptr_t>(argument);
    switch (messageType) {
    case message::kCanSystemSleep:
        Logging::info() << "sleepNotificationCbk: kIOMessageCanSystemSleep";
        // Agrees to idle sleep at once, without asking the handlers. The system waits for this
        // answer, so leaving it out would delay sleep.
        registration->allow(argument);
        break;
    case message::kSystemWillSleep: {
        Logging::info() << "sleepNotificationCbk: kIOMessageSystemWillSleep";
        {
            // Shared access keeps the handler from being replaced while it runs. For the same
            // reason a handler must not add a handler itself: that needs the mutex exclusively and
            // would deadlock.
            std::shared_lock<std::shared_mutex> lock(mutex);
            if (sleepHandler)
                sleepHandler();
        }
        // Sent after the handler has returned, so its work is done before this object lets sleep
        // go ahead.
        registration->allow(argument);
        break;
    }
    case message::kSystemHasPoweredOn: {
        Logging::info() << "sleepNotificationCbk: kIOMessageSystemHasPoweredOn";
        std::shared_lock<std::shared_mutex> lock(mutex);
        if (wakeHandler)
            wakeHandler();
        break;
    }
    // Only logged; the wake handler waits for kSystemHasPoweredOn, which comes later.
    case message::kSystemWillPowerOn:
        Logging::info() << "sleepNotificationCbk: kIOMessageSystemWillPowerOn";
        break;
    default:
        break;
    }
}

SleepWakeNotificationHandler::SleepWakeNotificationHandler() : d(std::make_unique<Data>()) {}
SleepWakeNotificationHandler::~SleepWakeNotificationHandler() = default;
SleepWakeNotificationHandler::SleepWakeNotificationHandler(SleepWakeNotificationHandler&&) noexcept = default;
// Replacing the old Data destroys it, which stops its observer. The moved-from object has no Data
// left and must not be started, stopped or given handlers.
SleepWakeNotificationHandler&
SleepWakeNotificationHandler::operator=(SleepWakeNotificationHandler&&) noexcept = default;

bool SleepWakeNotificationHandler::start()
{
    return d->startObserver();
}
bool SleepWakeNotificationHandler::stop()
{
    return d->stopObserver();
}

void SleepWakeNotificationHandler::addSleepHandler(Handler handler)
{
    std::unique_lock<std::shared_mutex> lock(d->mutex);
    // Replaces the earlier handler, as there is one of each kind. The exclusive lock waits for a
    // running handler to return.
    d->sleepHandler = std::move(handler);
}

void SleepWakeNotificationHandler::addWakeHandler(Handler handler)
{
    std::unique_lock<std::shared_mutex> lock(d->mutex);
    d->wakeHandler = std::move(handler);
}

} // namespace Kelvor
