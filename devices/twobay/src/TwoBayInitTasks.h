#pragma once
// The bodies of the two initialisation tasks of a two-bay device: the quick first-usage pass
// and the full initialisation that waits out the device for up to 120 s. Each runs on a thread
// of its own, calls the device logic directly (never through the facade's lock) and ends by
// fulfilling its promise.

#include <future>

namespace Kelvor {

class Abstract2BayAdapterPrivate;

class TwoBayInitTasks {
public:
    static void firstUsageTask(Abstract2BayAdapterPrivate& device, std::promise<bool> result);
    static void fullInitTask(Abstract2BayAdapterPrivate& device, std::promise<bool> result);
};

} // namespace Kelvor
