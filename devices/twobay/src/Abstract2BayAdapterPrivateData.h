#pragma once
// What the two-bay device logic keeps besides its cache: the device gate, the counted session,
// the exchange lock and the initialisation tasks.

#include "DeviceGate.h"
#include "TwoBaySession.h"
#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace Kelvor {

class Abstract2BayAdapterPrivate::Data {
public:
    explicit Data(const Abstract2BayAdapterPrivate& owner);

    DeviceGate gate;
    TwoBaySession session;
    /** Held for one SET, pause and GET (or one write), so the threads of this object never
     *  interleave their exchanges and mistake each other's answers. */
    std::mutex exchange;

    std::mutex tasks;
    std::shared_future<bool> fullInitResult;
    std::shared_future<bool> firstUsageResult;
    std::thread fullInitThread;
    std::thread firstUsageThread;

    std::atomic<bool> released{false};
};

} // namespace Kelvor
