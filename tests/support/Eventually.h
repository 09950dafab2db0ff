#pragma once
// Waiting for what another thread does: the threads of the device layer and the simulated machine
// run on their own, and a test can only look until they have done it.

#include <chrono>
#include <functional>
#include <thread>

namespace tw::test {

/** Looks (yielding between looks) until `done` holds; false after 20 s, a bound that only ends a
 *  broken test. */
inline bool eventually(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace tw::test
