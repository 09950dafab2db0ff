#pragma once
// Controller records the bridge reads as plain bytes; their fields are read through the byte
// offsets of the controller library's record headers. Records the library declares itself
// (_Adapter_Info, _LD_Info, ...) are used as they stand.

#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <cstddef>
#include <cstdint>

template <size_t Size> struct RawRecord {
    uint8_t raw[Size];
};

using DGInfoRecord = RawRecord<688>;      // _DG_Info
using HDInfoRecord = RawRecord<248>;      // _HD_Info
using HDConfigRecord = RawRecord<8>;      // _HD_CONFIG
using HDRaidStatusRecord = RawRecord<8>;  // _HD_RAID_STATUS
using HDBgaStatusRecord = RawRecord<64>;  // _HD_BGA_STATUS
using BlockInfoRecord = RawRecord<32>;    // _BLOCK_INFO
using LDStatusRecord = RawRecord<8>;      // _LD_STATUS
using SmartArrayRecord = RawRecord<1444>; // _SMART_ARRAY of 30 attributes

namespace smart_array {
constexpr size_t kStatus = 0;             // the disk's answer to SMART RETURN STATUS
constexpr uint8_t kThresholdsKept = 0x4F; // the answer of a disk within its thresholds
constexpr size_t kCount = 2;   // u16
constexpr size_t kEntries = 4; // 48-byte attribute entries
constexpr size_t kEntrySize = 48;
constexpr size_t kMaxEntries = 30; // what the bridge asks for
constexpr size_t kId = 0;
constexpr size_t kName = 1; // text up to the status flags
constexpr size_t kNameLength = 32;
constexpr size_t kStatusFlagsHigh = 34;
constexpr size_t kCurrent = 35;
constexpr size_t kWorst = 36;
constexpr size_t kRaw0 = 37;
constexpr size_t kRaw1 = 38;
constexpr size_t kThreshold = 43;
} // namespace smart_array
