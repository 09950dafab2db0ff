#pragma once
// Lets a device family act before the computer sleeps and after it wakes. Each handler object
// has its own registration for the power messages, on an observer thread of its own, and its
// own sleep and wake handlers; every sleep message is allowed once, on the connection that
// received it, after this object's sleep handler has returned.

#include <functional>
#include <memory>

namespace Kelvor {

class SleepWakeNotificationHandler {
public:
    using Handler = std::function<void()>;

    SleepWakeNotificationHandler();
    /** Stops the observer; no handler of this object runs afterwards. */
    ~SleepWakeNotificationHandler();
    SleepWakeNotificationHandler(SleepWakeNotificationHandler&&) noexcept;
    SleepWakeNotificationHandler& operator=(SleepWakeNotificationHandler&&) noexcept;
    SleepWakeNotificationHandler(const SleepWakeNotificationHandler&) = delete;
    SleepWakeNotificationHandler& operator=(const SleepWakeNotificationHandler&) = delete;

    /** Registers for the power messages on the observer thread; true at once when running. */
    bool start();
    /** Deregisters and ends the observer; the handlers stay for a later start. True. */
    bool stop();
    /** Replaces the handler run before sleep (an empty one removes it). Handlers run on the
     *  observer thread and must not install handlers themselves. */
    void addSleepHandler(Handler handler);
    void addWakeHandler(Handler handler);

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
