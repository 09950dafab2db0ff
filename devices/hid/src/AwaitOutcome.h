#pragma once
// Waits for an asynchronous report transfer until a deadline on platform::Clock.

#include "platform/Clock.h"

#include <chrono>
#include <future>
#include <optional>

namespace Kelvor {

/** The time by which a transfer starting now must have ended. Taken before the transfer starts,
 *  so a transfer that is quick to take its time is measured whole. */
inline platform::Clock::SteadyTime transferDeadline(int timeoutMs)
{
    return platform::Clock::current().steadyNow() + std::chrono::milliseconds(timeoutMs);
}

/** The transfer's outcome, or nothing when it ended after `deadline`. A transfer that is late is
 *  not abandoned: the future's end waits for it, so the caller returns once it is over. */
template <typename T> std::optional<T> awaitOutcome(std::future<T>& transfer, platform::Clock::SteadyTime deadline)
{
    const platform::HeldClock clock = platform::Clock::current();
    // Short slices: a manual clock only moves when someone sleeps on it, the transfer included.
    while (transfer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        if (clock.steadyNow() > deadline)
            return std::nullopt;
    }
    if (clock.steadyNow() > deadline)
        return std::nullopt;
    return transfer.get();
}

} // namespace Kelvor
