// The chunked feature-report transport of the HID enclosures.
#include "HIDLegendExchangeLock.h"
#include "HIDLegendLog.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Clock.h"

#include <algorithm>

namespace Kelvor {

namespace {

constexpr size_t kReportSize = 64;
// Length byte and chunk type. The length byte counts these two as well as the payload.
constexpr size_t kChunkHeader = 2;
constexpr size_t kChunkPayload = kReportSize - kChunkHeader; // 62
constexpr uint32_t kReportPauseMs = 20;
// The longest answer the protocol can describe, a group list of 255 groups of 255 LEDs behind the
// response's two bytes: a device that keeps sending middle chunks cannot make the program grow
// without bound, and no answer is cut.
constexpr size_t kMaxPacketSize = 2 + 1 + 255 * (2 + 255);

} // namespace

// True only if the transfer ended in time and succeeded. A sleeping host, a timeout and a refused
// report all give false.
bool AbstractHIDLegendAdapterPrivate::writeHID(const Bytes& bytes) const
{
    if (hostAsleep)
        return false;
    platform::Clock::sleepMs(kReportPauseMs);
    auto transfer = setFeatureReportAsync(bytes);
    const auto outcome = outcomeWithin(transfer, std::chrono::milliseconds(maxSetRequestTimeout()));
    return outcome && outcome->second;
}

// An empty result stands for each kind of failure: host asleep, timeout or failed transfer.
// Callers can test only the size.
AbstractHIDLegendAdapterPrivate::Bytes AbstractHIDLegendAdapterPrivate::readHID(uint8_t length) const
{
    if (hostAsleep)
        return {};
    Bytes request(length, 0);
    platform::Clock::sleepMs(kReportPauseMs);
    auto transfer = getFeatureReportAsync(std::move(request));
    auto outcome = outcomeWithin(transfer, std::chrono::milliseconds(maxGetRequestTimeout()));
    if (!outcome || !outcome->second)
        return {};
    return std::move(outcome->first);
}

// The report is always 65 bytes: id, length, type, payload, then zeros. A payload of 5 bytes is
// sent with a length byte of 7.
bool AbstractHIDLegendAdapterPrivate::sendChunk(const uint8_t* data, uint8_t length, ChunkType type) const
{
    Bytes report(kReportSize + 1, 0); // report id 0 first
    // Anything beyond 62 bytes would be dropped here, so longer data has to be split first, as
    // sendPacket does.
    length = static_cast<uint8_t>(std::min<size_t>(length, kChunkPayload));
    report[1] = static_cast<uint8_t>(length + kChunkHeader);
    report[2] = static_cast<uint8_t>(type);
    // Lets reset pass a null pointer with a length of 0.
    if (length)
        std::copy(data, data + length, report.begin() + 3);
    return writeHID(report);
}

// The type is set to TransportError before anything is read, so each early return already carries
// it. Received reports are parsed without a leading id: length is byte 0 and type byte 1, one
// place earlier than in sendChunk.
AbstractHIDLegendAdapterPrivate::Bytes AbstractHIDLegendAdapterPrivate::recvChunk(ChunkType& type,
                                                                                  uint8_t& errorCode) const
{
    type = ChunkType::TransportError;
    const Bytes report = readHID(kReportSize);
    if (report.size() < kChunkHeader)
        return {};
    const size_t length = report[0];
    // A length the report cannot hold ends the packet like a failed read: nothing past the bytes
    // that came is read.
    if (length < kChunkHeader || length > kReportSize || length > report.size())
        return {};
    type = static_cast<ChunkType>(report[1]);
    if (type == ChunkType::TransportError && report.size() > kChunkHeader)
        errorCode = report[2];
    // The length includes the header, so 64 yields 62 payload bytes and 2 yields none, which
    // recvPacket treats as a failure.
    return Bytes(report.begin() + kChunkHeader, report.begin() + static_cast<std::ptrdiff_t>(length));
}

// Up to 62 bytes travel as one Single chunk, an empty packet included. Longer packets are split:
// 150 bytes go out as First with 62, Middle with 62 and Last with 26, while 124 bytes need only
// First and Last.
bool AbstractHIDLegendAdapterPrivate::sendPacket(const Bytes& bytes) const
{
    const size_t total = bytes.size();
    if (total <= kChunkPayload)
        return sendChunk(bytes.data(), static_cast<uint8_t>(total), ChunkType::Single);
    for (size_t sent = 0; sent < total;) {
        const size_t remaining = total - sent;
        // The first test holds only in the first round. Since the total exceeds 62 here, that
        // chunk can never be the last one too.
        const ChunkType type = remaining == total           ? ChunkType::First
                               : remaining <= kChunkPayload ? ChunkType::Last
                                                            : ChunkType::Middle;
        const auto length = static_cast<uint8_t>(std::min(remaining, kChunkPayload));
        if (!sendChunk(bytes.data() + sent, length, type))
            return false;
        sent += length;
    }
    return true;
}

// Joins payloads until a chunk arrives that is neither First nor Middle. A packet is returned
// whole or not at all: on any failure the parts already collected are discarded.
AbstractHIDLegendAdapterPrivate::Bytes AbstractHIDLegendAdapterPrivate::recvPacket() const
{
    Bytes packet;
    packet.reserve(200);
    uint8_t errorCode = 0;
    for (;;) {
        ChunkType type = ChunkType::TransportError;
        const Bytes payload = recvChunk(type, errorCode);
        if (payload.empty())
            return {};
        // Tested before the append, so the packet never grows past the limit.
        if (packet.size() + payload.size() > kMaxPacketSize)
            return {};
        packet.insert(packet.end(), payload.begin(), payload.end());
        if (type == ChunkType::First || type == ChunkType::Middle)
            continue;
        if (type == ChunkType::TransportError) {
            Logging::error() << "Error chunks processing. Transport error received, "
                             << "error code: " << hexCode(errorCode);
            return {};
        }
        return packet;
    }
}

// Takes the session for the time of the one chunk and gives up with false if it cannot get it. The
// lock object must live until sendChunk has returned.
bool AbstractHIDLegendAdapterPrivate::reset() const
{
    const HIDLegendExchangeLock session(*this, HIDLegendExchangeLock::Scope::SessionOnly,
                                        static_cast<uint32_t>(maxSessionLockTimeout()));
    if (!session.owns())
        return false;
    return sendChunk(nullptr, 0, ChunkType::TransportReset);
}

} // namespace Kelvor
