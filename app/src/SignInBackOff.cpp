#include "app/SignInBackOff.h"

#include <algorithm>
#include <chrono>

void SignInBackOff::recordRefusal()
{
    ++m_refusals;
    if (m_refusals < kFreeAttempts)
        return;
    // The third refusal waits 5 s, the fourth 10 s, and so on; the shift stops growing long before
    // it could overflow.
    const int doublings = std::min(m_refusals - kFreeAttempts, 16);
    const int seconds = std::min(kFirstWaitSeconds << doublings, kLongestWaitSeconds);
    m_nextAttempt = platform::Clock::current().steadyNow() + std::chrono::seconds(seconds);
}

void SignInBackOff::recordSuccess()
{
    m_refusals = 0;
    m_nextAttempt = {};
}

int SignInBackOff::secondsToWait() const
{
    const auto left = m_nextAttempt - platform::Clock::current().steadyNow();
    if (left <= platform::Clock::SteadyTime::duration::zero())
        return 0;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    return static_cast<int>((milliseconds + 999) / 1000);
}
