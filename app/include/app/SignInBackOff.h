#pragma once
// The wait the sign-in imposes after refused attempts, so that passwords cannot be tried at the
// speed of the machine: three attempts are free, then every refusal doubles a wait that starts at
// five seconds, up to five minutes. A sign-in that succeeds starts over. Time is the process clock's.

#include <platform/Clock.h>

class SignInBackOff {
public:
    static constexpr int kFreeAttempts = 3;
    static constexpr int kFirstWaitSeconds = 5;
    static constexpr int kLongestWaitSeconds = 300;

    void recordRefusal();
    void recordSuccess();
    /** Refusals since the last success. */
    int refusals() const { return m_refusals; }
    /** Whole seconds, rounded up, until the next attempt may be made; 0 when it may be now. */
    int secondsToWait() const;

private:
    int m_refusals = 0;
    platform::Clock::SteadyTime m_nextAttempt{};
};
