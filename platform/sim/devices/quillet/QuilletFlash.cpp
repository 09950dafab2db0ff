/*
 * Receives firmware images over two paths and keeps them by type. On the controller's path an
 * announcement empties the image and chunks are then appended to it. On the SCSI path WRITE BUFFER
 * places data by buffer id in the image of the current type, which the last announcement or detail
 * request selected. READ BUFFER serves the separate image area, not the images received. The
 * settings of setSpc4 shape both the detail record and the way buffer ids become offsets, so set
 * them before a transfer starts.
 */
#include "QuilletFlash.h"

#include "QuilletController.h"
#include "platform/Bytes.h"
#include "sim/ScsiBus.h"

#include <algorithm>

namespace platform::sim {

namespace b = platform::bytes;

namespace {
constexpr uint8_t kWriteBuffer = 0x3B;
constexpr uint8_t kReadBuffer = 0x3C;
// Modes stand in the low five bits of CDB byte 1.
constexpr uint8_t kModeData = 0x02;
constexpr uint8_t kModeDescriptor = 0x03;
}  // namespace

void QuilletFlash::setSpc4(uint32_t chunkSize, uint8_t firstBufferId, bool wideIds, bool refused)
{
    chunkSize_ = chunkSize;
    firstBufferId_ = firstBufferId;
    wideIds_ = wideIds;
    refused_ = refused;
}

// A type that was never received gives an empty vector, the same as one announced but not yet
// filled. The lookup uses find so that asking creates no entry.
std::vector<uint8_t> QuilletFlash::image(uint8_t type) const
{
    const auto it = images_.find(type);
    return it == images_.end() ? std::vector<uint8_t>() : it->second;
}

void QuilletFlash::registerHandlers(QuilletController& controller)
{
    using Kind = QuilletController::HandlerKind;
    // The type is the word at 0 and the length the word at 4. Clearing the image matters because
    // chunks are appended: without it a second transfer would follow the first one's bytes.
    controller.setHandler(0xF6, 0x05, Kind::Write, [this](QuilletController&, const QuilletRequest& request, QuilletReply&) {
        if (request.data.size() < 8)
            return;
        announcements_.emplace_back(b::u32le(request.data.data(), 0), b::u32le(request.data.data(), 4));
        currentType_ = static_cast<uint8_t>(b::u32le(request.data.data(), 0));
        images_[currentType_].clear();
    });
    // One chunk: length at 0, sequence at 2, last-chunk flag at 3, data from 8. The answer's
    // length word says how many bytes were taken.
    controller.setHandler(0xF6, 0x00, Kind::Read, [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        // The answer starts as an echo of the request, so a short request or another action comes
        // back unchanged, and otherwise only the length word is rewritten.
        reply.data = request.data;
        if (request.data.size() < 8)
            return;
        const uint8_t action = request.block[2];
        if (action != 0x0F)
            return;
        // The stated length is limited to the data behind the 8-byte head: a length of 4096 in a
        // request of 1032 bytes takes 1024.
        const uint16_t length = std::min<uint16_t>(b::u16le(request.data.data(), 0), static_cast<uint16_t>(request.data.size() - 8));
        // A refused chunk uses up one refusal and leaves the image as it was, so the host can send
        // the same chunk again.
        if (refusals_ > 0) {
            --refusals_;
            b::setU16le(reply.data.data(), 0, 0);
            return;
        }
        // The type comes from the request block here, not from currentType_. Chunks are joined in
        // the order they arrive.
        std::vector<uint8_t>& image = images_[request.block[3]];
        image.insert(image.end(), request.data.begin() + 8, request.data.begin() + 8 + length);
        b::setU16le(reply.data.data(), 0, length);
    });
    controller.setHandler(0xF6, 0x03, Kind::Read, [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
        std::vector<uint8_t> detail(24, 0);
        // Without area contents the record reports 1 MiB. The size is stored as 24 bits, high byte
        // first: 0x100000 becomes 10 00 00.
        const uint32_t areaSize = area_.empty() ? (1u << 20) : static_cast<uint32_t>(area_.size());
        detail[4] = static_cast<uint8_t>(areaSize >> 16);
        detail[5] = static_cast<uint8_t>(areaSize >> 8);
        detail[6] = static_cast<uint8_t>(areaSize);
        detail[7] = firstBufferId_;
        detail[8] = refused_ ? 1 : 0;
        detail[11] = wideIds_ ? 1 : 0;
        // Asking for a type's details also makes it the target of the WRITE BUFFER commands that
        // follow.
        currentType_ = request.block[3];
        reply.data = detail;
    });
}

bool QuilletFlash::executeBufferCommand(const ScsiCommand& command, ScsiResponse* response)
{
    if (command.cdb.size() < 10 || (command.cdb[0] != kWriteBuffer && command.cdb[0] != kReadBuffer))
        return false;
    const uint8_t mode = command.cdb[1] & 0x1F;
    // CDB bytes 6 to 8 hold a 24-bit length, high byte first: 00 10 00 is 4096.
    const uint32_t length = b::u16be(command.cdb.data(), 6) << 8 | command.cdb[8];
    // With wide ids byte 3 is the high byte: bytes 01 01 mean 257, but 1 when ids are narrow.
    const uint16_t bufferId = static_cast<uint16_t>(command.cdb[2] | (wideIds_ ? command.cdb[3] << 8 : 0));
    *response = ScsiResponse();
    if (command.cdb[0] == kReadBuffer && mode == kModeDescriptor) {
        // The descriptor is a zero byte and the 24-bit chunk size, cut below to the host's buffer
        // and its stated length.
        uint8_t descriptor[4] = {0, static_cast<uint8_t>(chunkSize_ >> 16), static_cast<uint8_t>(chunkSize_ >> 8),
                                 static_cast<uint8_t>(chunkSize_)};
        const size_t count = std::min<size_t>({sizeof(descriptor), command.length, length});
        if (command.buffer)
            std::copy(descriptor, descriptor + count, command.buffer);
        response->transferred = count;
        return true;
    }
    if (mode != kModeData)
        return false;
    // Each buffer id stands for one chunk: with first id 1 and chunks of 4096, id 3 starts at
    // 8192.
    const size_t offset = static_cast<size_t>(bufferId - firstBufferId_) * chunkSize_;
    if (command.cdb[0] == kWriteBuffer) {
        std::vector<uint8_t> write(command.cdb.begin(), command.cdb.end());
        if (command.buffer)
            write.insert(write.end(), command.buffer, command.buffer + std::min<uint64_t>(command.length, length));
        writes_.push_back(write);
        std::vector<uint8_t>& image = images_[currentType_];
        // The image grows as needed and never shrinks here, so buffers may arrive in any order,
        // and a gap reads as zeros until it is written.
        if (image.size() < offset + length)
            image.resize(offset + length);
        if (command.buffer)
            std::copy(command.buffer, command.buffer + std::min<uint64_t>(command.length, length), image.begin() + offset);
        response->transferred = std::min<uint64_t>(command.length, length);
        return true;
    }
    const size_t count = std::min<size_t>(command.length, length);
    // Bytes past the end of the area read as zero. Without a buffer nothing is copied, but the
    // count is still reported.
    for (size_t i = 0; i < count && command.buffer; ++i)
        command.buffer[i] = offset + i < area_.size() ? area_[offset + i] : 0;
    response->transferred = count;
    return true;
}

}  // namespace platform::sim
