#pragma once
// Return codes of the platform facilities. They keep the numeric values of the platform they
// stand in for, because the calling code branches on them (a retry on "no resources", going on
// when someone else holds exclusive access, ...).

#include <cstdint>

namespace platform {

using ReturnCode = uint32_t;

namespace ret {
constexpr ReturnCode kSuccess = 0;
constexpr ReturnCode kError = 0xE00002BC;            // general error
constexpr ReturnCode kNoMemory = 0xE00002BD;
constexpr ReturnCode kNoResources = 0xE00002BE;      // resource shortage, worth a retry
constexpr ReturnCode kNoDevice = 0xE00002C0;         // no such device (gone)
constexpr ReturnCode kBadArgument = 0xE00002C2;
constexpr ReturnCode kNoSpace = 0xE00002C4;         // the answer does not fit the caller's buffer
constexpr ReturnCode kExclusiveAccess = 0xE00002C5;  // someone else holds exclusive access
constexpr ReturnCode kUnsupported = 0xE00002C7;      // the service does not offer this
constexpr ReturnCode kNotOpen = 0xE00002CD;
constexpr ReturnCode kTimeout = 0xE00002D6;
constexpr ReturnCode kAborted = 0xE00002EB;          // not carried out: its caller gave up
constexpr ReturnCode kNotFound = 0xE00002F0;
}  // namespace ret

}  // namespace platform
