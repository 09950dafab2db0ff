// The SPC-4 firmware-writing method: the image goes to the controller device in WRITE BUFFER
// commands of the controller's chunk size, through a SCSI file handle on the adapter's device.
#include "FlashSPC4.h"

#include "AdapterData.h"
#include "DeviceHandleManagement.h"
#include "MacFileHandle.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace ql::status;
using platform::bytes::u16le;
using platform::bytes::u32le;
namespace fl = ql::flash;

namespace {

constexpr uint8_t kWriteBuffer = 0x3B;
constexpr uint8_t kReadBuffer = 0x3C;
constexpr uint8_t kModeData = 0x02;
constexpr uint8_t kModeDescriptor = 0x03;
constexpr uint32_t kDefaultChunk = 4096;
constexpr uint8_t kNoStagingMemory = 164;
constexpr uint8_t kWriteFailed = 184;

// Takes the address of the caller's pointer so that it can be nulled after the release; a null
// holder or an already nulled pointer is accepted.
void destroySpc4(FlashMethod** holder)
{
    if (!holder || !*holder)
        return;
    FlashMethod* self = *holder;
    if (self->scsi)
        self->scsi->destructor(&self->scsi);  // the service stays with the device handle
    // The object was built by placement new in calloc memory, so the destructor is called by hand
    // to release the staging vector before free returns the block; plain delete would not match
    // that allocation.
    self->~FlashMethod();
    std::free(self);
    *holder = nullptr;
}

// Each chunk sent or read moves the id on by one from the base in the detail record: with a base
// of 2, the third chunk (chunkCount 2) uses id 4.
uint16_t bufferId(const FlashMethod* self) { return static_cast<uint16_t>(self->detail[7] + self->chunkCount); }

// A buffer command as the 16-byte block the SCSI file handle sends.
void bufferCommand(const FlashMethod* self, uint8_t* block, uint8_t op, uint8_t mode, uint16_t id, uint32_t length)
{
    std::memset(block, 0, 16);
    block[0] = op;
    block[1] = mode;
    block[2] = static_cast<uint8_t>(id);
    // The id's high byte is sent only when detail byte 11 is 1: id 0x0102 then gives 02 in byte 2
    // and 01 in byte 3. Otherwise just the low byte goes out.
    if (self->detail[11] == 1)
        block[3] = static_cast<uint8_t>(id >> 8);
    // The length is 24 bits, high byte first, so 4096 becomes 00 10 00.
    block[6] = static_cast<uint8_t>(length >> 16);
    block[7] = static_cast<uint8_t>(length >> 8);
    block[8] = static_cast<uint8_t>(length);
}

uint8_t sendStaging(FlashMethod* self)
{
    uint8_t block[16];
    // The whole chunk size is sent even when the staging buffer is only partly filled.
    bufferCommand(self, block, kWriteBuffer, kModeData, bufferId(self), self->chunkSize);
    const uint8_t status = self->scsi->process(self->scsi, block, self->staging.data(), self->chunkSize, 0);
    if (status != kSuccess)
        return kWriteFailed;
    // Zeroing after each successful send is what pads a short final chunk with zeros. The fill and
    // the chunk count move on only here, so a failed send leaves both as they were.
    std::fill(self->staging.begin(), self->staging.end(), 0);
    self->stagingFill = 0;
    ++self->chunkCount;
    return kSuccess;
}

}  // namespace

uint8_t inter_Flash_Get_Detail(AdapterData* adapter, uint8_t* detail24, uint8_t action, uint8_t type)
{
    const uint8_t block[16] = {0xF6, 0x03, action, type};
    // The last argument is the direction: 1 where data comes back, as here, and 0 where it goes
    // out, as in sendStaging.
    return adapter->process(adapter, block, detail24, 24, 1);
}

FlashMethod* flashSPC4_Class(AdapterData* adapter)
{
    void* memory = std::calloc(1, sizeof(FlashMethod));
    if (!memory)
        return nullptr;
    // Value initialisation constructs the vector and leaves chunkSize at 0, which the first page
    // call takes as "not asked yet".
    auto* self = new (memory) FlashMethod();
    self->adapter = adapter;
    self->Bin = inter_Flash_Bin_SPC4;
    self->destructor = destroySpc4;
    self->detailType = 255;
    FileHandle* device = adapter->handleManagement->getFileHandle(adapter->handleManagement, adapter->handleIndex);
    // Without a real device handle scsi stays null; the method is still returned, and each page
    // call then fails at its first check.
    if (device && device != DefaultFileHandleClass())
        self->scsi = SCSIFileHandleClass(device->service, device->kind);
    return self;
}

