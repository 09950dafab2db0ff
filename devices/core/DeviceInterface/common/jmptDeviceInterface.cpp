/*
 * Presents a bridged NVMe drive through the same interface as other drives. Identify, security
 * send and security receive each build a short-lived jmPtIO on the wrapped interface, which runs
 * the command, data and status steps there. The remaining overrides forward to that interface,
 * which also holds the open state, so it must be open before commands are issued. Discovery is not
 * overridden: the base version calls IssueIFRecv and so reaches the bridge too.
 */
#include "DeviceInterface/common/jmptDeviceInterface.h"

#include "DeviceInterface/common/VLLogger.h"
#include "DeviceInterface/common/VL_NVME.h"
#include "DeviceInterface/common/jmPtIO.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kNvmeIdentify = 0x06;
constexpr uint8_t kNvmeSecuritySend = 0x81;
constexpr uint8_t kNvmeSecurityReceive = 0x82;
constexpr uint32_t kIdentifyController = 1;
constexpr int kIdentifySize = 4096;

// Packs the NVMe security fields: protocol in bits 24 to 31, comId in bits 8 to 23, low byte zero.
// Protocol 1 with comId 1 gives 0x01000100.
uint32_t securityDword10(uint8_t protocol, uint16_t comId)
{
    return uint32_t(protocol) << 24 | uint32_t(comId) << 8;
}

} // namespace

// The base gets a placeholder name and a default filler. Neither shows: DeviceName forwards to the
// wrapped interface, and the base functions that use the filler are all overridden here.
jmptDeviceInterface::jmptDeviceInterface(std::shared_ptr<DeviceInterface> inner)
    : DeviceInterface("dummydev", nullptr), m_inner(std::move(inner))
{
}

// Ignores protocol and comId, which have no place in an NVMe identify. On success it reports 512
// bytes, the size of the converted block, not the 4096 requested from the drive.
int jmptDeviceInterface::IssueATAIdentify(uint8_t, uint16_t, void* data, size_t length, size_t* received)
{
    if (!data)
        return KitStatus::kNoBuffer;
    // The converted block is 512 bytes whatever length the caller names; less room is refused.
    if (length < ATAIdentifyBlock::kSize)
        return KitStatus::kGeneral;
    // The full 4096-byte identify page is fetched into a buffer of its own, because the caller's
    // may hold just the 512 bytes of the converted block.
    std::vector<uint8_t> identify(kIdentifySize);
    int count = 0;
    const int status = jmPtIO(m_inner).readCommand(kNvmeIdentify, kIdentifyController, kIdentifySize, identify.data(),
                                                   kIdentifySize, &count);
    if (status != KitStatus::kSuccess) {
        VLLogger::VL_log(VL_LOG_ERROR, "JMPT Scsi identify failed\n");
        return status;
    }
    if (received)
        *received = ATAIdentifyBlock::kSize;
    ATAIdentifyBlock block;
    VL_NVME::NVME_identify_to_SATA_identify(identify.data(), &block);
    std::memcpy(data, block.bytes.data(), ATAIdentifyBlock::kSize);
    return KitStatus::kSuccess;
}

int jmptDeviceInterface::IssueIFSend(uint8_t protocol, uint16_t comId, void* data, size_t length)
{
    // Checked before the casts below: a size_t beyond the 24-bit limit could otherwise shrink to a
    // plausible int and send the wrong amount.
    if (length > static_cast<size_t>(jmPtIO::kMaxLength))
        return KitStatus::kGeneral;
    int count = 0;
    // The length travels twice, in command dword 11 for the drive and in the data step's CDB for
    // the bridge.
    const int status =
        jmPtIO(m_inner).writeCommand(kNvmeSecuritySend, securityDword10(protocol, comId), static_cast<uint32_t>(length),
                                     static_cast<const uint8_t*>(data), static_cast<int>(length), &count);
    if (status != KitStatus::kSuccess) {
        VLLogger::VL_log(VL_LOG_ERROR, "JMPT SECURE SEND failed\n");
        return status;
    }
    // A transfer of another size is logged; the command itself completed.
    if (static_cast<size_t>(count) != length)
        VLLogger::VL_log(VL_LOG_ERROR, "JMPT write Scsi invalid size (%d:%d)\n", count, static_cast<int>(length));
    return KitStatus::kSuccess;
}

