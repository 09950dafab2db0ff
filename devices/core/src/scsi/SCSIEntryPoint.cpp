#include "devices/core/SCSIEntryPoint.h"

#include "DeviceInterface/common/DeviceInterface.h"
#include "SCSICommandWorker.h"
#include "devices/core/Logging.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"
#include "platform/Registry.h"

#include <algorithm>
#include <cstring>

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
    if (m_device)
        m_worker = std::make_unique<SCSICommandWorker>(m_device, narrowLow8(m_serialNumber));
}

SCSIEntryPoint::~SCSIEntryPoint()
{
    // The worker closes the device when it ends, after a command that still hangs in it.
    m_worker.reset();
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
    // The time-out counts from the call, before the command can start.
    const platform::HeldClock clock = platform::Clock::current();
    const auto deadline = clock.steadyNow() + timeout;

    // The worker works on its own copies: the command may outlive this call.
    SCSICommandWorker::Command command;
    command.reading = direction == Read;
    std::copy(cdb, cdb + kCdbSize, command.cdb.begin());
    command.data.assign(length > 0 ? length : 1, 0);
    command.length = length;
    if (length > 0)
        std::memcpy(command.data.data(), buffer, length);

    const std::optional<bool> result = m_worker->run(std::move(command), buffer, clock, deadline);
    if (!result) {
        Logging::error() << prefix << " sendCommand(). Operation was been interrupted. Status - " << 1;
        return false;
    }
    return *result;
}

uint32_t SCSIEntryPoint::runningCommands()
{
    return SCSICommandWorker::runningCommands();
}

bool SCSIEntryPoint::waitForRunningCommands(std::chrono::milliseconds timeout)
{
    return SCSICommandWorker::waitForRunningCommands(timeout);
}

} // namespace Kelvor
