#pragma once
// Vendor SCSI commands to one drive through the device-access kit, each bounded by a time-out.
// The drive's commands run one after the other on one long-lived thread of the entry point, over
// private copies of the block and the data, and over one connection to the kernel extension that
// is kept between them. After a time-out a command that had started runs on but never touches the
// caller's memory again; one that had not started is never sent.

#include "devices/core/AbstractDriveEntryPoint.h"
#include "devices/core/IEntryPoint.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class DeviceInterface;

namespace Kelvor {

class SCSICommandWorker;

class SCSIEntryPoint : public IEntryPoint {
public:
    enum Direction : uint32_t { Read = 0, Write = 1 };

    explicit SCSIEntryPoint(const std::shared_ptr<AbstractDriveEntryPoint>& drive);
    /** Closes the kit's interface: at once when no command runs, else when the running one
     *  ends. */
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

    /** Commands started and not yet ended, in this process. */
    static uint32_t runningCommands();
    /** Waits (on the real clock) at most `timeout` for every running command to end, for an
     *  orderly shutdown; true when none runs. */
    static bool waitForRunningCommands(std::chrono::milliseconds timeout);

private:
    std::wstring m_serialNumber;
    std::wstring m_path;
    std::shared_ptr<AbstractDriveEntryPoint> m_drive;
    std::shared_ptr<DeviceInterface> m_device;
    /** Sends the commands; present with the device. */
    std::unique_ptr<SCSICommandWorker> m_worker;
};

} // namespace Kelvor