// Success alone does not prove a full answer. A caller that needs to know sets its count to a
// value such as 0 beforehand and compares it with the length afterwards.
int jmptDeviceInterface::IssueIFRecv(uint8_t protocol, uint16_t comId, void* data, size_t length, size_t* received)
{
    if (length > static_cast<size_t>(jmPtIO::kMaxLength))
        return KitStatus::kGeneral;
    int count = 0;
    const int status = jmPtIO(m_inner).readCommand(kNvmeSecurityReceive, securityDword10(protocol, comId),
                                                   static_cast<uint32_t>(length), static_cast<uint8_t*>(data),
                                                   static_cast<int>(length), &count);
    if (status != KitStatus::kSuccess) {
        VLLogger::VL_log(VL_LOG_ERROR, "JMPT SECURE RECEIVE failed (%d)\n", status);
        return status;
    }
    // A transfer of another size leaves the caller's count as it was: that is how it shows.
    if (static_cast<size_t>(count) != length) {
        VLLogger::VL_log(VL_LOG_ERROR, "JMPT Scsi invalide size (%d:%d)\n", count, static_cast<int>(length));
        return KitStatus::kSuccess;
    }
    if (received)
        *received = static_cast<size_t>(count);
    return KitStatus::kSuccess;
}

int jmptDeviceInterface::Init()
{
    return m_inner->Init();
}
int jmptDeviceInterface::Open()
{
    return m_inner->Open();
}
int jmptDeviceInterface::Close()
{
    return m_inner->Close();
}
bool jmptDeviceInterface::IsOpen()
{
    return m_inner->IsOpen();
}
int jmptDeviceInterface::mediaOnline(bool online)
{
    return m_inner->mediaOnline(online);
}
// Runs entirely on the wrapped interface, so the identify that decides whether the drive is back
// is that interface's own and not the converted one above.
int jmptDeviceInterface::rescanRaid()
{
    return m_inner->rescanRaid();
}
std::string jmptDeviceInterface::DeviceName()
{
    return m_inner->DeviceName();
}

int jmptDeviceInterface::WaitBlockStorageDeviceAvailable(int milliseconds)
{
    return m_inner->WaitBlockStorageDeviceAvailable(milliseconds);
}

int jmptDeviceInterface::WaitPrimaryVolumeAvailable(int milliseconds)
{
    return m_inner->WaitPrimaryVolumeAvailable(milliseconds);
}

int jmptDeviceInterface::GetPrimaryVolumePath(std::string& path)
{
    return m_inner->GetPrimaryVolumePath(path);
}

int jmptDeviceInterface::GetPrimaryVolumeFormatAndName(std::string& format, std::string& name)
{
    return m_inner->GetPrimaryVolumeFormatAndName(format, name);
}

int jmptDeviceInterface::Unmount()
{
    return m_inner->Unmount();
}
int jmptDeviceInterface::EnsurePrivilegesForFormat()
{
    return m_inner->EnsurePrivilegesForFormat();
}

int jmptDeviceInterface::Format(const char* format, const char* name)
{
    return m_inner->Format(format, name);
}

int jmptDeviceInterface::FormatDefault()
{
    return m_inner->FormatDefault();
}

// Raw commands skip the three-step pass-through. jmPtIO calls sendCmd on the wrapped interface
// directly, so its steps do not come through here.
int jmptDeviceInterface::sendCmd(uint8_t operation, const uint8_t* cdb, void* data, uint32_t length,
                                 size_t* transferred)
{
    return m_inner->sendCmd(operation, cdb, data, length, transferred);
}
