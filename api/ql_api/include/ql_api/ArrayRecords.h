#pragma once
// Disk-group and virtual-disk records as the controller exchanges them: little-endian fields at
// fixed offsets, read and written only through platform::bytes. Callers give stripe sizes in KiB
// and sizes in MiB; the library converts them into the controller's blocks before sending and
// reports listed sizes in KiB.

#include <cstddef>
#include <cstdint>

struct _CreateOrModify_DG_Param {
    uint8_t raw[432];
};
struct _CreateOrModify_VD_Param {
    uint8_t raw[304];
};
struct _Create_PackageVD_Param {
    uint8_t raw[736]; // virtual-disk part, then disk-group part
};
struct _DG_CONFIG {
    uint8_t raw[32];
};
struct _Rebuild_Param {
    uint8_t raw[328];
};
struct _LD_Info {
    uint8_t raw[312];
};
struct _LD_Config {
    uint8_t raw[24];
};
struct _LD_Create_Param {
    uint8_t raw[296];
};

namespace ql::raid { // RAID level codes of every RAID-level field
constexpr uint8_t kRaid0 = 0;
constexpr uint8_t kRaid1 = 1;
constexpr uint8_t kRaid5 = 5;
constexpr uint8_t kRaid6 = 6;
constexpr uint8_t kRaid10 = 16;
constexpr uint8_t kRaid1E = 17;
constexpr uint8_t kRaid50 = 80;
constexpr uint8_t kRaid60 = 96;
constexpr uint8_t kNoLevel = 255; // no level fits
// Initialisation types
constexpr uint8_t kInitQuick = 0;
constexpr uint8_t kInitForeground = 1;
constexpr uint8_t kInitBackground = 2;
constexpr uint8_t kInitNone = 3;
constexpr uint8_t kInitClearBootRecord = 15;
} // namespace ql::raid

namespace ql::dg_param { // _CreateOrModify_DG_Param: create, query and migrate a disk group
constexpr size_t kSize = 432;
constexpr size_t kDGID = 0; // u16; 0xFFFF asks for a new group
constexpr size_t kName = 4; // 16 bytes
constexpr size_t kNameLength = 16;
constexpr size_t kRAIDMode = 20;
constexpr size_t kSpanCount = 21;
constexpr size_t kParityCount = 22;
constexpr size_t kStripeSize = 30; // u16: KiB from the caller, blocks when sent
constexpr size_t kSizeField = 32;  // u64: MiB from the caller, blocks when sent, KiB on return
constexpr size_t kBlockSize = 40;  // u32
constexpr size_t kInitType = 44;
constexpr size_t kPDCount = 47;
constexpr size_t kPDIDs = 48;       // u16 each
constexpr size_t kMaxMembers = 128; // members of one group
constexpr size_t kMemberRoom = (kSize - kPDIDs) / 2; // member ids the record has room for
constexpr uint16_t kNewGroup = 0xFFFF;
} // namespace ql::dg_param

namespace ql::vd_param { // _CreateOrModify_VD_Param: create a virtual disk in a group
constexpr size_t kSize = 304;
constexpr size_t kVDID = 0; // u16; 0xFFFF asks for a new virtual disk
constexpr size_t kDGID = 2; // u16
constexpr size_t kName = 4; // 16 bytes
constexpr size_t kNameLength = 16;
constexpr size_t kRAIDMode = 20;
constexpr size_t kSpanCount = 21;
constexpr size_t kParityCount = 22;
constexpr size_t kByte23 = 23;     // the callers put 255
constexpr size_t kStripeSize = 30; // u16: KiB, 0 for the group's
constexpr size_t kSizeField = 32;  // u64: MiB, 0 for all the group's free space
constexpr size_t kRoundingScheme = 40;
constexpr size_t kCreateFlags = 41;
constexpr size_t kInitType = 42;
constexpr size_t kByte43 = 43;    // set to 1 before sending
constexpr size_t kBlockSize = 44; // u32
constexpr uint16_t kNewDisk = 0xFFFF;
} // namespace ql::vd_param

namespace ql::package_param { // _Create_PackageVD_Param: both records in one request
constexpr size_t kSize = 736;
constexpr size_t kVDPart = 0;
constexpr size_t kDGPart = 304;
} // namespace ql::package_param

