#pragma once
// Physical-disk records as the controller answers them; little-endian fields at fixed offsets.

#include <cstddef>
#include <cstdint>

namespace ql::hd_info {  // _HD_Info, one physical disk
constexpr size_t kSize = 248;
constexpr size_t kParentID = 0;         // u16
constexpr size_t kParentDeviceType = 2;
constexpr size_t kParentPort = 4;       // also the disk's encryption port
constexpr size_t kID = 36;              // u16
constexpr size_t kPresent = 38;
constexpr size_t kAdapterID = 64;
constexpr size_t kDiskFlags = 66;       // bit 3 not a plain hard disk (basic form), bit 5 hidden
constexpr size_t kDiskFlags2 = 70;
constexpr size_t kDeviceType = 71;      // 13: not shown
constexpr size_t kFeature = 72;         // u32
constexpr size_t kModel = 76;
constexpr size_t kModelLength = 40;
constexpr size_t kSerial = 116;
constexpr size_t kSerialLength = 20;
constexpr size_t kFirmware = 136;
constexpr size_t kFirmwareLength = 8;
constexpr size_t kSize64 = 144;         // u64: blocks from the controller, KiB after mapping
constexpr size_t kBlockSize = 164;      // u32
constexpr size_t kDiskFlags3 = 169;
constexpr size_t kSolidState = 184;
constexpr uint8_t kHiddenDeviceType = 13;
}  // namespace ql::hd_info

namespace ql::hd_config {  // _HD_CONFIG, settings of one disk
constexpr size_t kSize = 8;
constexpr size_t kWriteCache = 0;
constexpr size_t kCurrentSpeed = 3;
constexpr size_t kEncryptionFlags = 4;
constexpr size_t kDiskID = 6;  // u16, 0xFFFF: slot not filled
}  // namespace ql::hd_config

namespace ql::hd_raid_status {  // _HD_RAID_STATUS, RAID role of one disk
constexpr size_t kSize = 8;
constexpr size_t kDiskID = 0;      // u16
constexpr size_t kDiskGroup = 2;   // u16, the group of a dedicated spare
constexpr size_t kStatus = 4;
constexpr uint8_t kFree = 0x01;
constexpr uint8_t kAssigned = 0x02;
constexpr uint8_t kGlobalSpare = 0x04;
constexpr uint8_t kOffline = 0x08;
constexpr uint8_t kSmartCheck = 0x10;
constexpr uint8_t kMediaPatrol = 0x20;
constexpr uint8_t kDedicatedSpare = 0x40;
}  // namespace ql::hd_raid_status

namespace ql::hd_bga_status {  // _HD_BGA_STATUS, background activity of one disk
constexpr size_t kSize = 64;
constexpr size_t kDiskID = 0;
constexpr size_t kPercentage = 2;  // u16
constexpr size_t kType = 4;
constexpr size_t kUnused = 5;      // 0xFF marks an unused entry
constexpr size_t kState = 6;
}  // namespace ql::hd_bga_status

namespace ql::free_space {  // free-space record
constexpr size_t kSize = 16;
constexpr size_t kDiskID = 0;
constexpr size_t kAdapterID = 2;
constexpr size_t kBlockSize = 4;  // u16
constexpr size_t kSize64 = 8;     // u64
}  // namespace ql::free_space

namespace ql::mbr {  // boot-record summary, one per adapter
constexpr size_t kSize = 392;
constexpr size_t kCount = 0;
constexpr size_t kDiskIDs = 8;    // 128 x u16
constexpr size_t kValues = 264;   // 128 x u8
constexpr size_t kEntries = 128;
}  // namespace ql::mbr

namespace ql::aes_port {  // encryption configuration of one port
constexpr size_t kSize = 8;
constexpr size_t kPort = 0;
constexpr size_t kLink = 1;
}  // namespace ql::aes_port