uint8_t inter_Flash_Bin_SPC4(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* page)
{
    if (!self->scsi)
        return kFailed;
    // The record is fetched once per image type and reused for the following pages.
    if (self->detailType != type) {
        const uint8_t status = inter_Flash_Get_Detail(self->adapter, self->detail, action, type);
        if (status != kSuccess)
            return status;
        self->detailType = type;
        if (self->detail[8] || self->detail[9] || self->detail[10])
            return kNotSupported;
    }
    // The chunk size is asked of the controller once and kept for the life of the method.
    if (self->chunkSize == 0) {
        uint8_t block[16];
        uint8_t descriptor[4] = {};
        bufferCommand(self, block, kReadBuffer, kModeDescriptor, self->detail[7], 4);
        block[3] = 0;  // the descriptor is asked of the first buffer
        // Descriptor bytes 1 to 3 hold the size, high byte first: 00 20 00 gives 8192.
        if (self->scsi->process(self->scsi, block, descriptor, 4, 1) == kSuccess)
            self->chunkSize = static_cast<uint32_t>(descriptor[1] << 16 | descriptor[2] << 8 | descriptor[3]);
        // A failed query or a zero answer falls back to 4096. The size must not stay zero, or the
        // copy loop below would never advance.
        if (self->chunkSize == 0)
            self->chunkSize = kDefaultChunk;
    }
    if (action == fl::kActionPlain)
        return kNotSupported;
    const uint16_t pageIndex = u16le(page, fl::page::kIndex);
    // Page 0 starts a new transfer. Chunk count and staged bytes carry over from page to page, so
    // pages must come in order, beginning with index 0.
    if (pageIndex == 0) {
        self->chunkCount = 0;
        if (action == fl::kActionSend)
            self->stagingFill = 0;
    }

    if (action == fl::kActionSend) {
        try {
            // At an unchanged size this keeps the contents, so a partial chunk from the previous
            // page survives.
            self->staging.resize(self->chunkSize);
        } catch (...) {
            return kNoStagingMemory;
        }
        // The page's own byte count is capped so that the copy cannot run past its data area.
        const uint32_t total = std::min<uint32_t>(u32le(page, fl::page::kBytes), fl::kPageSize);
        const bool lastPart = page[fl::page::kLast] == 1;
        uint32_t position = 0;
        while (position < total) {
            // Chunks may span pages: with 4096-byte chunks, a total of 6000 sends one chunk and
            // leaves 1904 bytes staged, and the next page's first 2192 bytes complete the second.
            const uint32_t piece = std::min(self->chunkSize - self->stagingFill, total - position);
            std::memcpy(self->staging.data() + self->stagingFill, page + fl::page::kData + position, piece);
            self->stagingFill += piece;
            position += piece;
            const bool finalPiece = position == total && lastPart;
            if (self->stagingFill == self->chunkSize || finalPiece) {
                const uint8_t status = sendStaging(self);
                if (status != kSuccess)
                    return status;
            }
        }
        return kSuccess;
    }

    if (action == fl::kActionRead) {
        // The count starts at 0 and grows with each chunk read, so after an early stop it still
        // tells how many bytes are valid.
        platform::bytes::setU32le(page, fl::page::kBytes, 0);
        const uint32_t area = static_cast<uint32_t>(self->detail[4] << 16 | self->detail[5] << 8 | self->detail[6]);
        const uint64_t done = static_cast<uint64_t>(pageIndex) * fl::kPageSize;
        uint64_t left = area > done ? area - done : 0;
        std::memset(page + fl::page::kData, 0, fl::kPageSize);
        uint32_t filled = 0;
        // Only whole chunks are read, and only while one still fits in the page.
        while (filled + self->chunkSize <= fl::kPageSize && left > 0) {
            uint8_t block[16];
            bufferCommand(self, block, kReadBuffer, kModeData, bufferId(self), self->chunkSize);
            if (self->scsi->process(self->scsi, block, page + fl::page::kData + filled, self->chunkSize, 1) != kSuccess)
                break;
            filled += self->chunkSize;
            platform::bytes::setU32le(page, fl::page::kBytes, filled);
            ++self->chunkCount;
            // The final chunk may reach past the end of the area; the unsigned remainder is held
            // at 0 instead of wrapping round.
            left = left > self->chunkSize ? left - self->chunkSize : 0;
        }
        page[fl::page::kLast] = left == 0 ? 1 : 0;
        return kSuccess;
    }
    return 156;
}
