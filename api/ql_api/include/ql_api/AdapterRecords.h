#pragma once
// Adapter settings and OEM records as the controller and the enclosure firmware exchange them.

#include <cstddef>
#include <cstdint>

struct _Adapter_Config_V2 {
    uint8_t raw[64];
};
struct _Adapter_OEM_Data {
    uint8_t raw[72];
};
struct _Adapter_OEM_Info {
    uint8_t raw[72];
};

namespace ql::adapter_config {
constexpr size_t kSize = 64;
constexpr size_t kAlarmStatus = 0;
constexpr size_t kAutoRebuild = 1;
constexpr size_t kSMARTPoll = 3;
constexpr size_t kDiskCheckSpeed = 4;
constexpr size_t kCopyBack = 5;
constexpr size_t kSyncSpeed = 6;
constexpr size_t kInitSpeed = 7;
constexpr size_t kRebuildSpeed = 8;
constexpr size_t kMigrateSpeed = 9;
constexpr size_t kSerialNo = 24;  // 20 bytes, at most 19 characters
constexpr size_t kAlias = 44;     // 20 bytes, at most 19 characters
constexpr size_t kTextLength = 20;
}  // namespace ql::adapter_config

namespace ql::oem {
constexpr size_t kSize = 72;
constexpr size_t kLength = 0;  // u16: bytes of the block
constexpr size_t kTag = 4;     // the four-character tag the enclosure firmware expects
constexpr size_t kType = 8;
constexpr size_t kValue = 9;
constexpr size_t kId = 10;
constexpr size_t kForce = 11;
constexpr size_t kSupportBits = 8;  // OEM information: u32, bit 0 set = identify not supported
constexpr size_t kLinkType = 12;    // OEM information: 0 "TB", 1 "USB"
constexpr char kTagText[4] = {'K', 'Q', '0', '1'};

constexpr uint8_t kTypeRaidStatus = 2;
constexpr uint8_t kTypeDriveStatus = 3;
constexpr uint8_t kTypeFanStatus = 6;
constexpr uint8_t kTypeUserRequest = 8;
constexpr uint8_t kTypeNxpVersion = 9;
constexpr uint8_t kTypeBuzzerStatus = 12;
constexpr uint8_t kTypeBuzzerRinging = 13;

constexpr uint8_t kUserReqLowPower = 0;
constexpr uint8_t kUserReqBuzzOff = 1;
constexpr uint8_t kUserReqIdentify = 2;
constexpr uint8_t kUserReqAlarmOff = 4;
constexpr uint8_t kUserReqAlarmOn = 5;
constexpr uint8_t kUserReqAlarm = 10;

/** Zero-fills a block and writes the length 72 and the tag, as every OEM request carries. */
inline void prepare(uint8_t* block)
{
    for (size_t i = 0; i < kSize; ++i)
        block[i] = 0;
    block[kLength] = static_cast<uint8_t>(kSize);
    for (size_t i = 0; i < 4; ++i)
        block[kTag + i] = static_cast<uint8_t>(kTagText[i]);
}
}  // namespace ql::oem
