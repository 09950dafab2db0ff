#pragma once
// A drive behind a USB bridge chip that passes NVMe admin commands through (device strings with
// the "jmpt:" prefix). Identify and the security commands go through the bridge's pass-through
// (jmPtIO) on the wrapped SCSI interface; everything else goes to that interface unchanged.

#include "DeviceInterface/common/DeviceInterface.h"

#include <memory>

class jmptDeviceInterface : public DeviceInterface {
public:
    /** `inner`: the SCSI flavour of the same drive. */
    explicit jmptDeviceInterface(std::shared_ptr<DeviceInterface> inner);

    int Init() override;
    DeviceInterfaceAccess GetAccess() override { return DeviceInterfaceAccessBridge; }
    int Open() override;
    int Close() override;
    bool IsOpen() override;
    /** A transfer of other than `length` bytes is logged and answered as done. */
    int IssueIFSend(uint8_t protocol, uint16_t comId, void* data, size_t length) override;
    /** A transfer of other than `length` bytes is logged, answered as done and leaves `received`
     *  untouched. */
    int IssueIFRecv(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received) override;
    /** NVMe Identify Controller, converted into the ATA identify block `data` (512 bytes). */
    int IssueATAIdentify(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received) override;
    int mediaOnline(bool online) override;
    int rescanRaid() override;
    std::string DeviceName() override;
    int WaitBlockStorageDeviceAvailable(int milliseconds) override;
    int WaitPrimaryVolumeAvailable(int milliseconds) override;
    int GetPrimaryVolumePath(std::string& path) override;
    int GetPrimaryVolumeFormatAndName(std::string& format, std::string& name) override;
    int Unmount() override;
    int EnsurePrivilegesForFormat() override;
    int Format(const char* format, const char* name) override;
    int FormatDefault() override;
    int sendCmd(uint8_t operation, const uint8_t* cdb, void* data, uint32_t length, size_t* transferred) override;

private:
    std::shared_ptr<DeviceInterface> m_inner;
};
