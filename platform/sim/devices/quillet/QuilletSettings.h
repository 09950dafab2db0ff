#pragma once
// The adapter settings record (F0 02 / F0 03) and the enclosure firmware's OEM blocks: OEM data
// read and written by type (F0 10 / F0 11) and the OEM information (F0 13). Every OEM block must
// carry the length 72 and the tag "KQ01"; the firmware refuses others.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sim {

class QuilletController;
class QuilletEvents;

struct QuilletOemRequest {
    uint8_t type = 0;
    uint8_t value = 0;
    uint8_t id = 0;
    uint8_t force = 0;
};

struct QuilletOemState {
    std::array<uint8_t, 4> nxpVersion{1, 4, 2, 0};
    bool alarmOn = true;     // buzzer status (type 12)
    bool ringing = false;    // buzzer ringing (type 13)
    uint8_t enclosureId = 1; // answered at byte 10 to a user-request read other than low power
    uint8_t raidStatus = 0;  // type 2
    uint8_t driveStatus = 0; // type 3
    uint8_t fanStatus = 0;   // type 6
    bool lowPower = false; // answered at byte 10 to a user-request read of low power
    unsigned identifyCount = 0;
    uint32_t supportBits = 0; // bit 0: identify not supported
    uint8_t linkType = 1;     // 0 "TB", 1 "USB"
};

class QuilletSettings {
public:
    static constexpr size_t kConfigSize = 64;
    static constexpr size_t kOemSize = 72;

    QuilletSettings(QuilletEvents& events, const std::string& serial);

    std::array<uint8_t, kConfigSize>& config() { return config_; }
    QuilletOemState& oem() { return oem_; }
    const QuilletOemState& oem() const { return oem_; }
    /** OEM writes the firmware took, oldest first. */
    const std::vector<QuilletOemRequest>& oemWrites() const { return oemWrites_; }

    void registerHandlers(QuilletController& controller);

private:
    uint8_t readOem(std::vector<uint8_t>& block);
    uint8_t writeOem(const std::vector<uint8_t>& block);
    void writeConfig(const std::vector<uint8_t>& record);

    QuilletEvents& events_;
    std::array<uint8_t, kConfigSize> config_{};
    QuilletOemState oem_;
    std::vector<QuilletOemRequest> oemWrites_;
};

} // namespace platform::sim
