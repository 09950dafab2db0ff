#pragma once
// Status codes of the controller library that its own frame produces. Controller firmware
// answers pass through unchanged; every function returns its status as one byte.

#include <cstdint>

namespace ql::status {
constexpr uint8_t kSuccess = 0;
constexpr uint8_t kFailed = 1;
constexpr uint8_t kInvalidRequest = 6;       // list request refused by the predefined package
constexpr uint8_t kInvalidParameter = 7;
constexpr uint8_t kInvalidAdapter = 13;      // adapter number not below the count, null adapter
constexpr uint8_t kNotSupported = 19;        // capability bit clear
constexpr uint8_t kInvalidDirection = 150;
constexpr uint8_t kInvalidListRequest = 163; // count 0, or a type-2 request for other than one record
constexpr uint8_t kNoDeviceHandle = 181;     // no device handle, no record, no resources
constexpr uint8_t kUnsupportedClient = 186;
constexpr uint8_t kNotInitialized = 187;     // library not initialised, or reference refused
}  // namespace ql::status
