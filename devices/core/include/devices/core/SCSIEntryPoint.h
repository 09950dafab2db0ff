#pragma once
// Vendor SCSI commands to one drive through the device-access kit, each bounded by a time-out.
// Each command runs on a thread of its own, which opens the kit's interface, sends the command over
// private copies of the block and the data, and closes the interface again; after a time-out it
// runs on but never touches the caller's memory again.

#include "devices/core/AbstractDriveEntryPoint.h"
#include "devices/core/IEntryPoint.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class DeviceInterface;

namespace Kelvor {

class SCSIEntryPoint : public IEntryPoint {
public:
    enum Direction : uint32_t { Read = 0, Write = 1 };

    explicit SCSIEntryPoint(const std::shared_ptr<AbstractDriveEntryPoint>& drive);
    /** Closes the kit's interface; a command still running holds the interface until it ends. */
    ~SCSIEntryPoint() override;
    SCSIEntryPoint(const SCSIEntryPoint&) = delete;
    SCSIEntryPoint& operator=(const SCSIEntryPoint&) = delete;

    bool validateEntryPoint() const override;
    virtual std::wstring getSerialNumber() const;
    std::wstring getPath() const;

    /** Whether a "BSD Name" lies at or below the drive's registry entry. */
    static bool checkDrive(const std::shared_ptr<AbstractDriveEntryPoint>& drive);

    /** Sends the 12-byte `cdb` with `length` bytes of `buffer` moving in `direction` (any value
     *  but Read writes); true when the kit answered status 0 within `timeout`. Read data reach
     *  `buffer` only while this call still waits. */
    bool sendCommandWithTimeout(Direction direction, const uint8_t* cdb, uint8_t* buffer, uint32_t length,
                                std::chrono::milliseconds timeout) const;

private:
    friend class SCSIEntryPointTestAccess;
    /** Commands started and not yet ended, in this process. */
    static uint32_t runningCommands();
    /** Waits (on the real clock) at most `timeout` for every running command to end; true when
     *  none runs. */
    static bool waitForRunningCommands(std::chrono::milliseconds timeout);

    std::wstring m_serialNumber;
    std::wstring m_path;
    std::shared_ptr<AbstractDriveEntryPoint> m_drive;
    std::shared_ptr<DeviceInterface> m_device;
};

} // namespace Kelvor
