#pragma once
// The adapter information record (_Adapter_Info): 304 bytes as the controller answers them,
// little-endian fields at fixed offsets. Read and written only through platform::bytes.

#include <cstddef>
#include <cstdint>

struct _Adapter_Info {
    uint8_t raw[304];
};

namespace ql::adapter_info {
constexpr size_t kSize = 304;
constexpr size_t kDriverVersion = 0;       // _Version_Info, 4 x u32
constexpr size_t kExtraVersion = 16;       // _Version_Info_CIM, 4 x u16
constexpr size_t kFirmwareVersion = 24;
constexpr size_t kBootLoaderVersion = 32;
constexpr size_t kVendor = 64;             // u16
constexpr size_t kSubVendor = 66;          // u16
constexpr size_t kDevice = 68;             // u16
constexpr size_t kSubDevice = 70;          // u16
constexpr size_t kPortCount = 72;          // u8
constexpr size_t kFeatureFlags = 74;       // u8
constexpr size_t kAlarmSupport = 75;       // u8
constexpr size_t kRevision = 76;           // u8
constexpr size_t kMaxPDPerVD = 77;         // u8
constexpr size_t kSupportStripeSize = 78;  // u16
constexpr size_t kAdvancedFeatures = 80;   // u32
constexpr size_t kMaxPDPerArray = 84;      // u8
constexpr size_t kMaxParityDisks = 86;     // u8
constexpr size_t kMaxDG = 87;              // u8
constexpr size_t kMaxBlock = 88;           // u8
constexpr size_t kMaxHD = 90;              // u8
constexpr size_t kMaxExpander = 91;        // u8
constexpr size_t kMaxPM = 92;              // u8
constexpr size_t kMaxVD = 93;              // u8
constexpr size_t kSupportRAIDMode = 94;    // u16
constexpr size_t kMaxPD = 104;             // u16
constexpr size_t kMaxTransferKB = 106;     // u16
constexpr size_t kMaxBlockExt = 108;       // u16
constexpr size_t kCrossInfoLimit = 112;    // u8
constexpr size_t kAESParameter = 113;      // u8
constexpr size_t kAdvancedFeatures2 = 116; // u32
constexpr size_t kSerial = 124;            // 20 bytes of text, not terminated when full
constexpr size_t kSerialLength = 20;
}  // namespace ql::adapter_info
