#include "devices/core/SCSIEntryPoint.h"

#include "DeviceInterface/common/DeviceInterface.h"
#include "devices/core/Logging.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"
#include "platform/Registry.h"

#include <condition_variable>
#include <cstring>
#include <iomanip>
#include <mutex>
#include <sstream>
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

std::string hexBytes(const uint8_t* bytes, size_t count)
{
    std::ostringstream text;
    text << std::uppercase << std::hex << std::setfill('0');
    for (size_t i = 0; i < count; ++i)
        text << std::setw(2) << static_cast<unsigned>(bytes[i]) << ' ';
    return text.str();
}

// What a command's thread and its caller share: the caller's buffer is reachable only through
// here, and only while `callerWaiting` holds, both under the mutex.
struct HandOver {
    std::mutex mutex;
    std::condition_variable changed;
    bool callerWaiting = true;
    bool done = false;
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
};

bool runCommand(const std::shared_ptr<DeviceInterface>& device, const std::string& prefix,
                SCSIEntryPoint::Direction direction, const uint8_t* cdb, std::vector<uint8_t>& data, uint32_t length)
{
    const int opened = device->Open();
    if (opened != KitStatus::kSuccess) {
        Logging::error() << prefix << " sendCommandWithTimeout(). Failed to open device: " << opened;
        return false;
    }
    const bool reading = direction == SCSIEntryPoint::Read;
    size_t transferred = 0;
    const int status = device->sendCmd(reading ? 0xD0 : 0xD1, cdb, data.data(), length, &transferred);
    Logging::info() << prefix << " sendCommandWithTimeout(). sendCmd return code: " << status;
    Logging::debug() << prefix << " sendCommand(). Operation : " << (reading ? "Read" : "Write")
                     << ", error value = " << status;
    Logging::debug() << prefix << " CDB :" << hexBytes(cdb, kCdbSize);
    Logging::debug() << prefix << " Data :" << hexBytes(data.data(), length);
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
    if (!cdb || (!buffer && length > 0)) {
        Logging::error() << prefix << " sendCommandWithTimeout(). No command block or buffer";
        return false;
    }
    const Direction way = direction == Read ? Read : Write;

    // The time-out counts from the call, before the command can start.
    const platform::HeldClock clock = platform::Clock::current();
    const auto deadline = clock.steadyNow() + timeout;

    // The thread works on its own copies: it may outlive this call.
    auto handOver = std::make_shared<HandOver>();
    handOver->callerBuffer = buffer;
    std::vector<uint8_t> command(cdb, cdb + kCdbSize);
    std::vector<uint8_t> data(length > 0 ? length : 1, 0);
    if (length > 0)
        std::memcpy(data.data(), buffer, length);

    try {
        auto running = std::make_shared<RunningCommand>();
        std::thread([device = m_device, prefix, way, command = std::move(command), data = std::move(data), length,
                     handOver, running]() mutable {
            const bool result = runCommand(device, prefix, way, command.data(), data, length);
            {
                std::lock_guard<std::mutex> lock(handOver->mutex);
                if (way == Read && handOver->callerWaiting && length > 0)
                    std::memcpy(handOver->callerBuffer, data.data(), length);
                handOver->result = result;
                handOver->done = true;
                handOver->changed.notify_all();
            }
            // The device may go with this last reference; the command counts as running until then.
            device.reset();
            running.reset();
        }).detach();
    } catch (const std::system_error& error) {
        Logging::error() << prefix << " sendCommandWithTimeout(). Cannot start the command: " << error.what();
        return false;
    }

    std::unique_lock<std::mutex> lock(handOver->mutex);
    while (!handOver->done) {
        const auto now = clock.steadyNow();
        if (now >= deadline)
            break;
        clock.waitOn(handOver->changed, lock, std::chrono::duration_cast<platform::Clock::Duration>(deadline - now),
                     [&] { return handOver->done; });
    }
    if (!handOver->done) {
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
