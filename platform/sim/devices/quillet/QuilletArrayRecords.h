#pragma once
// Layouts of the records the array requests carry, as the firmware reads and writes them, and
// the text fields in them (16 bytes, at most 15 characters and a terminator).

#include "QuilletController.h"
#include "platform/Bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace platform::sim::quillet_records {

constexpr uint16_t kNoId = 0xFFFF;    // an empty id place; asks for a new object on creation
constexpr uint16_t kNoBlock = 0x00FF; // an empty block place, a free block's group
constexpr size_t kMaxMembers = 128;   // disks of one group
constexpr size_t kMaxGroupVirtualDisks = 32;
constexpr size_t kMaxGroupSpares = 8;

/** Creation, size query and migration of a group (_CreateOrModify_DG_Param). */
namespace dg_param {
constexpr size_t kSize = 432;
constexpr size_t kId = 0, kName = 4, kRaid = 20, kParity = 22, kStripe = 30, kSize64 = 32, kCount = 47, kIds = 48;
constexpr size_t kMaxIds = (kSize - kIds) / 2;
} // namespace dg_param

/** Creation of a virtual disk in a group (_CreateOrModify_VD_Param). */
namespace vd_param {
constexpr size_t kSize = 304;
constexpr size_t kId = 0, kGroup = 2, kName = 4, kStripe = 30, kSize64 = 32, kRounding = 40, kInitType = 42;
} // namespace vd_param

/** Both creation records in one request: the virtual disk's, then the group's. */
namespace package_param {
constexpr size_t kVirtualDiskPart = 0;
constexpr size_t kGroupPart = vd_param::kSize;
constexpr size_t kSize = vd_param::kSize + dg_param::kSize;
} // namespace package_param

/** One listed group (F1 22). */
namespace group_info {
constexpr size_t kSize = 688;
constexpr size_t kId = 0, kName = 4, kRaid = 20, kSpanCount = 21, kParity = 22, kStripe = 26, kBlockSize = 28,
                 kSize64 = 32, kFree = 40, kCapacity = 48, kMemberCount = 59, kMembers = 60, kVirtualDiskCount = 319,
                 kVirtualDiskSizes = 320, kVirtualDiskIds = 576, kSpareCount = 643, kSpares = 644, kActivity = 660,
                 kActivityState = 662;
} // namespace group_info

/** Settings of one group (F1 2A, F1 2B). */
namespace group_settings {
constexpr size_t kSize = 32;
constexpr size_t kId = 0, kDiskCache = 2, kName = 4;
} // namespace group_settings

/** One listed virtual disk (F1 02), also the migration target (F1 03). */
namespace vd_info {
constexpr size_t kSize = 312;
constexpr size_t kId = 0, kStatus = 2, kActivityState = 3, kStripe = 4, kRaid = 6, kBlockCount = 7, kCachePolicy = 8,
                 kGroup = 22, kSize64 = 24, kName = 32, kBlocks = 48, kBlockSize = 308;
constexpr uint8_t kNotFilled = 0xFF; // status of a record place a predefined list leaves unused
} // namespace vd_info

/** The background activity of one virtual disk (F1 05). */
namespace vd_activity {
constexpr size_t kSize = 8;
constexpr size_t kStatus = 0, kType = 1, kPercent = 2, kState = 4, kId = 6;
} // namespace vd_activity

/** Settings of one virtual disk (F1 06, F1 07). */
namespace vd_settings {
constexpr size_t kSize = 24;
constexpr size_t kCachePolicy = 0, kStatus = 3, kId = 4, kName = 8; // the id (u16) keys the list
} // namespace vd_settings

/** One block: a disk's space for arrays (F2 00). */
namespace block_info {
constexpr size_t kSize = 32;
constexpr size_t kId = 0, kDisk = 2, kState = 4, kGroup = 6, kBlockSize = 10, kReserved = 12, kSize64 = 16,
                 kSize64Again = 24;
constexpr uint16_t kFree = 1, kInArray = 3;
} // namespace block_info

/** The blocks of one disk (F2 01). */
namespace disk_blocks {
constexpr size_t kSize = 40;
constexpr size_t kDisk = 0, kListed = 2, kBlocks = 8;
constexpr size_t kMaxBlocks = 16;
} // namespace disk_blocks

/** The boot records of the disks (F1 15). */
namespace boot_records {
constexpr size_t kSize = 392;
constexpr size_t kCount = 0, kDisks = 8, kFlags = 264;
} // namespace boot_records

/** A rebuild onto given disks (F1 23). */
namespace rebuild_param {
constexpr size_t kSize = 328;
constexpr size_t kId = 0, kType = 2, kCount = 3, kIds = 8;
constexpr uint8_t kOfVirtualDisk = 1, kOfGroup = 2;
} // namespace rebuild_param

/** Deletion of a group and its virtual disk in one request (F0 15): two request blocks. */
namespace package_delete {
constexpr size_t kSize = 32;
constexpr size_t kGroupBlock = 0, kVirtualDiskBlock = 16;
} // namespace package_delete

/** The object a request block names (bytes 2-3). */
inline uint16_t requestId(const QuilletRequest& request)
{
    return platform::bytes::u16le(request.block.data(), 2);
}

constexpr size_t kTextField = 16;

inline std::string textAt(const uint8_t* record, size_t offset)
{
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string(text, strnlen(text, kTextField - 1));
}

inline void setText(uint8_t* record, size_t offset, const std::string& text)
{
    std::memset(record + offset, 0, kTextField);
    std::memcpy(record + offset, text.data(), std::min<size_t>(text.size(), kTextField - 1));
}

} // namespace platform::sim::quillet_records
