#pragma once
// What a simulated device does by itself when the machine's clock reaches a time, unasked by the
// host: a user at the device pressing its button, the end of its own work. One thread per device
// waits for the earliest time due (on the machine's clock, so a test's manual clock drives it) and
// sleeps without a wake-up while nothing is due.

#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <thread>

namespace platform::sim {

class DeviceTimer {
public:
    /** `due` runs on the timer's thread, with no lock of the timer held. */
    explicit DeviceTimer(std::function<void()> due);
    /** Stops the thread; from the thread itself (a device let go in its own callback) it is left
     *  to end on its own. */
    ~DeviceTimer();
    DeviceTimer(const DeviceTimer&) = delete;
    DeviceTimer& operator=(const DeviceTimer&) = delete;

    /** `due` runs once the clock reaches `when`; the earliest of the times asked for wins, and a
     *  time asked for again after it ran runs again. */
    void schedule(Clock::SteadyTime when);
    /** Nothing more runs; the thread ends. */
    void stop();

private:
    struct State;
    static void run(State& state);

    // Shared with the thread, which may outlive the timer when the timer goes in its own callback.
    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace platform::sim
