#pragma once
// System power notifications: a registration receives the machine's power messages (can sleep,
// will sleep, will power on, has powered on) on the run loop its source is added to, and
// answers the ones that ask with allow().

#include "platform/RunLoop.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

namespace power_message {
constexpr uint32_t kCanSystemSleep = 0xE0000270;
constexpr uint32_t kSystemWillSleep = 0xE0000280;
constexpr uint32_t kSystemWillPowerOn = 0xE0000320;
constexpr uint32_t kSystemHasPoweredOn = 0xE0000300;
}  // namespace power_message

class PowerRegistration {
public:
    using Handler = std::function<void(uint32_t messageType, intptr_t argument)>;

    /** Registers for the power messages; nullptr when the system refuses the registration. */
    static std::unique_ptr<PowerRegistration> create(Handler handler);
    /** Deregisters and closes the root port. */
    ~PowerRegistration();
    PowerRegistration(const PowerRegistration&) = delete;
    PowerRegistration& operator=(const PowerRegistration&) = delete;

    /** The source that delivers the messages; add it to the run loop that should run the handler. */
    const std::shared_ptr<RunLoopSource>& source() const { return source_; }
    /** The root power port; never 0 for a registration. */
    uint64_t rootPort() const { return rootPort_; }
    /** Allows the power change a message asked about. */
    void allow(intptr_t argument);

private:
    PowerRegistration(uint64_t rootPort, Handler handler);

    uint64_t rootPort_;
    Handler handler_;
    std::shared_ptr<RunLoopSource> source_;
};

}  // namespace platform
