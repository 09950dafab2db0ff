#pragma once
// The one test step a stand-in of a C library call runs once the call succeeded (AfterRename,
// AfterNewFile): set while its owner lives, one at a time, and not run again by a call the step
// makes itself.
#include <mutex>
#include <utility>

namespace tw::test {

template <class Step> class CallStep {
public:
    static void set(Step step)
    {
        const std::lock_guard<std::mutex> lock(guard());
        current() = std::move(step);
    }

    /** Runs the step, if one is set, with `arguments`. */
    template <class... Arguments> static void run(Arguments... arguments)
    {
        if (inStep())
            return;
        Step step;
        {
            const std::lock_guard<std::mutex> lock(guard());
            step = current();
        }
        if (!step)
            return;
        inStep() = true;
        step(arguments...);
        inStep() = false;
    }

private:
    static std::mutex& guard()
    {
        static std::mutex mutex;
        return mutex;
    }
    static Step& current()
    {
        static Step step;
        return step;
    }
    static bool& inStep()
    {
        static thread_local bool running = false;
        return running;
    }
};

} // namespace tw::test
