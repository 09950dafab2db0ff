#pragma once
// Block (extent) records: how the controller divides each physical disk.

#include <cstddef>

namespace ql::block_info {  // _BLOCK_INFO
constexpr size_t kSize = 32;
constexpr size_t kBlockID = 0;
constexpr size_t kPDID = 2;
constexpr size_t kBlockState = 4;  // u16, 0 for an empty entry; bit 1: part of an array
constexpr size_t kDGID = 6;        // u16, 0x00FF when free
constexpr size_t kBlockSize = 10;  // u16
constexpr size_t kReservedSize = 12;  // u32
constexpr size_t kSize2 = 16;      // u64
constexpr size_t kSize64 = 24;     // u64
}  // namespace ql::block_info

namespace ql::hd_block_info {  // _HD_BLOCK_INFO
constexpr size_t kSize = 40;
constexpr size_t kListed = 2;
constexpr size_t kCleared = 3;
constexpr size_t kBlockIDs = 8;  // 16 x u16, 0x00FF unused
}  // namespace ql::hd_block_info
