/*
 * Parses a list request once in the constructor, for either package form, into a type, a start id
 * and a capacity, so that answer can fill records by one loop. The answer is written into a copy
 * of the host's buffer, which then moves into the reply, so an object serves one answer.
 */
#include "QuilletListAnswer.h"

#include "platform/Bytes.h"

#include <algorithm>
#include <cstring>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
constexpr size_t kHeader = 16;
constexpr uint16_t kEnd = 0xFFFF;
} // namespace

// The record size must not be zero, because the capacity is found by dividing by it.
QuilletListAnswer::QuilletListAnswer(const QuilletRequest& request, size_t recordSize)
    : buffer_(request.data), recordSize_(recordSize), paged_(request.block[15] == 1)
{
    if (paged_) {
        // Padding keeps the header reads and the subtraction below in range; the capacity is then
        // 0.
        if (buffer_.size() < kHeader)
            buffer_.resize(kHeader, 0);
        type_ = b::u8(buffer_.data(), 1);
        start_ = b::u16le(buffer_.data(), 2);
        // The header's count is the host's word: never more than the buffer holds.
        capacity_ = std::min<size_t>(b::u16le(buffer_.data(), 4), (buffer_.size() - kHeader) / recordSize_);
    } else {
        const uint8_t selector = request.block[2];
        type_ = selector == 255 ? 1 : 2;
        start_ = selector == 255 ? 0 : selector;
        capacity_ = buffer_.size() / recordSize_;
    }
}

void QuilletListAnswer::answer(const std::vector<uint16_t>& ids, const Fill& fill, QuilletReply& reply, uint8_t missing,
                               bool stuck, const Mark& unused)
{
    const size_t offset = paged_ ? kHeader : 0;
    size_t count = 0;
    uint16_t next = kEnd;
    bool found = false;
    for (uint16_t id : ids) {
        if (type_ == 2 ? id != start_ : id < start_)
            continue;
        found = true;
        // The first id without room becomes the next start: ids 1, 2, 5 with room for two answer 1
        // and 2, then 5.
        if (count == capacity_ || (type_ == 2 && count == 1)) {
            next = type_ == 2 ? kEnd : id;
            break;
        }
        uint8_t* record = buffer_.data() + offset + count * recordSize_;
        std::memset(record, 0, recordSize_);
        fill(record, id);
        ++count;
    }
    // A list that matches nothing still succeeds, with count 0.
    if (type_ == 2 && !found) {
        reply.status = missing;
        return;
    }
    if (!paged_ && unused) {
        for (size_t i = count; i < capacity_; ++i)
            unused(buffer_.data() + i * recordSize_);
    }
    if (paged_) {
        b::setU16le(buffer_.data(), 6, static_cast<uint16_t>(count));
        b::setU16le(buffer_.data(), 8, stuck && type_ == 1 ? start_ : next);
    }
    reply.status = 0;
    reply.data = std::move(buffer_);
}

} // namespace platform::sim
