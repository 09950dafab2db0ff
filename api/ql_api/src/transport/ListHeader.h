#pragma once
// The 16-byte list header (_Request_Header) that opens the buffer of every list request.

#include "platform/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace ql::list_header {
constexpr size_t kSize = 16;
constexpr size_t kType = 1;       // 1 list from a start index, 2 one object by id
constexpr size_t kStart = 2;      // u16 start index or object id
constexpr size_t kRequested = 4;  // u16 records requested
constexpr size_t kReturned = 6;   // u16 records returned
constexpr size_t kNextStart = 8;  // u16 next start index, 0xFFFF at the end
constexpr uint8_t kTypeFromStart = 1;
constexpr uint8_t kTypeById = 2;
constexpr uint16_t kEndOfList = 0xFFFF;

inline uint8_t type(const void* h) { return platform::bytes::u8(h, kType); }
inline uint16_t start(const void* h) { return platform::bytes::u16le(h, kStart); }
inline uint16_t requested(const void* h) { return platform::bytes::u16le(h, kRequested); }
inline uint16_t returned(const void* h) { return platform::bytes::u16le(h, kReturned); }
inline uint16_t nextStart(const void* h) { return platform::bytes::u16le(h, kNextStart); }
/** The returned count, never more than the `capacity` records the caller's buffer holds. */
inline uint16_t returnedWithin(const void* h, size_t capacity)
{
    return returned(h) < capacity ? returned(h) : static_cast<uint16_t>(capacity);
}
inline void setType(void* h, uint8_t v) { platform::bytes::setU8(h, kType, v); }
inline void setStart(void* h, uint16_t v) { platform::bytes::setU16le(h, kStart, v); }
inline void setRequested(void* h, uint16_t v) { platform::bytes::setU16le(h, kRequested, v); }
inline void setReturned(void* h, uint16_t v) { platform::bytes::setU16le(h, kReturned, v); }
inline void setNextStart(void* h, uint16_t v) { platform::bytes::setU16le(h, kNextStart, v); }
}  // namespace ql::list_header
