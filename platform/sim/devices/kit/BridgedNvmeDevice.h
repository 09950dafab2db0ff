#pragma once
// An NVMe drive behind a USB bridge chip that carries NVMe admin commands inside vendor commands:
// a 512-byte command block (step 0x80), the data in either direction (0x82 from the drive, 0x83
// to it) and a 512-byte status block (0x8F). It answers Identify Controller and keeps what
// Security Send stores per protocol and ComID, which Security Receive reads back.

#include "KitDeviceModel.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::sim {

class BridgedNvmeDevice : public KitDeviceModel {
public:
    struct Identity {
        std::string serial = "NVSIM0001";
        std::string model = "Simulated NVMe Drive";
        std::string firmware = "1.0.0";
    };
    /** One admin command as the bridge received it. */
    struct Submitted {
        uint8_t opcode = 0;
        uint32_t dword10 = 0;
        uint32_t dword11 = 0;
    };
    static constexpr size_t kIdentifySize = 4096;
    static constexpr size_t kStatusSize = 512;
    static constexpr size_t kLogLimit = 64;
    /** Distinct protocol and ComID pairs kept at most; a send to a further one fails. */
    static constexpr size_t kSecurityStoreLimit = 16;
    /** NVMe completion status "invalid field in command". */
    static constexpr uint16_t kInvalidField = 0x0002;

    explicit BridgedNvmeDevice(Identity identity);

    // Test control, each for the next command only.
    /** The data step moves `count` bytes instead of what the drive has. */
    void cutNextTransfer(uint32_t count);
    void failNextCompletion(uint16_t status);
    void corruptNextStatusSignature();
    /** What the last Security Send stored for the pair; nothing when none. */
    std::optional<std::vector<uint8_t>> stored(uint8_t protocol, uint16_t comId) const;
    /** The last kLogLimit commands, oldest first. */
    std::deque<Submitted> submitted() const;

    KitAnswer command(const KitCommand& command) override;
    uint32_t mediaOnline(bool online) override;

private:
    KitAnswer receiveData(uint32_t length);
    KitAnswer sendData(const std::vector<uint8_t>& data);
    KitAnswer status();
    std::vector<uint8_t> identifyController() const;

    Identity identity_;
    mutable std::mutex mutex_;
    std::optional<Submitted> pending_;
    uint16_t completion_ = 0;
    std::map<std::pair<uint8_t, uint16_t>, std::vector<uint8_t>> security_;
    std::deque<Submitted> log_;
    std::optional<uint32_t> cut_;
    std::optional<uint16_t> failCompletion_;
    bool corruptSignature_ = false;
};

} // namespace platform::sim
