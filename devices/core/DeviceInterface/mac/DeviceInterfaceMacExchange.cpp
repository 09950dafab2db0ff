// The commands of DeviceInterfaceMacBase that go to the kernel extension's user client.
#include "DeviceInterface/common/DeviceHashing.h"
#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"
#include "DeviceInterface/mac/KextProtocol.h"
#include "DeviceInterface/mac/stServiceConnection.h"

#include <cstring>

namespace {

// Copying bytes instead of casting the pointer keeps this valid at offsets that are not aligned
// for T; the value goes in the machine's own byte order.
template <typename T> void put(uint8_t* message, size_t offset, T value)
{
    std::memcpy(message + offset, &value, sizeof value);
}

template <typename T> T get(const uint8_t* bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace

// Sends one command as a fixed-size message to the user client. The operation's direction decides
// the rest: towards the device, the data is hashed into the request and a bare status comes back;
// otherwise the reply brings a hash, a status and a count, and the received data is checked
// against that hash.
int DeviceInterfaceMacBase::sendCmd(uint8_t operation, const uint8_t* cdb, void* data, uint32_t length,
                                    size_t* transferred)
{
    if (!data)
        return KitStatus::kNoBuffer;
    const KextProtocol::Direction direction = KextProtocol::directionOf(operation);
    if (direction == KextProtocol::Direction::None)
        return KitStatus::kBadOperation;
    // shared_from_this needs the interface to be owned by a shared_ptr, as those from
    // DeviceInterface::Create are.
    stServiceConnection connection(shared_from_this());
    if (!connection.isOpen())
        return KitStatus::kUnreachable;

    // Starting from zeros gives a command without a CDB an all-zero one, and the hash below covers
    // it in that form.
    uint8_t message[KextProtocol::kMessageSize] = {};
    put<uint32_t>(message, KextProtocol::kAccessOffset, GetAccess());
    // kCdbSize bytes are read however short the command is, so the caller's array must be at least
    // that long.
    if (cdb)
        std::memcpy(message + KextProtocol::kCdbOffset, cdb, KextProtocol::kCdbSize);
    // The message carries the address of the data, not the data, so the buffer must hold length
    // bytes and stay alive until the call returns.
    put<uint64_t>(message, KextProtocol::kAddressOffset, reinterpret_cast<uintptr_t>(data));
    put<uint32_t>(message, KextProtocol::kLengthOffset, length);
    // The field is two bytes wide, and the hash takes in both of them.
    put<uint16_t>(message, KextProtocol::kOperationOffset, operation);
    const uint8_t* operationField = message + KextProtocol::kOperationOffset;
    DeviceHashing request(connectStatus().getHash());
    const platform::ConnectionHandle handle = connection.getDeviceConnection();

    // By the rule below, a length of 600 puts 88 data bytes into the hash and a length of 512 puts
    // in none.
    if (direction == KextProtocol::Direction::ToDevice) {
        // The peer's format: only the first length mod 256 bytes of the data enter the hash.
        request.hash(message + KextProtocol::kCdbOffset, KextProtocol::kCdbSize, static_cast<const uint8_t*>(data),
                     static_cast<uint8_t>(length % 256), operationField, 2);
        request.store(message + KextProtocol::kHashOffset);
        uint32_t status = 0;
        size_t statusSize = sizeof status;
        // An answer of the wrong size counts the same as no answer, so status is never read half
        // filled.
        if (platform::KernelConnection::callMethod(handle, KextProtocol::kWriteCommand, message, sizeof message,
                                                   &status, &statusSize) != platform::ret::kSuccess ||
            statusSize != sizeof status) {
            return KitStatus::kUnreachable;
        }
        // The whole length is reported whatever the status says; on the unreachable path above,
        // transferred keeps its old value.
        if (transferred)
            *transferred = length;
        return static_cast<int>(status);
    }

    // Nothing has been read yet, so the request hash covers the CDB and the operation alone.
    request.hash(message + KextProtocol::kCdbOffset, KextProtocol::kCdbSize, nullptr, 0, operationField, 2);
    request.store(message + KextProtocol::kHashOffset);
    uint8_t reply[KextProtocol::kReplySize] = {};
    size_t replySize = sizeof reply;
    if (platform::KernelConnection::callMethod(handle, KextProtocol::kReadCommand, message, sizeof message, reply,
                                               &replySize) != platform::ret::kSuccess ||
        replySize != sizeof reply) {
        return KitStatus::kUnreachable;
    }
    // The reply begins with the hash of the data, followed by the status at byte 8 and the count
    // at byte 12.
    const uint32_t status = get<uint32_t>(reply, 8);
    uint32_t count = get<uint32_t>(reply, 12);
    // Never trust a count beyond the buffer: hash and report what can be there.
    if (count > length)
        count = length;
    // The count is stored before the data is checked, so it is set even when the result is a hash
    // mismatch.
    if (transferred)
        *transferred = count;
    DeviceHashing answer(connectStatus().getHash());
    answer.hash(static_cast<const uint8_t*>(data), static_cast<int>(count), nullptr, 0, nullptr, 0);
    // A mismatch takes precedence over the status in the reply, and the caller must not use what
    // is in the buffer.
    if (!answer.match(reply))
        return KitStatus::kHashMismatch;
    return static_cast<int>(status);
}

// The result tells only how the command was answered, not whether the disk has appeared;
// mediaOnline and Format wait for that themselves.
int DeviceInterfaceMacBase::sendMediaOnline(bool online)
{
    stServiceConnection connection(shared_from_this());
    if (!connection.isOpen())
        return KitStatus::kUnreachable;
    uint32_t value = online ? 1 : 0;
    uint32_t status = 0;
    size_t statusSize = sizeof status;
    if (platform::KernelConnection::callMethod(connection.getDeviceConnection(), KextProtocol::kMediaOnline, &value,
                                               sizeof value, &status, &statusSize) != platform::ret::kSuccess ||
        statusSize != sizeof status)
        return KitStatus::kUnreachable;
    return static_cast<int>(status);
}

// The three outputs are written only after a complete reply, so on failure they keep their values;
// each may be null.
int DeviceInterfaceMacBase::getKextVersion(uint32_t* major, uint32_t* minor, uint32_t* patch)
{
    stServiceConnection connection(shared_from_this());
    if (!connection.isOpen())
        return KitStatus::kUnreachable;
    uint32_t zero = 0;
    uint32_t version[3] = {};
    size_t versionSize = sizeof version;
    if (platform::KernelConnection::callMethod(connection.getDeviceConnection(), KextProtocol::kVersion, &zero,
                                               sizeof zero, version, &versionSize) != platform::ret::kSuccess ||
        versionSize != sizeof version)
        return KitStatus::kUnreachable;
    if (major)
        *major = version[0];
    if (minor)
        *minor = version[1];
    if (patch)
        *patch = version[2];
    return KitStatus::kSuccess;
}
