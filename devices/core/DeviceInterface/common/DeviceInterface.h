#pragma once
// The device-access kit: ATA, security-protocol and vendor commands to a drive through the kit's
// kernel extension. An interface is created from a device string (a BSD name or a serial
// number, optionally behind a transport prefix) and answers kit status codes, never exceptions.

#include "DeviceInterface/common/DeviceCdbFunc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/** Status codes of the kit; 0 is success, other values are the kernel extension's. */
namespace KitStatus {
constexpr int kSuccess = 0;
constexpr int kBadOperation = 1;
constexpr int kHashMismatch = 16;
constexpr int kGeneral = 63;
constexpr int kNoBuffer = 130;
constexpr int kUnreachable = 134;
constexpr int kUnmountRefused = 144;
constexpr int kRightsRefused = 146;
constexpr int kWaitTimedOut = 148;
} // namespace KitStatus

enum DeviceInterfaceAccess : uint32_t {
    DeviceInterfaceAccessNone = 0,
    DeviceInterfaceAccessATAPassThrough = 1,
    DeviceInterfaceAccessSCSI = 2,
    DeviceInterfaceAccessNVMe = 3,
    DeviceInterfaceAccessBridge = 4,
    DeviceInterfaceAccessSCSIVendorOnly = 5,
};

const char* DeviceInterfaceProtocol2String(uint32_t access);

class DeviceInterface : public std::enable_shared_from_this<DeviceInterface> {
public:
    /** Takes over `filler`; a default filler when null. */
    DeviceInterface(std::string deviceName, DeviceCdbFunc* filler);

    virtual int Init();
    virtual ~DeviceInterface();
    virtual DeviceInterfaceAccess GetAccess() { return DeviceInterfaceAccessNone; }
    virtual int Open() = 0;
    virtual int Close() = 0;
    virtual bool IsOpen() = 0;
    virtual int IssueIFSend(uint8_t protocol, uint16_t comId, void* data, size_t length);
    virtual int IssueIFRecv(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received);
    virtual int IssueATAIdentify(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received);
    /** TCG level 0 discovery into a 512-byte buffer. */
    virtual int IssueDiscovery0(void* data);
    virtual int mediaOnline(bool online) = 0;
    virtual int rescanRaid();
    virtual std::string DeviceName() { return m_deviceName; }
    virtual int WaitBlockStorageDeviceAvailable(int milliseconds) = 0;
    virtual int WaitPrimaryVolumeAvailable(int milliseconds) = 0;
    virtual int GetPrimaryVolumePath(std::string& path) = 0;
    virtual int GetPrimaryVolumeFormatAndName(std::string& format, std::string& name);
    virtual int Unmount() = 0;
    virtual int EnsurePrivilegesForFormat() = 0;
    /** `format` and `name` may be null. */
    virtual int Format(const char* format, const char* name);
    virtual int FormatDefault() = 0;
    virtual int sendCmd(uint8_t operation, const uint8_t* cdb, void* data, uint32_t length, size_t* transferred) = 0;

    /** An interface on the device string ("scsi:" selects the SCSI flavour); empty when the
     *  string is empty or names no drive served by the kernel extension. */
    static std::shared_ptr<DeviceInterface> CreateInternal(const char* device, DeviceCdbFunc* filler);
    /** CreateInternal, and "jmpt:" for drives behind a bridge chip that carries NVMe commands. */
    static std::shared_ptr<DeviceInterface> Create(const char* device, DeviceCdbFunc* filler);

    /** Up to 14 reopen attempts a second apart after the rescan. */
    static constexpr int kRescanAttempts = 14;

protected:
    std::string m_deviceName;
    std::unique_ptr<DeviceCdbFunc> m_cdbFunc;

private:
    int passThrough(uint8_t operation, uint8_t byte1, uint8_t byte2, uint8_t byte4, uint8_t protocol, uint16_t comId,
                    void* data, size_t length, size_t* received);
};

/** Empties `list`, then appends the BSD name of every drive the kernel extension serves. */
void ListDrives(std::vector<std::string>* list);
/** Always true here: the kit needs no extra rights to reach its drives. */
bool HasRequiredDriveAccess();
