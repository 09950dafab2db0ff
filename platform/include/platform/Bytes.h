#pragma once
// Byte-offset accessors for fixed-layout records (controller records, HID packets): every field
// is read and written through memcpy at its offset, never by casting a buffer to a struct.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::bytes {

inline uint8_t u8(const void* base, size_t offset) { return static_cast<const uint8_t*>(base)[offset]; }
inline void setU8(void* base, size_t offset, uint8_t value) { static_cast<uint8_t*>(base)[offset] = value; }

inline uint16_t u16le(const void* base, size_t offset)
{
    const auto* p = static_cast<const uint8_t*>(base) + offset;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t u32le(const void* base, size_t offset)
{
    const auto* p = static_cast<const uint8_t*>(base) + offset;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline uint64_t u64le(const void* base, size_t offset)
{
    return static_cast<uint64_t>(u32le(base, offset)) | (static_cast<uint64_t>(u32le(base, offset + 4)) << 32);
}
inline void setU16le(void* base, size_t offset, uint16_t value)
{
    auto* p = static_cast<uint8_t*>(base) + offset;
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}
inline void setU32le(void* base, size_t offset, uint32_t value)
{
    auto* p = static_cast<uint8_t*>(base) + offset;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}
inline void setU64le(void* base, size_t offset, uint64_t value)
{
    setU32le(base, offset, static_cast<uint32_t>(value));
    setU32le(base, offset + 4, static_cast<uint32_t>(value >> 32));
}

inline uint16_t u16be(const void* base, size_t offset)
{
    const auto* p = static_cast<const uint8_t*>(base) + offset;
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t u32be(const void* base, size_t offset)
{
    const auto* p = static_cast<const uint8_t*>(base) + offset;
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}
inline void setU16be(void* base, size_t offset, uint16_t value)
{
    auto* p = static_cast<uint8_t*>(base) + offset;
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}
inline void setU32be(void* base, size_t offset, uint32_t value)
{
    auto* p = static_cast<uint8_t*>(base) + offset;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

inline void copyIn(void* base, size_t offset, const void* source, size_t length)
{
    std::memcpy(static_cast<uint8_t*>(base) + offset, source, length);
}
inline void copyOut(void* destination, const void* base, size_t offset, size_t length)
{
    std::memcpy(destination, static_cast<const uint8_t*>(base) + offset, length);
}

}  // namespace platform::bytes
