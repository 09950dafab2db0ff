#include "devices/core/SCSIEntryPoint.h"

#include "DeviceInterface/common/DeviceInterface.h"
#include "devices/core/HexBytes.h"
#include "devices/core/Logging.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"
#include "platform/Registry.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Kelvor {

namespace {

constexpr size_t kCdbSize = 12;

/** The "BSD Name" at or below the drive's registry entry; empty when none. */
std::string bsdNameOf(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
{
    const auto* mac = dynamic_cast<const MacDriveEntryPoint*>(drive.get());
    if (!mac || mac->getRegistryEntry() == 0)
        return {};
    platform::PropertyValue value;
    if (platform::Registry::searchProperty(mac->getRegistryEntry(), "BSD Name", true, false, &value) !=
        platform::ret::kSuccess)
        return {};
    const std::string* name = value.toString();
    return name ? *name : std::string();
}

// What a command's thread and its caller share: the caller's buffer is reachable only through
// here, and only while `callerWaiting` holds, both under the mutex.
struct HandOver {
    std::mutex mutex;
    std::condition_variable changed;
    platform::Clock::SteadyTime deadline;
    bool callerWaiting = true;
    bool done = false;
    // Ended after its deadline: a time-out, even when its caller had not looked yet.
    bool late = false;
    bool result = false;
    uint8_t* callerBuffer = nullptr;
};

// Commands in flight, so a shutdown can let them end first. A command's thread is detached and may
// still be ending while the process exits: the count is never destroyed, so that thread never meets
// a mutex or condition that the exit has torn down.
struct RunningCount {
    std::mutex mutex;
    std::condition_variable changed;
    uint32_t running = 0;
};

RunningCount& runningCount()
{
    static RunningCount* const count = new RunningCount;
    return *count;
}

struct RunningCommand {
    RunningCommand()
    {
        RunningCount& count = runningCount();
        std::lock_guard<std::mutex> lock(count.mutex);
        ++count.running;
    }
    ~RunningCommand()
    {
        RunningCount& count = runningCount();
        std::lock_guard<std::mutex> lock(count.mutex);
        --count.running;
        count.changed.notify_all();
    }
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;
};

/** Opens the device, sends the command and closes the device again. `data` is null when the
 *  caller gave no buffer: the kit refuses that itself. */
bool runCommand(const std::shared_ptr<DeviceInterface>& device, const std::string& prefix, bool reading,
                const uint8_t* cdb, uint8_t* data, uint32_t length)
{
    const int opened = device->Open();
    if (opened != KitStatus::kSuccess) {
        Logging::error() << prefix << " sendCommandWithTimeout(). Failed to open device: " << opened;
        return false;
    }
    size_t transferred = 0;
    const int status = device->sendCmd(reading ? 0xD0 : 0xD1, cdb, data, length, &transferred);
    Logging::info() << prefix << " sendCommandWithTimeout(). sendCmd return code: " << status;
    Logging::debug() << prefix << " sendCommand(). Operation : " << (reading ? "Read" : "Write")
                     << ", error value = " << status;
    Logging::debug() << prefix << " CDB :" << HexBytes(cdb, kCdbSize);
    Logging::debug() << prefix << " Data :" << HexBytes(data, data ? length : 0);
    device->Close();
    if (status != KitStatus::kSuccess) {
        Logging::error() << prefix << " sendCommandWithTimeout(). Command failed with status " << status;
        return false;
    }
    return true;
}

} // namespace

SCSIEntryPoint::SCSIEntryPoint(const std::shared_ptr<AbstractDriveEntryPoint>& drive) : m_drive(drive)
{
    if (drive) {
        m_serialNumber = drive->getSerialNumber();
        m_path = drive->getBSDName();
    }
    const std::string name = bsdNameOf(drive);
    if (!name.empty())
        Logging::debug() << "Device name " << name;
    m_device = DeviceInterface::CreateInternal(name.c_str(), nullptr);
}

SCSIEntryPoint::~SCSIEntryPoint()
{
    if (m_device)
        m_device->Close();
}

bool SCSIEntryPoint::validateEntryPoint() const
{
    return m_drive && m_drive->validateEntryPoint();
}

std::wstring SCSIEntryPoint::getSerialNumber() const
{
    return m_serialNumber;
}

std::wstring SCSIEntryPoint::getPath() const
{
    return m_path;
}

bool SCSIEntryPoint::checkDrive(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
{
    return !bsdNameOf(drive).empty();
}

bool SCSIEntryPoint::sendCommandWithTimeout(Direction direction, const uint8_t* cdb, uint8_t* buffer, uint32_t length,
                                            std::chrono::milliseconds timeout) const
{
    const std::string prefix = narrowLow8(m_serialNumber);
    if (!m_device) {
        Logging::error() << prefix << " Device not inited";
        return false;
    }
    // The block is copied and logged whole: without one there is nothing to send.
    if (!cdb)
        return false;
    const bool reading = direction == Read;

    // The time-out counts from the call, before the command can start.
    const platform::HeldClock clock = platform::Clock::current();
    auto handOver = std::make_shared<HandOver>();
    handOver->callerBuffer = buffer;
    handOver->deadline = clock.steadyNow() + timeout;

    // The thread works on its own copies: it may outlive this call.
    std::vector<uint8_t> command(cdb, cdb + kCdbSize);
    std::vector<uint8_t> data;
    if (buffer) {
        data.assign(length > 0 ? length : 1, 0);
        if (length > 0)
            std::memcpy(data.data(), buffer, length);
    }

    try {
        auto running = std::make_shared<RunningCommand>();
        std::thread([device = m_device, prefix, reading, command = std::move(command), data = std::move(data), length,
                     handOver, running]() mutable {
            uint8_t* bytes = data.empty() ? nullptr : data.data();
            const bool result = runCommand(device, prefix, reading, command.data(), bytes, length);
            const bool late = platform::Clock::current().steadyNow() > handOver->deadline;
            {
                std::lock_guard<std::mutex> lock(handOver->mutex);
                if (reading && handOver->callerWaiting && !late && bytes && length > 0)
                    std::memcpy(handOver->callerBuffer, bytes, length);
                handOver->late = late;
                handOver->result = result;
                handOver->done = true;
                handOver->changed.notify_all();
            }
            // The device may go with this last reference; the command counts as running until then.
            device.reset();
            running.reset();
        }).detach();
    } catch (const std::system_error&) {
        return false; // no thread for the command
    }

    std::unique_lock<std::mutex> lock(handOver->mutex);
    while (!handOver->done) {
        const auto now = clock.steadyNow();
        if (now >= handOver->deadline)
            break;
        clock.waitOn(handOver->changed, lock,
                     std::chrono::duration_cast<platform::Clock::Duration>(handOver->deadline - now),
                     [&] { return handOver->done; });
    }
    if (!handOver->done || handOver->late) {
        handOver->callerWaiting = false;
        Logging::error() << prefix << " sendCommand(). Operation was been interrupted. Status - " << 1;
        return false;
    }
    return handOver->result;
}

uint32_t SCSIEntryPoint::runningCommands()
{
    RunningCount& count = runningCount();
    std::lock_guard<std::mutex> lock(count.mutex);
    return count.running;
}

bool SCSIEntryPoint::waitForRunningCommands(std::chrono::milliseconds timeout)
{
    RunningCount& count = runningCount();
    std::unique_lock<std::mutex> lock(count.mutex);
    return count.changed.wait_for(lock, timeout, [&count] { return count.running == 0; });
}

} // namespace Kelvor
