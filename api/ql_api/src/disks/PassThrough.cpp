// Pass-through to disks and the PHY layer, and the solid-state diagnostic dialogue carried in
// tunnelled ATA SMART log commands.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "QlLock.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <cstring>
#include <vector>

using namespace ql::status;
using namespace platform::bytes;

namespace {

constexpr size_t kLogBufferSize = 532;

// Handed to QL_RunFrame as the requirement of QL_PassThrough_SCSI; the ATA and common routes pass
// nullptr in its place and so name no feature.
bool hasScsiPassThrough(const uint8_t* r) { return QL_HasAdvancedFeature2(r, 0x4); }

// The function number selects the PHY operation, and byte2 and byte3 follow it in the 0xD2 block.
// Callers without a payload pass nullptr with length 0.
uint8_t phyRequest(uint8_t adapterNo, uint8_t function, uint8_t byte2, uint8_t byte3, void* data, uint32_t length,
                   uint8_t direction)
{
    return QL_RunFrame(adapterNo, FrameVariant::Lookup, nullptr, [&](AdapterData* adapter) {
        const uint8_t block[16] = {0xD2, function, byte2, byte3};
        return adapter->process(adapter, block, data, length, direction);
    });
}

// One tunnelled exchange: FC request, disk id low byte first, `length` bytes read back.
uint8_t tunnel(AdapterData* adapter, uint8_t function, uint16_t disk, uint8_t* buffer, uint32_t length)
{
    uint8_t block[16] = {0xFC, function};
    // The id is stored low byte first here, while the 0xFB blocks below store it high byte first:
    // disk 0x0102 becomes 02 01 here and 01 02 there.
    setU16le(block, 2, disk);
    return adapter->process(adapter, block, buffer, length, 2);
}

// No size is passed, so the buffer must hold at least the listed bytes; the callers here write 12.
// Bytes beyond the list keep their contents.
void putCommand(uint8_t* buffer, std::initializer_list<uint8_t> bytes)
{
    size_t i = 0;
    for (uint8_t b : bytes)
        buffer[i++] = b;
}

}  // namespace

extern "C" {

uint8_t QL_PassThrough_ATA(uint8_t adapter, uint8_t* record, uint16_t disk)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        uint8_t block[16] = {0xFB, 0x00};
        setU16be(block, 2, disk);
        // The length comes from the record itself: 16 header bytes plus the data count at offset
        // 8. A count of 512 exchanges 528 bytes, which the caller's buffer must really hold.
        return QL_ExchangeRecord(data, block, record, u16le(record, 8) + 16u);
    });
}

uint8_t QL_PassThrough_SCSI(uint8_t adapter, uint16_t disk, uint8_t* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, hasScsiPassThrough, [&](AdapterData* data) {
        uint8_t block[16] = {0xFB, 0x01};
        setU16be(block, 2, disk);
        // In this layout the count sits at offset 16 and the header takes 56 bytes, so 512 data
        // bytes make a 568-byte exchange.
        return QL_ExchangeRecord(data, block, record, u16le(record, 16) + 56u);
    });
}

uint8_t QL_PassThrough_Common(uint8_t adapter, uint8_t* record, uint32_t)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        const uint8_t block[16] = {0xFD, 0x00};
        // The count is again at offset 16, but the header is 20 bytes: 512 data bytes send 532.
        return data->process(data, block, record, u16le(record, 16) + 20u, 0);
    });
}

uint8_t QL_PHY_Test(uint8_t adapter, uint8_t phy, uint8_t test) { return phyRequest(adapter, 0x01, phy, test, nullptr, 0, 0); }

uint8_t QL_PHY_Status(uint8_t adapter, uint8_t phy, uint8_t selector, uint8_t* status24)
{
    if (!status24)
        return QL_MissingArgument();
    return phyRequest(adapter, 0x02, phy, selector, status24, 24, 2);
}

uint8_t QL_PHY_Config(uint8_t adapter, uint8_t phy) { return phyRequest(adapter, 0x03, phy, 0, nullptr, 0, 2); }

uint8_t QL_PHY_SetConfig(uint8_t adapter, uint8_t phy, uint8_t selector, const uint8_t* config8)
{
    if (!config8)
        return QL_MissingArgument();
    // phyRequest takes a writable pointer, so the caller's const bytes go into a local copy that
    // lives until the request has returned.
    uint8_t copy[8];
    std::memcpy(copy, config8, sizeof(copy));
    return phyRequest(adapter, 0x04, phy, selector, copy, 8, 0);
}

uint8_t QL_PHY_GetConfig(uint8_t adapter, uint8_t phy, uint8_t selector, uint8_t* config8)
{
    if (!config8)
        return QL_MissingArgument();
    return phyRequest(adapter, 0x05, phy, selector, config8, 8, 1);
}

