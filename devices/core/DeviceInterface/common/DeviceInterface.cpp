/*
 * Turns security, identify and discovery requests into 12-byte command blocks and hands them to
 * sendCmd, which a subclass supplies. The Issue functions differ in opcode, fixed bytes and length
 * byte; passThrough assembles the block and has the filler work in the protocol and comId. Status
 * codes travel back unchanged. rescanRaid sends its own fixed block, then reopens the drive until
 * it answers an identify.
 */
#include "DeviceInterface/common/DeviceInterface.h"

#include "DeviceInterface/common/KitTime.h"

const char* DeviceInterfaceProtocol2String(uint32_t access)
{
    switch (access) {
    case DeviceInterfaceAccessATAPassThrough:
        return "ATA PASS THROUGH";
    case DeviceInterfaceAccessSCSI:
        return "SCSI";
    case DeviceInterfaceAccessNVMe:
        return "NVME";
    case DeviceInterfaceAccessSCSIVendorOnly:
        return "SCSI VENDOR ONLY";
    default:
        return "????";
    }
}

DeviceInterface::DeviceInterface(std::string deviceName, DeviceCdbFunc* filler)
    : m_deviceName(std::move(deviceName)), m_cdbFunc(filler ? filler : new DeviceCdbFuncDefault)
{
}

DeviceInterface::~DeviceInterface() = default;

// Tests that the drive can be opened and leaves it closed again, so a caller opens it anew before
// sending commands.
int DeviceInterface::Init()
{
    const int status = Open();
    if (status == KitStatus::kSuccess)
        Close();
    return status;
}

int DeviceInterface::passThrough(uint8_t operation, uint8_t byte1, uint8_t byte2, uint8_t byte4, uint8_t protocol,
                                 uint16_t comId, void* data, size_t length, size_t* received)
{
    uint8_t cdb[12] = {};
    cdb[1] = byte1;
    cdb[2] = byte2;
    cdb[4] = byte4;
    // The filler gets the block with bytes 1, 2 and 4 already set; protocol and comId have no
    // other way into the command.
    m_cdbFunc->fillInCdb(cdb, protocol, comId);
    size_t transferred = 0;
    const int status = sendCmd(operation, cdb, data, static_cast<uint32_t>(length), &transferred);
    // The count is handed back on failure too, so callers judge by the status first.
    if (received)
        *received = transferred;
    return status;
}

int DeviceInterface::IssueIFSend(uint8_t protocol, uint16_t comId, void* data, size_t length)
{
    // Byte 4 counts 512-byte blocks: 1024 bytes give 2. One byte reaches 255 blocks, or 130560
    // bytes.
    return passThrough(0x5E, 0x0A, 0x06, static_cast<uint8_t>(length / 512), protocol, comId, data, length, nullptr);
}

int DeviceInterface::IssueIFRecv(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received)
{
    return passThrough(0x5C, 0x08, 0x0E, static_cast<uint8_t>(length / 512), protocol, comId, data, length, received);
}

int DeviceInterface::IssueATAIdentify(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received)
{
    return passThrough(0xEC, 0x08, 0x0E, 1, protocol, comId, data, length, received);
}

int DeviceInterface::IssueDiscovery0(void* data)
{
    size_t received = 0;
    // Goes through the virtual IssueIFRecv, so a subclass that overrides it reroutes discovery as
    // well.
    return IssueIFRecv(1, 1, data, 512, &received);
}

int DeviceInterface::rescanRaid()
{
    // The vendor rescan: "Raid" spelled into the block.
    const uint8_t cdb[12] = {0xA1, 0x06, 0x08, 'R', 0x00, 'a', 'i', 'd', 0x00, 0x00, 0x00, 0x08};
    uint8_t payload[4] = {};
    size_t transferred = 0;
    const int status = sendCmd(0x8A, cdb, payload, sizeof payload, &transferred);
    // The handle from before the rescan is dropped, so the loop starts with a fresh Open.
    Close();
    for (int attempt = 0; attempt < kRescanAttempts; ++attempt) {
        if (Open() != KitStatus::kSuccess) {
            VL_delay(1000);
        } else {
            uint8_t identify[512];
            size_t received = 0;
            if (IssueATAIdentify(0, 0, identify, sizeof identify, &received) != KitStatus::kSuccess) {
                Close();
                VL_delay(1000);
            }
        }
        // A failed identify has closed the interface, so being open here means the drive both
        // opened and answered. The caller gets it open, with the status of the rescan command
        // itself.
        if (IsOpen())
            return status;
    }
    return KitStatus::kGeneral;
}

int DeviceInterface::GetPrimaryVolumeFormatAndName(std::string&, std::string&)
{
    return KitStatus::kGeneral;
}

int DeviceInterface::Format(const char*, const char*)
{
    return KitStatus::kGeneral;
}

bool HasRequiredDriveAccess()
{
    return true;
}
