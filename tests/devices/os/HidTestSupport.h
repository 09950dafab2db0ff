#pragma once
// A scripted HID device for the device layer's tests, and a bounded wait for what observer
// threads deliver.

#include "SimulatedMachine.h"
#include "Eventually.h"
#include "platform/Clock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw::test {

/** Records what the host sets; answers reads with a scripted function. A gate can hold reads
 *  until the test opens it. */
class ScriptedHidResponder : public platform::sim::HidResponder {
public:
    using Answer = std::function<platform::ReturnCode(uint32_t reportId, size_t capacity, std::vector<uint8_t>*)>;

    platform::ReturnCode setFeatureReport(uint32_t reportId, const std::vector<uint8_t>& data) override
    {
        std::chrono::milliseconds stall{0};
        {
            std::lock_guard<std::mutex> lock(mutex);
            std::swap(stall, stallNextSet);
        }
        if (stall.count() > 0)
            platform::Clock::current().sleepFor(stall);
        std::lock_guard<std::mutex> lock(mutex);
        sets.emplace_back(reportId, data);
        return platform::ret::kSuccess;
    }
    platform::ReturnCode getFeatureReport(uint32_t reportId, size_t capacity, std::vector<uint8_t>* answer) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++readsWaiting;
        changed.notify_all();
        changed.wait(lock, [this] { return !gateClosed; });
        --readsWaiting;
        if (answerWith)
            return answerWith(reportId, capacity, answer);
        answer->assign({static_cast<uint8_t>(reportId), 0xA5});
        return platform::ret::kSuccess;
    }
    void closeGate()
    {
        std::lock_guard<std::mutex> lock(mutex);
        gateClosed = true;
    }
    void openGate()
    {
        std::lock_guard<std::mutex> lock(mutex);
        gateClosed = false;
        changed.notify_all();
    }
    /** The next set takes that long on the platform clock before it is answered. */
    void stallNext(std::chrono::milliseconds duration)
    {
        std::lock_guard<std::mutex> lock(mutex);
        stallNextSet = duration;
    }
    /** Waits (at most 10 s) until a read is held at the gate. */
    bool waitForHeldRead()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [this] { return readsWaiting > 0; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> sets;
    Answer answerWith;
    bool gateClosed = false;
    int readsWaiting = 0;
    std::chrono::milliseconds stallNextSet{0};
};

inline std::wstring wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

/** The service-plane path of an attached entry, as the HID classes take it. */
inline std::wstring pathOf(platform::RegistryEntryId service)
{
    std::string path;
    platform::Registry::getPath(service, &path, 4096);
    return wide(path);
}

inline platform::sim::HidDeviceConfig hidConfig(const std::string& serial, uint16_t vendorId = 0x1D7A,
                                                uint16_t productId = 0x0101)
{
    platform::sim::HidDeviceConfig config;
    config.vendorId = vendorId;
    config.productId = productId;
    config.versionNumber = 0x0110;
    config.serialNumber = serial;
    config.manufacturer = "Kelvor";
    config.product = "Hexbay HID";
    config.maxFeatureReportSize = 64;
    config.maxInputReportSize = 64;
    config.maxOutputReportSize = 64;
    config.primaryUsagePage = 0xFF00;
    config.primaryUsage = 1;
    return config;
}

/** Waits until `ready` holds (yielding, at most 20 s): for what an observer thread delivers,
 *  never as a pause of its own. */
} // namespace tw::test
