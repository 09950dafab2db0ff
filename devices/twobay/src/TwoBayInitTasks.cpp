/*
 * Brings the cache of a two-bay device to its minimal valid state, in one quick pass or in a loop
 * that retries with pauses. Both go through the same gates in order: the device is present, its
 * RAID is not initialising, the controller's identity is cached, and no input reports are waiting.
 * After these the cache data is reset unless it is valid already. The quick pass gives up at the
 * first closed gate, while the loop waits, reads or drains and then starts over from the top.
 */
#include "TwoBayInitTasks.h"

#include "devices/core/Logging.h"
#include "devices/twobay/Abstract2BayAdapterPrivate.h"
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace Kelvor {

namespace {

constexpr auto kGiveUpAfter = std::chrono::seconds(120);
// The same limit as kGiveUpAfter, kept as a plain number for the log texts; change both together.
constexpr long kGiveUpAfterMs = 120000;

bool isInitialising(const Abstract2BayAdapterPrivate& device)
{
    // The RAID state is claimed only if the model allows that request; a device that does not
    // allow it counts as not initialising.
    return device.testRAIDRequest() && device.claimRAID() == ExtendedRAID_Initialising;
}

// The controller's identity goes straight into the cache: the tasks run beside the facade's
// readers, so the values are committed under the cache's own mutex.
void readController(Abstract2BayAdapterPrivate& device)
{
    // Both answers are fetched before writeCache is entered, so the cache's mutex is not held
    // during the exchange with the device.
    const MCUVersion version = device.claimMCUVersion();
    const TwoBayCapabilities capabilities = device.claimCapabilities();
    device.writeCache([&](TwoBayCache& cache) {
        cache.mcuVersion = version;
        cache.capabilities = capabilities;
    });
}

// Lengths in milliseconds, drawn once per run of the full task and reused in every round.
struct Pauses {
    uint32_t initialisation;
    uint32_t settling;
    uint32_t controller;
    uint32_t inputReports;
    uint32_t data;
};

Pauses drawPauses()
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(platform::Clock::current().now().time_since_epoch()).count();
    std::mt19937 generator(static_cast<uint32_t>(seconds));
    auto draw = [&generator](uint32_t low, uint32_t high) {
        // Both bounds are included, so a draw from 100 to 150 can give either end.
        return std::uniform_int_distribution<uint32_t>(low, high)(generator);
    };
    Pauses pauses{};
    pauses.initialisation = draw(100, 150);
    pauses.settling = draw(250, 2500);
    pauses.controller = draw(10, 100);
    pauses.inputReports = draw(1000, 1100);
    pauses.data = draw(2000, 3000);
    return pauses;
}

// Pauses only while the device is there; a released device ends the pause early.
void pauseWhileValid(const Abstract2BayAdapterPrivate& device, uint32_t ms)
{
    if (ms > 0 && device.validateEntryPoint())
        device.pauseUnlessReleased(ms);
}

} // namespace

// Every path sets the promise exactly once, as a second set_value would throw and none would leave
// the waiting side with a broken promise.
void TwoBayInitTasks::firstUsageTask(Abstract2BayAdapterPrivate& device, std::promise<bool> result)
{
    const std::wstring path = device.getPath();
    const std::wstring serial = device.getSerialNumber();
    if (!device.validateEntryPoint()) {
        Logging::error() << "Adapter' minimal cache not reset because device not found, or not opened!";
        result.set_value(false);
        return;
    }
    if (isInitialising(device)) {
        Logging::wError() << "Adapter' minimal  cache not reset because device is still in init state " << serial;
        result.set_value(false);
        return;
    }
    readController(device);
    if (!device.isMCUConfigurationValid()) {
        Logging::error() << "Adapter' MCU cache not available: mcu not found or device not opened!";
        result.set_value(false);
        return;
    }
    // Waiting reports are not processed here; this pass reports failure and leaves them in place.
    if (device.containsInputReports()) {
        Logging::wError() << "Adapter' minimal  cache not reset because device is still not ready for request  " << path
                          << " " << serial;
        result.set_value(false);
        return;
    }
    // The reset runs only when the minimal configuration is not valid yet, since the second
    // operand is skipped otherwise.
    if (device.isMinConfigurationValid() || device.resetCacheData(nullptr)) {
        result.set_value(true);
        return;
    }
    Logging::wError() << "Adapter' minimal cache not reset because device can't be cleared  " << path << " " << serial;
    result.set_value(false);
}

void TwoBayInitTasks::fullInitTask(Abstract2BayAdapterPrivate& device, std::promise<bool> result)
{
    const Pauses pauses = drawPauses();
    const platform::HeldClock clock = platform::Clock::current();
    const auto start = clock.steadyNow();
    const std::wstring path = device.getPath();
    const std::wstring serial = device.getSerialNumber();
    bool wasInitialising = false;
    bool ready = false;

    auto finish = [&result](bool value) { result.set_value(value); };

    while (!ready && device.validateEntryPoint()) {
        // Taken once per round, so a round that begins after the limit still makes a last attempt
        // at the reset. If a 3 s pause starts at 119 s, the next round begins at 122 s and gives
        // up only after that attempt fails.
        const bool timeIsUp = clock.steadyNow() - start >= kGiveUpAfter;

        if (isInitialising(device)) {
            if (timeIsUp) {
                Logging::wError() << "Adapter' cache not reset because device is still in init state after "
                                  << kGiveUpAfterMs << "ms! " << path << " " << serial;
                return finish(false);
            }
            wasInitialising = true;
            pauseWhileValid(device, pauses.initialisation);
            continue;
        }
        // The first round after an initialisation waits once more for the device to settle;
        // clearing the flag keeps later rounds from repeating it.
        if (wasInitialising) {
            wasInitialising = false;
            if (!timeIsUp) {
                if (!device.validateEntryPoint())
                    continue;
                device.pauseUnlessReleased(pauses.settling);
            }
        }
        if (!device.isMCUConfigurationValid()) {
            readController(device);
            pauseWhileValid(device, pauses.controller);
            // Starts over so that the values just read are judged by the check above, after a new
            // look at the RAID state.
            continue;
        }
        if (device.containsInputReports()) {
            // Drains the reports one by one; the first that cannot be processed ends the whole
            // task.
            while (device.containsInputReports()) {
                if (!device.tryProcessInputReport(false)) {
                    Logging::wError() << "Adapter' cache not reset because device contains input reports, but that "
                                         "reports can't be proceed! "
                                      << path << " " << serial;
                    return finish(false);
                }
            }
            // With time left the round starts over, since new reports may have come during the
            // pause. With the time up it goes on to the last reset.
            if (!timeIsUp) {
                pauseWhileValid(device, pauses.inputReports);
                continue;
            }
        }
        if (device.isMinConfigurationValid()) {
            ready = true;
            break;
        }
        // The result is ignored because the check that follows decides whether the cache is good
        // enough.
        device.resetCacheData(nullptr);
        if (device.isMinConfigurationValid()) {
            ready = true;
            break;
        }
        if (timeIsUp) {
            Logging::wError() << "Adapter' cache not reset because device data is still not fully fetched after "
                              << kGiveUpAfterMs << "ms! " << path << " " << serial;
            return finish(false);
        }
        pauseWhileValid(device, pauses.data);
    }
    // Reached without success only when the device was no longer valid at the loop condition; the
    // other failures have returned already.
    if (!ready) {
        Logging::error() << "Adapter' cache not reset because device not found, or not opened!";
        return finish(false);
    }
    Logging::wError() << "Adapter' cache successfully reset! " << path << " " << serial;
    finish(true);
}

} // namespace Kelvor
