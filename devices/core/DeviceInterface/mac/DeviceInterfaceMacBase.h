#pragma once
// The kit's interface over the kernel extension's service in the registry. Open finds the
// service that serves the drive (by BSD name, or by serial number exact or reversed) and keeps
// it; each command connects to it for its own length (ServiceConnectStatus).

#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/mac/ServiceConnectStatus.h"

#include <string>
#include <vector>

class DeviceInterfaceMacBase : public DeviceInterface {
public:
    /** A BSD name ("disk" and a unit number, whatever its length) becomes the device name;
     *  any other string is kept as the serial number. */
    DeviceInterfaceMacBase(const std::string& device, DeviceCdbFunc* filler, DeviceInterfaceAccess access);
    ~DeviceInterfaceMacBase() override;

    DeviceInterfaceAccess GetAccess() override { return m_access; }
    int Open() override;
    int Close() override;
    bool IsOpen() override;
    int mediaOnline(bool online) override;
    std::string DeviceName() override;
    int WaitBlockStorageDeviceAvailable(int milliseconds) override;
    int WaitPrimaryVolumeAvailable(int milliseconds) override;
    int GetPrimaryVolumePath(std::string& path) override;
    int Unmount() override;
    int EnsurePrivilegesForFormat() override;
    int FormatDefault() override;
    int sendCmd(uint8_t operation, const uint8_t* cdb, void* data, uint32_t length, size_t* transferred) override;
    virtual int getKextVersion(uint32_t* major, uint32_t* minor, uint32_t* patch);

    int sendMediaOnline(bool online);
    ServiceConnectStatus& connectStatus() { return m_connectStatus; }
    std::string serialNumber() const { return m_serialNumber; }

    /** Appends the BSD name of every drive the kernel extension serves, once each. */
    static void EnumerateDevices(std::vector<std::string>* list);
    /** "disk" followed by digits only, or any five-character string. */
    static bool isBSDName(const std::string& device);

private:
    DeviceInterfaceAccess m_access;
    ServiceConnectStatus m_connectStatus;
    std::string m_serialNumber;
};