namespace ql::dg_info { // _DG_Info: one listed disk group
constexpr size_t kSize = 688;
constexpr size_t kDGID = 0; // u16
constexpr size_t kName = 4; // 16 bytes, byte 19 forced to 0
constexpr size_t kRAIDMode = 20;
constexpr size_t kParityCount = 22;
constexpr size_t kAdapterID = 23;
constexpr size_t kStripeSize = 26; // u16, KiB
constexpr size_t kBlockSize = 28;  // u32
constexpr size_t kSizeField = 32;  // u64, KiB
constexpr size_t kFreeSize = 40;   // u64, KiB
constexpr size_t kSize3 = 48;      // u64, KiB
constexpr size_t kFlag56 = 56;
constexpr size_t kPDCount = 59;
constexpr size_t kPDIDs = 60; // 128 x u16, unused 0xFFFF
constexpr size_t kPDIDCount = 128;
constexpr size_t kVDCount = 319;
constexpr size_t kVDSizes = 320; // 32 x u64, KiB
constexpr size_t kVDIDs = 576;   // 32 x u16, unused 0xFFFF
constexpr size_t kVDIDCount = 32;
constexpr size_t kSpareCount = 643;
constexpr size_t kSpareIDs = 644; // 8 x u16, unused 0xFFFF
constexpr size_t kSpareIDCount = 8;
constexpr size_t kWord660 = 660; // u16
constexpr size_t kDGBGAState = 662;
} // namespace ql::dg_info

namespace ql::dg_config { // _DG_CONFIG: settings of one disk group
constexpr size_t kSize = 32;
constexpr size_t kPDCache = 2;
constexpr size_t kName = 4; // 16 bytes
} // namespace ql::dg_config

namespace ql::rebuild_param { // _Rebuild_Param
constexpr size_t kSize = 328;
constexpr size_t kID = 0;   // u16
constexpr size_t kType = 2; // 1 or 2
constexpr size_t kPDCount = 3;
constexpr size_t kPDIDs = 8; // u16 each
} // namespace ql::rebuild_param

namespace ql::ld_info { // _LD_Info: one listed virtual disk
constexpr size_t kSize = 312;
constexpr size_t kVDID = 0; // u16
constexpr size_t kStatus = 2;
constexpr size_t kBGAState = 3;   // low 4 bits: 0 none, 1 running, 2 aborted, 3 paused
constexpr size_t kStripeSize = 4; // u16, KiB
constexpr size_t kRAIDMode = 6;
constexpr size_t kPDCount = 7;
constexpr size_t kCachePolicy = 8;
constexpr size_t kMapped = 17; // set to 1 by the library
constexpr size_t kAdapterID = 18;
constexpr size_t kDGID = 22;      // u16
constexpr size_t kSizeField = 24; // u64, KiB
constexpr size_t kName = 32;      // 16 bytes, byte 47 forced to 0
constexpr size_t kBlockIDs = 48;  // 128 x u16, unused 0x00FF
constexpr size_t kBlockIDCount = 128;
constexpr size_t kBlockSize = 308; // u32
constexpr uint16_t kUnusedBlock = 0x00FF;
constexpr uint8_t kNotFilled = 0xFF; // Status of a record place the controller left alone
// Status values
constexpr uint8_t kNotInitialised = 0;
constexpr uint8_t kDegraded = 1;
constexpr uint8_t kControllerOffline = 3; // reported as kOffline
constexpr uint8_t kOffline = 4;
constexpr uint8_t kFunctional = 15;
} // namespace ql::ld_info

namespace ql::ld_status { // _LD_STATUS: background activity of one virtual disk
constexpr size_t kSize = 8;
constexpr size_t kStatus = 0;
constexpr size_t kBGAType = 1; // 1 rebuild, 2 check and fix, 4 check, 8 quick init, 16 background init, 32 migration
constexpr size_t kBGAPercentage = 2; // u16
constexpr size_t kBGAState = 4;
constexpr size_t kVDID = 6; // u16
constexpr uint8_t kMigration = 32;
} // namespace ql::ld_status

namespace ql::ld_config { // _LD_Config: settings of one virtual disk
constexpr size_t kSize = 24;
constexpr size_t kCachePolicy = 0;
constexpr size_t kConfigState = 3;
constexpr size_t kName = 8; // 16 bytes, byte 23 forced to 0
} // namespace ql::ld_config

namespace ql::ld_create { // _LD_Create_Param: direct create, size query and migration
constexpr size_t kSize = 296;
constexpr size_t kRAIDMode = 0;
constexpr size_t kPDCount = 1;
constexpr size_t kRoundingScheme = 2;
constexpr size_t kSpanCount = 3;
constexpr size_t kStripeSize = 4; // u16
constexpr size_t kParityCount = 6;
constexpr size_t kCreateFlags = 7;
constexpr size_t kInitType = 8;
constexpr size_t kByte9 = 9;
constexpr size_t kVDID = 10;     // u16
constexpr size_t kKeepSize = 15; // 1 keeps Size on newer controllers
constexpr size_t kPDIDs = 16;    // 128 x u16
constexpr size_t kPDIDCount = 128;
constexpr size_t kMemberRoom = (kSize - kPDIDs) / 2; // ids past 128 lie over the name and size
constexpr size_t kName = 272;      // 16 bytes, byte 287 forced to 0
constexpr size_t kSizeField = 288; // u64
} // namespace ql::ld_create

namespace ql::cross_info { // cross-information block
constexpr size_t kSize = 24;
constexpr size_t kID = 0; // u16
} // namespace ql::cross_info
