#pragma once
// The one thread of a drive's SCSI entry point that sends its commands, in the order they come,
// over one connection to the kernel extension that it keeps between commands. A caller waits for
// its command with a deadline; a command whose caller has gone runs on if it had started (its
// answer is dropped) and is never sent if it had not.

#include "platform/Clock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class DeviceInterface;

namespace Kelvor {

class SCSICommandWorker {
public:
    struct Command {
        bool reading = false;
        std::array<uint8_t, 12> cdb{};
        /** The worker's own copy: what is written, or room for what is read. */
        std::vector<uint8_t> data;
        uint32_t length = 0;
    };

    /** No thread yet: the first command starts it. `prefix` begins each log line. */
    SCSICommandWorker(std::shared_ptr<DeviceInterface> device, std::string prefix);
    /** Drops the commands not started and lets the thread end: at once when it is idle; a
     *  command still in the device keeps the thread (and the device) until it ends. */
    ~SCSICommandWorker();
    SCSICommandWorker(const SCSICommandWorker&) = delete;
    SCSICommandWorker& operator=(const SCSICommandWorker&) = delete;

    /** Sends the command and waits until `deadline` on `clock`. The command's success, or nothing
     *  when it did not end by the deadline. Read data are copied to `buffer` only when the command
     *  ended in time, while this call waits. */
    std::optional<bool> run(Command command, uint8_t* buffer, const platform::HeldClock& clock,
                            platform::Clock::SteadyTime deadline);

    /** Commands handed over and not yet ended or dropped, in this process. */
    static uint32_t runningCommands();
    /** Waits (on the real clock) at most `timeout` for the running commands to end. */
    static bool waitForRunningCommands(std::chrono::milliseconds timeout);

    struct State;
    struct Job;
    struct RunningCommand;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace Kelvor
