/*
 * Carries one NVMe admin command over the bridge as a sequence of vendor commands on the wrapped
 * interface. sendCommandBlock delivers the command, readCommand or writeCommand then moves the
 * data, and readStatus fetches the completion. The order is fixed, and a failed step ends the
 * sequence, so later steps are not sent. Transport failures return the wrapped interface's own
 * status, while a bad count, header or completion gives kGeneral.
 */
#include "DeviceInterface/common/jmPtIO.h"

#include "DeviceInterface/common/VLLogger.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kToDevice = 0x47;
constexpr uint8_t kFromDevice = 0x45;
constexpr uint8_t kStepCommand = 0x80;
constexpr uint8_t kStepDataIn = 0x82;
constexpr uint8_t kStepDataOut = 0x83;
constexpr uint8_t kStepStatus = 0x8F;
constexpr uint32_t kBlockSize = 512;

// The step code in byte 1 tells the bridge which phase this is. The length goes into bytes 3 to 5,
// high byte first: 512 is 0x000200 and gives 00 02 00.
struct BridgeCdb {
    uint8_t bytes[12] = {};
    BridgeCdb(uint8_t step, uint32_t length)
    {
        bytes[0] = 0xA1;
        bytes[1] = step;
        bytes[3] = static_cast<uint8_t>(length >> 16);
        bytes[4] = static_cast<uint8_t>(length >> 8);
        bytes[5] = static_cast<uint8_t>(length);
    }
};

// Low byte first, whatever the host's byte order: the NVMe block is little-endian, unlike the
// length in the CDB.
void putLE32(uint8_t* block, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

jmPtIO::jmPtIO(std::shared_ptr<DeviceInterface> inner) : m_inner(std::move(inner)) {}

jmPtIO::~jmPtIO() = default;

int jmPtIO::sendCommandBlock(uint8_t opcode, uint32_t dword10, uint32_t dword11)
{
    uint8_t block[kBlockSize] = {};
    std::memcpy(block, "NVME", 4);
    // NVMe command dword n sits at byte 8 + 4n, after the signature: the namespace (dword 1) at
    // 12, dword 10 at 48, dword 11 at 52.
    putLE32(block, 8, opcode);
    putLE32(block, 12, 0); // namespace
    putLE32(block, 24, 0);
    putLE32(block, 32, 0);
    putLE32(block, 48, dword10);
    putLE32(block, 52, dword11);
    putLE32(block, 72, 0);
    const BridgeCdb cdb(kStepCommand, kBlockSize);
    size_t transferred = 0;
    const int status = m_inner->sendCmd(kToDevice, cdb.bytes, block, kBlockSize, &transferred);
    if (status != KitStatus::kSuccess)
        VLLogger::VL_log(VL_LOG_ERROR, "Step1 : Send failed\n");
    return status;
}

int jmPtIO::readStatus()
{
    uint8_t block[kBlockSize] = {};
    const BridgeCdb cdb(kStepStatus, kBlockSize);
    size_t transferred = 0;
    const int status = m_inner->sendCmd(kFromDevice, cdb.bytes, block, kBlockSize, &transferred);
    if (status != KitStatus::kSuccess) {
        VLLogger::VL_log(VL_LOG_ERROR, "Step3 : Recv failed\n");
        return status;
    }
    // A short block is refused before its header and completion are looked at, as the missing part
    // would still hold the zeros set above and could pass for success.
    if (transferred != kBlockSize) {
        VLLogger::VL_log(VL_LOG_ERROR, "Status size value too big/too small (%d)\n", static_cast<int>(transferred));
        return KitStatus::kGeneral;
    }
    if (std::memcmp(block, "NVME", 4) != 0) {
        VLLogger::VL_log(VL_LOG_ERROR, "Status: Wrong header\n");
        return KitStatus::kGeneral;
    }
    // The two completion bytes are joined high byte first, so 0x40 and 0x02 read as 0x4002. Zero
    // is the one value taken as success.
    const unsigned completion = unsigned(block[22]) << 8 | block[23];
    if (completion != 0) {
        VLLogger::VL_log(VL_LOG_ERROR, "Status: error 0x%x\n", completion);
        return KitStatus::kGeneral;
    }
    return KitStatus::kSuccess;
}

int jmPtIO::readCommand(uint8_t opcode, uint32_t dword10, uint32_t dword11, uint8_t* data, int length, int* count)
{
    // The upper limit keeps the length within the CDB's three bytes; a larger one would lose its
    // high bits.
    if (!m_inner || length < 0 || length > kMaxLength)
        return KitStatus::kGeneral;
    // Without a buffer the data step is the wrapped interface's to refuse.
    if (data)
        std::memset(data, 0, static_cast<size_t>(length));
    int status = sendCommandBlock(opcode, dword10, dword11);
    if (status != KitStatus::kSuccess)
        return status;
    const BridgeCdb cdb(kStepDataIn, static_cast<uint32_t>(length));
    size_t transferred = 0;
    status = m_inner->sendCmd(kFromDevice, cdb.bytes, data, static_cast<uint32_t>(length), &transferred);
    if (status != KitStatus::kSuccess) {
        VLLogger::VL_log(VL_LOG_ERROR, "Step2 : Recv failed\n");
        return status;
    }
    // A count beyond the buffer cannot be true: the caller would read past what arrived.
    if (transferred == 0 || transferred > static_cast<size_t>(length)) {
        VLLogger::VL_log(VL_LOG_ERROR, "Returned value too big/too small (%d)\n", static_cast<int>(transferred));
        return KitStatus::kGeneral;
    }
    // Set before the status step, so a caller can see a count even when the command is then
    // reported as failed.
    if (count)
        *count = static_cast<int>(transferred);
    return readStatus();
}

int jmPtIO::writeCommand(uint8_t opcode, uint32_t dword10, uint32_t dword11, const uint8_t* data, int length,
                         int* count)
{
    if (!m_inner || length < 0 || length > kMaxLength)
        return KitStatus::kGeneral;
    int status = sendCommandBlock(opcode, dword10, dword11);
    if (status != KitStatus::kSuccess)
        return status;
    const BridgeCdb cdb(kStepDataOut, static_cast<uint32_t>(length));
    size_t transferred = 0;
    // sendCmd takes a writable buffer for either direction; data to the device is only read.
    status =
        m_inner->sendCmd(kToDevice, cdb.bytes, const_cast<uint8_t*>(data), static_cast<uint32_t>(length), &transferred);
    if (status != KitStatus::kSuccess) {
        VLLogger::VL_log(VL_LOG_ERROR, "Step2 : Send failed\n");
        return status;
    }
    // The cap keeps the cast to int in range, and being one above the largest permitted length it
    // still shows up as a mismatch when the caller compares it with what it asked for.
    if (count)
        *count = static_cast<int>(std::min<size_t>(transferred, static_cast<size_t>(kMaxLength) + 1));
    return readStatus();
}
