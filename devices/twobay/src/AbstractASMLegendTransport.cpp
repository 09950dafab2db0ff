// The packet layer of the LED controller: chunks in SetLed and GetLed commands, whole packets,
// the three request kinds, the reset exchange and the API probe.

#include "devices/core/Logging.h"
#include "devices/core/SCSICmdLock.h"
#include "devices/twobay/AbstractASMLegendAdapterPrivate.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Kelvor {

namespace {

using Bytes = AbstractASMLegendAdapterPrivate::Bytes;
using ChunkType = AbstractASMLegendAdapterPrivate::ChunkType;

// The first byte of a packet tells what it is: 0x01 a request, 0x02 its answer, 0x04 a reset, 0x05
// the reset's answer. A request carries its kind in the third byte, after the function.
constexpr uint8_t kRequest = 0x01;
constexpr uint8_t kSetKind = 0x01;
constexpr uint8_t kGetKind = 0x02;
constexpr uint8_t kSetWithAnswerKind = 0x03;
constexpr uint8_t kAnswer = 0x02;
constexpr uint8_t kResetRequest = 0x04;
constexpr uint8_t kResetAnswer = 0x05;
// Room for the two header bytes and the 62 payload bytes of the largest chunk sent.
constexpr size_t kChunkBuffer = 64;
// Chunks sent carry at most this many payload bytes; answer chunks are read 16 bytes at a time.
constexpr size_t kMaxChunkPayload = 62;
constexpr uint32_t kAnswerChunkSize = 16;
// The longest answer packet taken: a device that streams further chunks is cut off there rather
// than holding the device lock for ever.
constexpr size_t kMaxPacketSize = 4096;
// The probe answer is these eight characters followed by two version bytes, hence ten bytes.
constexpr char kApiSignature[] = "DASAPIV2";
constexpr uint32_t kApiAnswerSize = 10;

using Cdb = std::array<uint8_t, 12>;

// The length is cut to one byte here, so callers keep it at 255 or below: sendChunk never passes
// more than 64, and writeI2C and readI2C test it.
Cdb setLedCdb(uint32_t length)
{
    return {0xD2, 'S', 'e', 't', 'L', 'e', 'd', 0, 0, 0x30, static_cast<uint8_t>(length), 0};
}

Cdb getLedCdb(uint32_t length)
{
    return {0xD1, 'G', 'e', 't', 'L', 'e', 'd', 0, 0, 0x30, static_cast<uint8_t>(length), 0};
}

unsigned number(AbstractASMLegendAdapterPrivate::Function function)
{
    return static_cast<unsigned>(function);
}

// The payload an answer chunk's length byte announces. A length below the header's own two bytes
// carries nothing that can be read; subtracted unchecked, it would announce some four billion.
std::optional<size_t> announcedPayload(uint8_t lengthByte)
{
    // A length byte of 2 is valid and gives a payload of 0 bytes; 1 gives no value at all.
    if (lengthByte < 2)
        return std::nullopt;
    return lengthByte - size_t{2};
}

} // namespace

// The direction picks both the entry point and the time-out, so a write runs under the set limit
// and a read under the get limit.
bool AbstractASMLegendAdapterPrivate::sendCommand(const uint8_t* cdb, uint8_t* data, uint32_t length,
                                                  bool toDevice) const
{
    return sendCommandWithTimeout(toDevice ? SCSIEntryPoint::Write : SCSIEntryPoint::Read, cdb, data, length,
                                  toDevice ? maxSetRequestTimeout() : maxGetRequestTimeout());
}

// Puts a two-byte header, total length and type, before the payload. Three payload bytes give a
// length byte of 5; 62 give 64 and fill the buffer exactly, which is why the limit is tested
// before the copy.
bool AbstractASMLegendAdapterPrivate::sendChunk(const uint8_t* data, size_t length, ChunkType type) const
{
    if (length > kMaxChunkPayload || (!data && length > 0))
        return false;
    uint8_t chunk[kChunkBuffer] = {};
    const auto chunkLength = static_cast<uint32_t>(length + 2);
    chunk[0] = static_cast<uint8_t>(chunkLength);
    chunk[1] = static_cast<uint8_t>(type);
    // An empty chunk may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (length > 0)
        std::memcpy(chunk + 2, data, length);
    return sendCommand(setLedCdb(chunkLength).data(), chunk, chunkLength, true);
}

