#pragma once
// A simulated LED controller: a USB drive whose bridge passes two vendor commands to a lighting
// MCU (LedMcu), reached through the device-access kit's kernel extension.
//
// SetLed  D2 'S' 'e' 't' 'L' 'e' 'd' 00 00 30 len 00, len (1-64) bytes to the device;
// GetLed  D1 'G' 'e' 't' 'L' 'e' 'd' 00 00 30 len 00, len bytes from it.
// A SetLed carries one chunk [len][type][payload]: type 0 is a whole packet, 2 the first, 3 a
// middle and 4 the last chunk of a longer one. Answers wait in chunks of at most 14 payload
// bytes (type 0 alone, else 2, 3..., 4); each GetLed reads the next (length 0 when none waits).
// The API probe bypasses the chunks: SetLed of the two bytes 01 00, then GetLed of 10 bytes.
//
// Test control: ordered logs of the chunks and packets received, raw chunks to answer instead
// of the MCU, an endless stream of middle chunks, the next answer packet replaced, failing
// commands and packets, and a hook before every command.

#include "LedMcu.h"
#include "sim/devices/kit/KitDeviceModel.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

class KitExtension;

struct LedControllerConfig {
    std::string bsdName = "disk6";
    std::string serial = "RWN00000000A0001";
    uint16_t vendorId = 0x3A17;
    uint16_t productId = 0x2022;
    std::string productName = "Rowan";
    uint64_t size = 4000787030016;
    LedMcuConfig mcu;
};

class LedController : public KitDeviceModel, public std::enable_shared_from_this<LedController> {
public:
    using Bytes = std::vector<uint8_t>;
    using Hook = std::function<void(const KitCommand&)>;
    using PacketFilter = std::function<bool(const Bytes& packet)>;
    static constexpr size_t kLogLimit = 512;
    /** A packet the MCU takes at most; a longer one is dropped. */
    static constexpr size_t kMaxPacket = 4096;

    explicit LedController(const LedControllerConfig& config);

    /** Attaches the kit's service and then the drive (so the drive's arrival finds a controller
     *  that answers). Check isPlugged(). */
    static std::shared_ptr<LedController> plug(const LedControllerConfig& config);
    /** Controllers attached now, in the order they were plugged. */
    static std::vector<std::shared_ptr<LedController>> plugged();
    /** Removes the drive, then the kit's service. */
    void unplug();
    bool isPlugged() const;
    const LedControllerConfig& config() const { return config_; }

    // Test view of the MCU's state.
    std::map<uint8_t, Bytes> groups() const;
    Bytes rgb(uint8_t group) const;
    std::array<uint8_t, 2> brightness(uint8_t group) const;
    std::array<uint8_t, 2> mono(uint8_t led) const;
    bool suspended() const;

    // Test control.
    /** Chunks received with SetLed (the bytes of each command), oldest first. */
    std::deque<Bytes> chunks() const;
    /** Whole packets received (API probes not included), oldest first. */
    std::deque<Bytes> packets() const;
    void clearLogs();
    /** The next GetLed commands read these bytes (cut or zero-filled to their length) in order. */
    void queueRawChunks(const std::vector<Bytes>& chunks);
    /** Every GetLed reads a full middle chunk (type 3, 14 bytes) while on. */
    void streamMiddleChunks(bool on);
    /** The next answer the MCU gives is this packet instead. */
    void replaceNextAnswer(const Bytes& packet);
    /** The next `count` commands fail (status 2) without reaching the MCU. */
    void failCommands(uint32_t count);
    /** The command carrying the last chunk of a matching packet fails (status 2); the MCU does
     *  not see the packet. An empty filter clears it. */
    void failPackets(PacketFilter filter);
    void setHook(Hook hook);

    KitAnswer command(const KitCommand& command) override;
    uint32_t mediaOnline(bool online) override;

private:
    KitAnswer setLed(const KitCommand& command);
    KitAnswer getLed(uint32_t length);
    /** False when the packet's command is to fail. */
    bool dispatch(const Bytes& packet);
    void queueAnswer(const Bytes& packet);
    void log(std::deque<Bytes>& log, const Bytes& entry);

    LedControllerConfig config_;
    mutable std::mutex mutex_;
    LedMcu mcu_;
    Bytes assembling_;
    bool assemblingPacket_ = false;
    std::deque<Bytes> answerChunks_;
    bool probePending_ = false;
    std::deque<Bytes> rawChunks_;
    bool streamMiddle_ = false;
    std::optional<Bytes> nextAnswer_;
    uint32_t failCommands_ = 0;
    PacketFilter failFilter_;
    Hook hook_;
    std::deque<Bytes> chunkLog_;
    std::deque<Bytes> packetLog_;
    std::shared_ptr<KitExtension> extension_;
    bool plugged_ = false;
};

} // namespace platform::sim
