// Filling the cache in the background after the enclosure appears: a single minimal pass and a
// full preparation that waits up to 120 s for the enclosure to finish its own start.
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Clock.h"

#include <random>
#include <string>
#include <utility>

namespace Kelvor {

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(120);
constexpr long long kTimeLimitMs = 120000;
constexpr uint32_t kAsleepPauseMs = 500;
constexpr uint8_t kInitialisingRaidState = 15;

/** Starts `body` on `thread` once; every call returns the outcome of that one run. */
template <typename Body>
std::shared_future<bool> startOnce(std::shared_future<bool>& outcome, std::thread& thread, Body body)
{
    if (outcome.valid())
        return outcome;
    std::promise<bool> promise;
    outcome = promise.get_future().share();
    if (thread.joinable())
        thread.join();
    thread = std::thread([body, promise = std::move(promise)]() mutable { promise.set_value(body()); });
    return outcome;
}

/** The random pauses of one full preparation; several enclosures started together spread their
 *  requests. */
struct Pauses {
    uint32_t w; // after a probe that finds the enclosure initialising
    uint32_t e; // once the enclosure has left that state
    uint32_t f; // after re-reading the description
    uint32_t g; // after a turn whose mandatory states are incomplete
};

Pauses drawPauses()
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(platform::Clock::current().now().time_since_epoch());
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seconds.count()));
    const auto draw = [&](uint32_t low, uint32_t high) {
        return std::uniform_int_distribution<uint32_t>(low, high)(generator);
    };
    const uint32_t w = draw(100, 150);
    const uint32_t e = draw(250, 2500);
    const uint32_t f = draw(10, 100);
    const uint32_t g = draw(2000, 3000);
    return {w, e, f, g};
}

} // namespace

std::shared_future<bool> AbstractHIDLegendAdapterPrivate::safePrepareForFirstUsage()
{
    const std::lock_guard<std::mutex> lock(preparationMutex);
    return startOnce(firstUsageFuture, firstUsageThread, [this] { return prepareForFirstUsage(); });
}

std::shared_future<bool> AbstractHIDLegendAdapterPrivate::safeFullInit()
{
    const std::lock_guard<std::mutex> lock(preparationMutex);
    return startOnce(fullInitFuture, fullInitThread, [this] { return prepareFully(); });
}

bool AbstractHIDLegendAdapterPrivate::prepareForFirstUsage()
{
    if (hostAsleep) {
        Logging::error() << "Adapter' minimal cache cannot be updated due to host is in low power mode!";
        return false;
    }
    if (!validateEntryPoint()) {
        Logging::error() << "Adapter' minimal cache not reset because device not found, or not opened!";
        return false;
    }
    if (testRAIDModificationRequest() && claimRaidStateInfo() == kInitialisingRaidState) {
        Logging::wError() << L"Adapter' minimal  cache not reset because device is still in init state "
                          << getSerialNumber();
        return false;
    }
    {
        // Readers of the cache do not wait for these requests: it is locked only to store.
        const std::lock_guard<std::mutex> refresh(refreshMutex);
        const DeviceInfoTypeASM info = claimDeviceInfo();
        std::string firmware = claimFWVersion();
        const uint8_t mode = claimRAID();
        const uint8_t power = claimPowerModeState();
        store([&] {
            deviceInfo = info;
            fwVersion = std::move(firmware);
            baseRAIDMode = isBaseRAIDMode(mode) ? mode : kUndefinedRAIDMode;
            powerModeState = power;
        });
        if (!isMCUConfigurationValid()) {
            Logging::error() << "Adapter' MCU cache not available: mcu not found or device not opened!";
            return false;
        }
        if (!isMinConfigurationValid() && !resetCacheData(nullptr)) {
            Logging::wError() << L"Adapter' minimal cache not reset because device can't be cleared  " << getPath()
                              << L" " << getSerialNumber();
            return false;
        }
    }
    Logging::wInfo() << L"Adapter' minimal cache successfully reset! " << getPath() << L" " << getSerialNumber();
    initializing = false;
    return true;
}

bool AbstractHIDLegendAdapterPrivate::prepareFully()
{
    const Pauses pauses = drawPauses();
    const platform::HeldClock clock = platform::Clock::current();
    const auto start = clock.steadyNow();
    bool wasInInitState = false;
    for (;;) {
        if (!initializing)
            break;
        if (hostAsleep) {
            clock.sleepFor(std::chrono::milliseconds(kAsleepPauseMs));
            continue;
        }
        if (!validateEntryPoint()) {
            Logging::error() << "Adapter' cache not reset because device not found, or not opened!";
            return false;
        }
        const bool timeIsUp = clock.steadyNow() - start >= kTimeLimit;
        if (testRAIDModificationRequest() && claimRaidStateInfo() == kInitialisingRaidState) {
            if (timeIsUp) {
                Logging::wError() << L"Adapter' cache not reset because device is still in init state after "
                                  << kTimeLimitMs << L" ms! " << getPath() << L" " << getSerialNumber();
                return false;
            }
            wasInInitState = true;
            if (validateEntryPoint())
                clock.sleepFor(std::chrono::milliseconds(pauses.w));
            continue;
        }
        if (wasInInitState) {
            wasInInitState = false;
            if (!timeIsUp) {
                if (!validateEntryPoint())
                    continue;
                clock.sleepFor(std::chrono::milliseconds(pauses.e));
            }
        }
        // The pauses come after the refresh is given up, so commands are not held off for seconds;
        // readers of the cache never wait for the requests.
        uint32_t pauseMs = 0;
        {
            const std::lock_guard<std::mutex> refresh(refreshMutex);
            if (!isMCUConfigurationValid()) {
                const DeviceInfoTypeASM info = claimDeviceInfo();
                std::string firmware = claimFWVersion();
                store([&] {
                    deviceInfo = info;
                    fwVersion = std::move(firmware);
                });
                pauseMs = pauses.f;
            } else if (isMinConfigurationValid() || (resetCacheData(nullptr) && isMinConfigurationValid())) {
                break;
            } else if (timeIsUp) {
                Logging::wError() << L"Adapter' cache not reset because device data is still not fully fetched after "
                                  << kTimeLimitMs << L" ms! " << getPath() << L" " << getSerialNumber();
                return false;
            } else if (validateEntryPoint()) {
                pauseMs = pauses.g;
            }
        }
        if (pauseMs)
            clock.sleepFor(std::chrono::milliseconds(pauseMs));
    }
    Logging::wInfo() << L"Adapter' cache successfully reset! " << getPath() << L" " << getSerialNumber();
    initializing = false;
    return true;
}

} // namespace Kelvor
