#pragma once
// Controller events: the record the library hands out, the controller's own event layout and
// the answer of one event request.

#include <cstddef>
#include <cstdint>

struct _Event_Record {
    uint8_t raw[64];
};

namespace ql::event_record { // _Event_Record
constexpr size_t kSize = 64;
constexpr size_t kClass = 0;     // u16
constexpr size_t kCode = 2;      // u16
constexpr size_t kTimeStamp = 4; // u32, seconds since 1970
constexpr size_t kDeviceID = 8;  // u16
constexpr size_t kSeverity = 10;
constexpr size_t kAdapterID = 11;
constexpr size_t kSequenceNo = 12; // u32
constexpr size_t kParams = 16;     // 4 x u32
constexpr size_t kSenseDataLength = 32;
constexpr size_t kSenseData = 34; // 30 bytes
constexpr size_t kSenseDataRoom = 30;
} // namespace ql::event_record

namespace ql::driver_event { // one event in the controller's answer
constexpr size_t kSize = 64;
constexpr size_t kTimeStamp = 0;  // u32
constexpr size_t kSequenceNo = 4; // u32
constexpr size_t kClassCode = 8;  // u32: class in the high half, code in the low half
constexpr size_t kSeverity = 12;
constexpr size_t kDeviceID = 14; // u16
constexpr size_t kParams = 16;   // 4 x u32
constexpr size_t kSenseDataLength = 32;
constexpr size_t kSenseData = 34; // 30 bytes
} // namespace ql::driver_event

namespace ql::event_answer { // answer of one event request
constexpr size_t kSize = 388;
constexpr size_t kCount = 0;
constexpr size_t kEvents = 4;
constexpr size_t kMaxEvents = 6;
} // namespace ql::event_answer

namespace ql::event_class {
constexpr uint16_t kAdapter = 0;
constexpr uint16_t kVirtualDisk = 1;
constexpr uint16_t kPhysicalDisk = 2;
constexpr uint16_t kPortMultiplier = 3;
constexpr uint16_t kExpander = 4;
constexpr uint16_t kMdd = 5;
constexpr uint16_t kBsl = 6;
constexpr uint16_t kSas = 7;
constexpr uint16_t kEnclosure = 8;
constexpr uint16_t kBattery = 9;
constexpr uint16_t kFlash = 10;
constexpr uint16_t kCache = 11;
constexpr uint16_t kMiscellaneous = 12;
constexpr uint16_t kDiskArray = 13;
constexpr uint16_t kUnknown = 14;
constexpr uint16_t kSensors = 15;
} // namespace ql::event_class
