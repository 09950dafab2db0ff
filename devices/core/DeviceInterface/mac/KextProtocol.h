#pragma once
// The wire format between the kit and its kernel extension: user-client selectors, the 38-byte
// command message, the read reply, and which operation codes move data which way.

#include <cstddef>
#include <cstdint>

namespace KextProtocol {

constexpr const char* kServiceClass = "com_brandel_IOVLK01";
/** Provider classes whose first child may be the kit's service, in search order. */
constexpr const char* kProviderClasses[] = {"IOSCSILogicalUnitNub", "IOSCSIHierarchicalLogicalUnit",
                                            "IOSCSIPeripheralDeviceNub"};

enum Selector : uint32_t {
    kAttach = 0,
    kDetach = 1,
    kWriteCommand = 2,
    kReadCommand = 3,
    kMediaOnline = 4,
    kSessionSetup = 5,
    kVersion = 6,
};

// Command message, packed, host byte order.
constexpr size_t kMessageSize = 38;
constexpr size_t kHashOffset = 0;
constexpr size_t kAccessOffset = 8;
constexpr size_t kCdbOffset = 12;
constexpr size_t kCdbSize = 12;
constexpr size_t kAddressOffset = 24;
constexpr size_t kLengthOffset = 32;
constexpr size_t kOperationOffset = 36;

// Read reply: hash, status, count.
constexpr size_t kReplySize = 16;

enum class Direction { None, FromDevice, ToDevice };

inline Direction directionOf(uint8_t operation)
{
    switch (operation) {
    case 0x45:
    case 0x5C:
    case 0x5D:
    case 0xD0:
    case 0xEC:
        return Direction::FromDevice;
    case 0x47:
    case 0x5E:
    case 0x5F:
    case 0x8A:
    case 0xD1:
        return Direction::ToDevice;
    default:
        return operation >= 0xF1 && operation <= 0xF6 ? Direction::ToDevice : Direction::None;
    }
}

} // namespace KextProtocol
