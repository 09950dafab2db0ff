#pragma once
// The worker, queues and histories of the HID event aggregator.

#include "devices/core/LockFreeQueue.h"
#include "devices/hid/AbstractHIDLegendEventAggregator.h"
#include "devices/twobay/events/EventCapture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace Kelvor {

class AbstractHIDLegendEventAggregator::Data {
public:
    explicit Data(std::unique_ptr<AbstractHIDLegendConstants>&& constants);
    ~Data();

    void processEventFn();
    /** Runs the queued RAID set-up steps, one adapter at a time. */
    void runRAIDSetupSteps();
    bool resetCacheAndCheckForChanges(const Adapter& adapter);
    bool getEvent(const std::wstring& serial, uint8_t adapterId, char** answer);

    std::unique_ptr<AbstractHIDLegendConstants> constants;
    EventHistories stateHistory;
    std::map<std::wstring, bool> reopenPending;
    std::mutex historyMutex;
    std::mutex signalMutex;
    std::atomic<bool> stop{false};
    std::condition_variable signalled;
    std::deque<Adapter> signals;
    LockFreeQueue<Adapter> raidSetupQueue{192};
    EventBuilders builders = eventBuilders(kHIDLegendEventFamily);
    std::thread worker;
};

} // namespace Kelvor