uint8_t QL_SSD_SmartReadData(uint8_t adapter, uint16_t disk, uint8_t* buffer532)
{
    if (!buffer532)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) {
        // The buffer is prepared inside the callback, so it stays untouched when QL_RunFrame does
        // not get that far. It carries the command out and the log back.
        std::memset(buffer532, 0, kLogBufferSize);
        putCommand(buffer532, {0xA1, 0x09, 0x0E, 0xD0, 0x01, 0x00, 0x4F, 0xC2, 0x00, 0xB0, 0x00, 0x00});
        return tunnel(data, 0x01, disk, buffer532, kLogBufferSize);
    });
}

uint8_t QL_SSD_Diagnostic(uint8_t adapter, uint16_t disk, uint32_t parameter1, uint8_t dataMode, uint32_t parameter2,
                          uint16_t sectorCount, uint8_t* data, uint8_t* done)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* adapterData) -> uint8_t {
        // The data phase needs the caller's buffer; without it nothing is sent.
        if (dataMode != 7 && !data)
            return QL_MissingArgument();
        // Whole dialogues are serialised between processes.
        QlLock* dialogue = QL_LOCK_Class();
        // A missing lock object is not an error; the dialogue then runs unserialised. The check of
        // `data` comes earlier, so its return has no lock to release.
        if (dialogue) {
            dialogue->initLock(dialogue, "QL_SSD_Diagnostic");
            dialogue->lock(dialogue);
        }
        uint8_t result = kSuccess;
        std::vector<uint8_t> buffer(kLogBufferSize);
        // Up to three complete rounds are made. Result 26 alone starts another one, and it is what
        // the caller gets if the third round still ends with it.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The reply of the previous round was read into this same buffer, so it is cleared
            // before the command is built again.
            std::fill(buffer.begin(), buffer.end(), 0);
            // The sixth command byte tells the phases apart: 0xA0 carries the parameters, 0xA2 the
            // data and 0xA1 fetches the answer.
            putCommand(buffer.data(), {0xA1, 0x0B, 0x06, 0xD6, 0x01, 0xA0, 0x4F, 0xC2, 0x00, 0xB0, 0x00, 0x00});
            setU32le(buffer.data(), 16, parameter1);
            setU32le(buffer.data(), 20, parameter2);
            setU16le(buffer.data(), 24, sectorCount);
            if (tunnel(adapterData, 0x02, disk, buffer.data(), kLogBufferSize) != kSuccess) {
                // Codes 23, 24 and 25 tell which phase failed. The loop is left with break, not
                // return, so that the unlock below still runs.
                result = 23;
                break;
            }
            if (dataMode != 7) {
                const uint8_t n = static_cast<uint8_t>(sectorCount);
                if (dataMode == 11)
                    putCommand(data, {0xA1, 0x0B, 0x06, 0xD6, n, 0xA2, 0x4F, 0xC2, 0x00, 0xB0, 0x00, 0x00});
                else
                    putCommand(data, {0xA1, dataMode, 0x0E, 0xD5, n, 0xA2, 0x4F, 0xC2, 0x00, 0xB0, 0x00, 0x00});
                // One sector gives 1 * 512 + 20 = 532 bytes and eight give 4116; the caller's
                // buffer must be that large, and its first 12 bytes are overwritten by the
                // command.
                const uint32_t length = sectorCount * 512u + 20u;
                if (tunnel(adapterData, dataMode == 11 ? 0x02 : 0x01, disk, data, length) != kSuccess) {
                    result = 24;
                    break;
                }
            }
            std::fill(buffer.begin(), buffer.end(), 0);
            putCommand(buffer.data(), {0xA1, 0x09, 0x0E, 0xD5, 0x01, 0xA1, 0x4F, 0xC2, 0x00, 0xB0, 0x00, 0x00});
            if (tunnel(adapterData, 0x01, disk, buffer.data(), kLogBufferSize) != kSuccess) {
                result = 25;
                break;
            }
            if (done)
                *done = 0;
            const uint32_t first = u32le(buffer.data(), 48);
            const uint32_t second = u32le(buffer.data(), 52);
            // Both words zero means finished. Otherwise `done` stays 0 and the first word decides:
            // 1 gives 26, 2 gives 27, and others, such as first 0 with second 5, give success.
            if (first == 0 && second == 0) {
                if (done)
                    *done = 1;
                result = kSuccess;
            } else {
                result = first == 1 ? 26 : first == 2 ? 27 : kSuccess;
            }
            if (result != 26)
                break;
        }
        if (dialogue) {
            dialogue->unlock(dialogue);
            dialogue->destructor(&dialogue);
        }
        return result;
    });
}

uint8_t QL_Download_SSD_Microcode(uint8_t adapter, uint16_t, const char*)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [](AdapterData*) { return uint8_t(165); });
}

}  // extern "C"
