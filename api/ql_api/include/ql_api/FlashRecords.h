#pragma once
// Firmware image facts and the blocks the flash functions exchange.

#include <cstddef>
#include <cstdint>

namespace ql::flash {
constexpr char kTag[8] = {'Q', 'L', '_', 'F', 'L', 'A', 'S', 'H'};
constexpr size_t kTrailerSize = 72;
constexpr size_t kPageSize = 32768;
constexpr size_t kPageBlockSize = 32780;  // _Flash_Page_Block
/** The largest image an upload can carry: its progress arithmetic holds up to 1456 pages. */
constexpr size_t kMaxImageSize = 1456 * kPageSize;
constexpr size_t kChunkSize = 16384;
constexpr size_t kSelfBufferSize = 16392;
constexpr uint8_t kTypeBios = 2;
constexpr uint8_t kTypeFirmware = 3;
constexpr uint8_t kTypeSecondPass = 9;
constexpr uint8_t kActionSend = 0x0F;
constexpr uint8_t kActionRead = 0xF0;
constexpr uint8_t kActionPlain = 1;

namespace page {  // _Flash_Page_Block
constexpr size_t kBytes = 0;   // u32
constexpr size_t kIndex = 4;   // u16
constexpr size_t kLast = 6;    // last-part flag (byte 6 only)
constexpr size_t kData = 12;
}  // namespace page

/** The controller model whose images also carry a PCI id table in their first 1024 bytes. */
constexpr uint16_t kPciTableDevice = 0x6312;
}  // namespace ql::flash

/** _Flash_Header_Info: four version numbers, image type, device id and the two PCI ids. */
struct _Flash_Header_Info {
    uint16_t version[4];
    uint8_t type;
    uint16_t deviceId;
    uint16_t pciIds[2];
};
