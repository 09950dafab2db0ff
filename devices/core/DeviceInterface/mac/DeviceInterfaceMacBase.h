#pragma once
// The kit's interface over the kernel extension's service in the registry. Open finds the
// service that serves the drive (by BSD name, or by serial number exact or reversed) and keeps
// it; each command connects to it for its own length (ServiceConnectStatus).

#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/mac/ServiceConnectStatus.h"

#include <condition_variable>
#include <mutex>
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
    /** The mount path of the first of the drive's whole disk and its partitions 1 to 3 that has
     *  a mounted volume; 63 when none has. */
    int GetPrimaryVolumePath(std::string& path) override;
    int GetPrimaryVolumeFormatAndName(std::string& format, std::string& name) override;
    /** Unmounts every volume of the drive; 144 when refused. */
    int Unmount() override;
    /** The administrator right for the disk utility, with the system's prompt; 146 when refused. */
    int EnsurePrivilegesForFormat() override;
    /** One partition filling the drive ("hfs+" when `format` names hfs, else "exfat"), named
     *  `name` ("Kelvor" when null or empty); either may be null. 148 when the drive or its new
     *  partition does not appear in time, 146 without the right, 63 when the disk utility fails.
     *  A volume not found mounted afterwards is only logged. */
    int Format(const char* format, const char* name) override;
    int FormatDefault() override;
    int sendCmd(uint8_t operation, const uint8_t* cdb, void* data, uint32_t length, size_t* transferred) override;
    virtual int getKextVersion(uint32_t* major, uint32_t* minor, uint32_t* patch);

    int sendMediaOnline(bool online);
    /** Records the outcome of an unmount and wakes the waiting Unmount. */
    void UnmountCompleted(bool success);

    /** How long a disk may take to appear: after the on-line command, and after the format. */
    static constexpr int kMediaOnlineWaitMs = 30000;
    static constexpr int kFormatWaitMs = 120000;
    /** How long an unmount may take to be answered. */
    static constexpr int kUnmountWaitMs = 60000;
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
    std::mutex m_unmountMutex;
    std::mutex m_unmountStateMutex;
    std::condition_variable m_unmountDone;
    bool m_unmountReported = false;
    bool m_unmountSucceeded = false;
};

/** The file-system path of a volume's mount location: a "file://" URL's path part with every
 *  escape decoded, or a plain path as it stands. */
std::string volumePathFromLocation(const std::string& location);