// Returns the payload of one chunk. The type is preset to TransportError, so a failed read or an
// unusable length byte leaves that type along with an empty result.
Bytes AbstractASMLegendAdapterPrivate::recvChunk(ChunkType& type) const
{
    type = ChunkType::TransportError;
    uint8_t chunk[kAnswerChunkSize] = {};
    if (!sendCommand(getLedCdb(kAnswerChunkSize).data(), chunk, kAnswerChunkSize, false))
        return {};
    const std::optional<size_t> size = announcedPayload(chunk[0]);
    if (!size)
        return {};
    type = static_cast<ChunkType>(chunk[1]);
    // Only 16 bytes were read: what a longer chunk announces past them reads as zeros.
    Bytes payload(*size, 0);
    // At most 14 payload bytes come from the read. A length byte of 10 yields 8 bytes; one of 40
    // yields 38, of which the last 24 stay zero.
    const size_t read = std::min<size_t>(payload.size(), kAnswerChunkSize - 2);
    std::copy_n(chunk + 2, read, payload.begin());
    return payload;
}

// Splits a packet over as many chunks as it needs and stops at the first that fails. 150 bytes go
// out as First with 62, Middle with 62 and Last with 26.
bool AbstractASMLegendAdapterPrivate::sendPacket(const Bytes& packet) const
{
    if (packet.size() <= kMaxChunkPayload)
        return sendChunk(packet.data(), packet.size(), ChunkType::Single);
    size_t sent = 0;
    while (sent < packet.size()) {
        const size_t left = packet.size() - sent;
        const size_t size = std::min(left, kMaxChunkPayload);
        // A remainder of exactly 62 bytes is already the Last chunk: 124 bytes make First and
        // Last, with no Middle. First can't also be the last one, since packets that fit one chunk
        // left as Single above.
        const ChunkType type = sent == 0                     ? ChunkType::First
                               : left < kMaxChunkPayload + 1 ? ChunkType::Last
                                                             : ChunkType::Middle;
        if (!sendChunk(packet.data() + sent, size, type))
            return false;
        sent += size;
    }
    return true;
}

// Joins chunks until one ends the packet. It takes no lock itself; request and reset call it while
// they hold the session lock.
Bytes AbstractASMLegendAdapterPrivate::recvPacket() const
{
    Bytes packet;
    packet.reserve(200);
    for (;;) {
        ChunkType type = ChunkType::TransportError;
        const Bytes payload = recvChunk(type);
        // Failed reads leave here without a log line, as does a chunk with no payload. The branch
        // below is reached only when a chunk with payload bears the error type itself.
        if (payload.empty())
            return {};
        if (type == ChunkType::TransportError) {
            Logging::error() << "Error chunks processing. Transport error received";
            return {};
        }
        // Tested before the insert, so the packet never grows past the limit; what was gathered so
        // far is dropped.
        if (packet.size() + payload.size() > kMaxPacketSize)
            return {};
        packet.insert(packet.end(), payload.begin(), payload.end());
        if (type != ChunkType::First && type != ChunkType::Middle)
            return packet;
    }
}

// Sends one request and reads its answer under a single session lock, so that the answer read
// belongs to the request sent. An empty result means failure, but also an answer that holds
// nothing after its two header bytes.
Bytes AbstractASMLegendAdapterPrivate::request(uint8_t kind, Function function, const Bytes& args,
                                               const char* sendFailure) const
{
    const auto lock = SCSICmdLock::getSessionLock(this, maxSessionLockTimeout());
    if (!lock)
        return {};
    Bytes packet{kRequest, static_cast<uint8_t>(function), kind};
    packet.insert(packet.end(), args.begin(), args.end());
    if (!sendPacket(packet)) {
        Logging::error() << sendFailure << number(function);
        return {};
    }
    const Bytes answer = recvPacket();
    // The size comes first because the other tests index the answer. Only the low four bits of the
    // second byte must be zero: 0x30 passes, 0x31 is an error.
    if (answer.size() < 2 || answer[0] != kAnswer || (answer[1] & 0x0F) != 0) {
        Logging::error() << "Error received for answer for function " << number(function)
                         << ". Received len = " << answer.size();
        return {};
    }
    return Bytes(answer.begin() + 2, answer.end());
}

