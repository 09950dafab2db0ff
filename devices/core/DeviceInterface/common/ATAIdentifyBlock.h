#pragma once
// The 512-byte ATA IDENTIFY DEVICE block and its strings: two characters per 16-bit word, the
// first in the high byte, words stored in host byte order.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

struct ATAIdentifyBlock {
    static constexpr size_t kSize = 512;
    std::array<uint8_t, kSize> bytes{};

    uint16_t word(size_t index) const
    {
        uint16_t value = 0;
        if (index < kSize / 2)
            std::memcpy(&value, bytes.data() + 2 * index, sizeof value);
        return value;
    }
};

template <size_t Words> struct ATAString {
    std::array<uint16_t, Words> words{};

    /** Fills the smaller of length / 2 and Words words from `text`. */
    void fromCStr(const char* text, size_t length)
    {
        const size_t count = std::min(length / 2, Words);
        for (size_t i = 0; i < count; ++i)
            words[i] =
                static_cast<uint16_t>(static_cast<uint8_t>(text[2 * i]) << 8 | static_cast<uint8_t>(text[2 * i + 1]));
    }
    /** Stores the words at byte `offset` of the block. */
    void storeAt(ATAIdentifyBlock& block, size_t offset) const
    {
        if (offset + sizeof words <= ATAIdentifyBlock::kSize)
            std::memcpy(block.bytes.data() + offset, words.data(), sizeof words);
    }
};
