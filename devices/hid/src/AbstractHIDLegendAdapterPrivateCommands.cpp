// The command protocol of the HID enclosures: requests, responses and their status codes.
#include "HIDLegendExchangeLock.h"
#include "HIDLegendLog.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Clock.h"

#include <algorithm>
#include <optional>

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;
using Operation = AbstractHIDLegendAdapterPrivate::Operation;
using PacketType = AbstractHIDLegendAdapterPrivate::PacketType;

constexpr uint32_t kBusyPauseMs = 500;
constexpr uint32_t kEventPauseMs = 10;
// Each re-read holds the command mutex and the session lock on the caller's thread (often the
// interface's): a device stuck busy ends the command after about 5 s instead of freezing it.
constexpr int kMaxBusyRereads = 10;

// Three header bytes precede the arguments, so two argument bytes make a packet of five. Empty
// arguments leave the header alone.
Bytes requestPacket(Function function, Operation operation, const Bytes& arguments)
{
    Bytes packet(3 + arguments.size());
    packet[0] = static_cast<uint8_t>(PacketType::Request);
    packet[1] = static_cast<uint8_t>(function);
    packet[2] = static_cast<uint8_t>(operation);
    std::copy(arguments.begin(), arguments.end(), packet.begin() + 3);
    return packet;
}

unsigned number(Function function)
{
    return static_cast<unsigned>(function);
}

} // namespace

// An absent result means that the request never went out: no lock, no valid entry point or a
// failed send. An empty result means that it was sent but there is nothing to return, either
// because OpSet reads no response or because reading one failed.
std::optional<Bytes> AbstractHIDLegendAdapterPrivate::command(Function function, Operation operation,
                                                              const Bytes& arguments, bool queueEvents) const
{
    // Held until the method returns, so the response is read under the same lock as its request
    // and no other command can come between them.
    const HIDLegendExchangeLock exchange(*this, HIDLegendExchangeLock::Scope::CommandAndSession,
                                         static_cast<uint32_t>(maxSessionLockTimeout()));
    if (!exchange.owns() || !validateEntryPoint())
        return std::nullopt;
    const Bytes packet = requestPacket(function, operation, arguments);
    if (operation == Operation::OpGet)
        Logging::debug() << "GET Feature request: " << hexBytes(packet);
    else if (operation == Operation::OpSet)
        Logging::info() << "SET Feature request: " << hexBytes(packet);
    else
        Logging::info() << "SET Feature (wait for response) request: " << hexBytes(packet);
    if (!sendPacket(packet)) {
        if (operation == Operation::OpGet)
            Logging::error() << "Error sent command for function: " << number(function)
                             << ". Request: " << hexBytes(packet);
        else if (operation == Operation::OpSet)
            Logging::error() << "Error send command for function " << number(function);
        else
            Logging::error() << "Error sent command for function" << number(function);
        return std::nullopt;
    }
    if (operation == Operation::OpSet)
        return Bytes{};
    return readResponse(function, packet, queueEvents);
}

// Also refused while events are retrieved with packet requests, a condition the setters do not
// check. Refusal, failure and an empty payload all look the same to the caller: no bytes.
Bytes AbstractHIDLegendAdapterPrivate::getCommand(Function function, const Bytes& arguments, bool queueEvents) const
{
    if (hostAsleep || eventBehavior == EventBehavior::EventRetrievedWithPacketRequest)
        return {};
    return command(function, Operation::OpGet, arguments, queueEvents).value_or(Bytes{});
}

// True says only that the packet was sent. The device's verdict is not read, which is why callers
// such as assignAlias query the value afterwards.
bool AbstractHIDLegendAdapterPrivate::setCommand(Function function, const Bytes& arguments) const
{
    if (hostAsleep)
        return false;
    return command(function, Operation::OpSet, arguments, false).has_value();
}

// Events arriving ahead of the answer are queued, so the bytes returned come from a response and
// never from an event packet.
Bytes AbstractHIDLegendAdapterPrivate::setCommandWithAswer(Function function, const Bytes& arguments) const
{
    if (hostAsleep)
        return {};
    return command(function, Operation::OpSetWithAnswer, arguments, true).value_or(Bytes{});
}

// Reads until a packet settles the request. Busy responses and queued events lead to another read;
// everything else ends the loop, with an empty result for each kind of failure.
Bytes AbstractHIDLegendAdapterPrivate::readResponse(Function function, const Bytes& request, bool queueEvents) const
{
    int busyRereads = 0;
    for (;;) {
        Bytes packet = recvPacket();
        // Both the type byte and the status byte are read below, so a shorter packet, an empty one
        // included, has to end here.
        if (packet.size() < 2) {
            Logging::error() << "Error for command " << number(function) << ": invalid length"
                             << ". Request: " << hexBytes(request);
            return {};
        }
        const auto type = static_cast<PacketType>(packet[0]);
        if (type == PacketType::Response) {
            const uint8_t status = packet[1];
            // The type and status bytes are stripped, so callers find the payload at index 0.
            if (status == 0x00 || status == 0x10)
                return Bytes(packet.begin() + 2, packet.end());
            // The range stops at 0x16 because 0x17 means busy and 0x18 ends polling; both are
            // handled below.
            if ((status >= 0x11 && status <= 0x16) || status == 0x19) {
                Logging::error() << "Error (" << hexCode(status) << ") received for command " << number(function)
                                 << ". Request: " << hexBytes(request) << ". Response: " << hexBytes(packet);
                return {};
            }
            if (status == 0x01 || status == 0x17) {
                // The count is raised before the test: ten busy responses are each followed by a
                // 500 ms pause, and the eleventh ends the command without another wait.
                if (++busyRereads > kMaxBusyRereads)
                    return {};
                Logging::warn() << "Response return code: " << hexCode(status) << ", wait and request packet again";
                platform::Clock::sleepMs(kBusyPauseMs);
                continue;
            }
            if (status == 0x18 || status == 0x20) {
                Logging::warn() << "Response return code: " << hexCode(status) << ", interrupt polling";
                return {};
            }
            Logging::error() << "Unknown packet error code: " << static_cast<unsigned>(status);
            return {};
        }
        if (type == PacketType::EventPacket) {
            // Here the caller receives the event packet whole, with its type byte still in front,
            // unlike the stripped payload of a response.
            if (!queueEvents)
                return packet;
            // The type byte is dropped, so the category stands at index 0, where
            // processInputReport expects it. The time is taken now because the report may be
            // processed much later.
            pushInputReport({platform::Clock::current().steadyNow(), Bytes(packet.begin() + 1, packet.end())});
            platform::Clock::sleepMs(kEventPauseMs);
            continue;
        }
        Logging::error() << "Error for command " << number(function) << ": packet is not of type RESPONSE"
                         << ". Request: " << hexBytes(request) << ". Response: " << hexBytes(packet);
        return {};
    }
}

// Bypasses command, so neither the session lock nor the entry point check applies. The packet
// carries no function or operation, and no response is read.
bool AbstractHIDLegendAdapterPrivate::resetCommand() const
{
    if (hostAsleep)
        return false;
    const HIDLegendExchangeLock command(*this, HIDLegendExchangeLock::Scope::CommandOnly, 0);
    const Bytes packet{static_cast<uint8_t>(PacketType::ResetPacket), 0};
    Logging::info() << "RESET request: " << hexBytes(packet);
    if (!sendPacket(packet)) {
        Logging::error() << "Error for reset command";
        return false;
    }
    return true;
}

} // namespace Kelvor