Bytes AbstractASMLegendAdapterPrivate::getCommand(Function function, const Bytes& args) const
{
    return request(kGetKind, function, args, "Error sent command for function");
}

Bytes AbstractASMLegendAdapterPrivate::setCommandWithAswer(Function function, const Bytes& args) const
{
    return request(kSetWithAnswerKind, function, args, "Error sent command for function");
}

// Reads no answer, so true means that the packet was sent, not that the device carried it out.
bool AbstractASMLegendAdapterPrivate::setCommand(Function function, const Bytes& args) const
{
    const auto lock = SCSICmdLock::getSessionLock(this, maxSessionLockTimeout());
    if (!lock) {
        Logging::error() << "Error get lock for send command for function" << number(function);
        return false;
    }
    Bytes packet{kRequest, static_cast<uint8_t>(function), kSetKind};
    packet.insert(packet.end(), args.begin(), args.end());
    if (!sendPacket(packet)) {
        Logging::error() << "Error send command for function" << number(function);
        return false;
    }
    return true;
}

// Expects an answer of exactly two bytes, the second below 16: 0x0F is accepted, 0x10 is not. The
// size test guards the indexing that follows.
bool AbstractASMLegendAdapterPrivate::reset() const
{
    const auto lock = SCSICmdLock::getSessionLock(this, maxSessionLockTimeout());
    if (!lock)
        return false;
    if (!sendPacket({kResetRequest, 0x01})) {
        Logging::error() << "Error sent reset command";
        return false;
    }
    const Bytes answer = recvPacket();
    if (answer.size() != 2) {
        Logging::error() << "Error received reset answer. Received len " << answer.size();
        return false;
    }
    if (answer[0] != kResetAnswer || answer[1] >= 16) {
        Logging::error() << "Error received reset answer. Answer [" << unsigned(answer[0]) << "]["
                         << unsigned(answer[1]) << "]";
        return false;
    }
    return true;
}

// Resets the device, then probes it with plain bytes that carry no chunk header. The result of the
// reset is ignored, so a device that fails it is still probed. Each failure gives a
// value-initialised version.
AbstractASMLegendAdapterPrivate::Version AbstractASMLegendAdapterPrivate::claimAPIVersion() const
{
    reset();
    const auto lock = SCSICmdLock::getSessionLock(this, maxSessionLockTimeout());
    if (!lock)
        return {};
    uint8_t probe[2] = {0x01, 0x00};
    uint8_t answer[kApiAnswerSize] = {};
    if (!writeI2C(probe, sizeof probe) || !readI2C(answer, kApiAnswerSize))
        return {};
    if (std::memcmp(answer, kApiSignature, sizeof kApiSignature - 1) != 0)
        return {};
    // The major number is fixed by the signature; bytes 8 and 9 follow its eight characters
    // directly.
    return {2, answer[8], answer[9]};
}

bool AbstractASMLegendAdapterPrivate::writeI2C(const uint8_t* data, uint32_t length) const
{
    // The command block carries the length in one byte.
    if (length > 0xFF || (!data && length > 0))
        return false;
    // sendCommand takes a writable buffer, so the caller's constant data is copied first.
    Bytes copy(data, data + length);
    return sendCommand(setLedCdb(length).data(), copy.data(), length, true);
}

bool AbstractASMLegendAdapterPrivate::readI2C(uint8_t* buffer, uint32_t length) const
{
    if (length > 0xFF || (!buffer && length > 0))
        return false;
    return sendCommand(getLedCdb(length).data(), buffer, length, false);
}

} // namespace Kelvor
