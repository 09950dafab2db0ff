#pragma once
// Shared by the disk-group and virtual-disk functions: status codes, unit conversions, the RAID
// level rules and single-object reads.

#include "ql_api/AdapterInfo.h"
#include "SingleReads.h"
#include "ql_api/DiskRecords.h"

#include <cstdint>
#include <vector>

namespace ql::array_status {
constexpr uint8_t kNoMemory = 4;
constexpr uint8_t kNoVirtualDisk = 8; // virtual-disk id 255
constexpr uint8_t kLevelRule = 57;    // member count or a RAID level rule broken
constexpr uint8_t kAtapiMember = 65;
constexpr uint8_t kParityRule = 66;
constexpr uint8_t kNameRefused = 72;
constexpr uint8_t kRefused = 153;            // nothing to do, or an action not allowed
constexpr uint8_t kOneStepUnsupported = 160; // no one-step creation, or no RAID support
constexpr uint8_t kMigrationRunning = 161;
constexpr uint8_t kNoMemoryForRead = 164;
} // namespace ql::array_status

namespace ql::array {

/** Block sizes below 1024 bytes are taken as 512. */
inline uint32_t effectiveBlockSize(uint32_t blockSize)
{
    return blockSize < 1024 ? 512 : blockSize;
}
/** Blocks to KiB, the product in 64 bits. */
inline uint64_t blocksToKiB(uint64_t blocks, uint32_t blockSize)
{
    return (blocks * blockSize) >> 10;
}
/** A stripe in blocks to KiB. */
inline uint16_t stripeToKiB(uint16_t blocks, uint32_t blockSize)
{
    blockSize = effectiveBlockSize(blockSize);
    return blockSize <= 1024 ? static_cast<uint16_t>(blocks / (1024 / blockSize))
                             : static_cast<uint16_t>(blocks * (blockSize / 1024));
}
inline uint16_t stripeToBlocks(uint16_t kib, uint32_t blockSize)
{
    return static_cast<uint16_t>(static_cast<uint32_t>(kib) * 1024u / effectiveBlockSize(blockSize));
}
inline uint64_t mibToBlocks(uint64_t mib, uint32_t blockSize)
{
    return mib * 1048576u / effectiveBlockSize(blockSize);
}

/** RAID 10 and 1E go to the controller as level 1. */
inline uint8_t controllerLevel(uint8_t level)
{
    return level == 16 || level == 17 ? 1 : level;
}
/** Sub-arrays of a level: 2 for RAID 50 and 60. */
inline uint8_t spanCountOf(uint8_t level)
{
    return level == 80 || level == 96 ? 2 : 0;
}

/** The member-count rules of each level for a migration or a direct create: 0 or 57. */
uint8_t checkLevelRules(uint8_t level, unsigned members, unsigned parity);

/** The cached information record of one adapter. 255 (all adapters) is no adapter's number. */
uint8_t readAdapterRecord(uint8_t adapter, _Adapter_Info* info);

using ql::DiskRead;
using ql::readDisk;
using ql::readVirtualDisk;
using ql::singleList;
using ql::VirtualDiskRead;

} // namespace ql::array
