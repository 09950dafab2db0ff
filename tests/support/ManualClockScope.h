#pragma once
// Installs a manual clock for the life of a scope, so waits are recorded instead of slept.

#include "platform/Clock.h"

#include <chrono>
#include <memory>
#include <vector>

namespace tw::test {

class ManualClockScope {
public:
    ManualClockScope()
        : clock_(std::make_shared<platform::ManualClock>()), previous_(platform::Clock::install(clock_))
    {
    }
    ~ManualClockScope() { platform::Clock::install(previous_); }
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

    platform::ManualClock& clock() { return *clock_; }
    /** The recorded sleeps in milliseconds (fractions rounded down). */
    std::vector<double> sleepsMs() const
    {
        std::vector<double> result;
        for (auto sleep : clock_->sleeps())
            result.push_back(std::chrono::duration<double, std::milli>(sleep).count());
        return result;
    }

private:
    std::shared_ptr<platform::ManualClock> clock_;
    std::shared_ptr<platform::Clock> previous_;
};

}  // namespace tw::test
