#pragma once
// The firmware of a simulated HID enclosure: it carries out request packets
// [1][function][operation][arguments] against its state and queues the events the changes
// cause. Not thread-safe on its own: the enclosure calls it under its lock.

#include "HidEnclosureConfig.h"
#include "HidEnclosureLeds.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace platform::sim {

class HidEnclosureFirmware {
public:
    using Bytes = std::vector<uint8_t>;

    /** What a request answers: status and data, or nothing (a SET). */
    struct Reply {
        uint8_t status = 0;
        Bytes data;
    };

    enum Status : uint8_t { kSuccess = 0x00, kBadRequest = 0x11, kUnknownFunction = 0x13 };
    enum Category : uint8_t { kRaidState = 0, kSlot = 1, kTemperature = 2, kFan = 3, kAcknowledge = 4, kPower = 5 };

    static constexpr size_t kMaxPendingEvents = 256;
    static constexpr std::chrono::seconds kRemaking{10};

    explicit HidEnclosureFirmware(const HidEnclosureConfig& config);

    /** Does what the user at the enclosure does by himself once it is due by the platform clock:
     *  presses the RAID button of a waiting change, wakes the idle enclosure. */
    void settle();
    /** Carries out a request packet; an answer when its operation asks for one. */
    std::optional<Reply> handleRequest(const Bytes& packet);
    /** The reset packet [4][0]: a RAID change that waits for the button is cancelled. */
    void handleResetPacket();
    /** The raw answer to the API version request: signature, minor, patch. */
    Bytes apiVersionAnswer() const;

    /** The oldest pending event [category, value, index], taken out. */
    std::optional<Bytes> takeEvent();
    bool hasEvents() const { return !events_.empty(); }
    uint8_t eventBehavior() const { return eventBehavior_; }
    uint16_t subscriptions() const { return subscriptions_; }

    // Test control: changes that the enclosure reports as events.
    void setSlotState(uint8_t slot, uint8_t state);
    void setRaidState(uint8_t state);
    void setTemperature(uint8_t sensor, uint8_t state);
    void setFan(uint8_t fan, uint8_t state);
    void setPowerMode(uint8_t mode);
    /** Any event, unchecked, as long as its class is subscribed (a category above 5 always is). */
    void queueEvent(const Bytes& event);
    /** The RAID button confirms a waiting change: acknowledge 2, then 0 with the mode applied; the
     *  host sees no array while the enclosure makes it anew (kRemaking on the platform clock). */
    bool pressRaidButton();
    /** A waiting change ends without effect: acknowledge 3 (cancelled) or 4 (timed out). */
    bool expireRaidRequest(bool cancelled);
    /** Events of behaviour 0 answered as whole event packets [3, category, value, index]. */
    void setWholeEventAnswers(bool whole) { wholeEventAnswers_ = whole; }
    /** The RAID state reads 15 until the clock passes `until`. */
    void initialiseUntil(std::chrono::steady_clock::time_point until);

    // Test view.
    uint8_t raidMode() const { return raidMode_; }
    uint8_t acknowledgeState() const { return acknowledge_; }
    uint8_t targetMode() const { return targetMode_; }
    /** The last non-base mode byte the host set (176 restores). */
    std::optional<uint8_t> lastDirectMode() const { return lastDirectMode_; }
    uint8_t powerMode() const { return powerMode_; }
    const std::vector<HidEnclosureSlot>& slots() const { return slots_; }
    /** Counts the arrays the enclosure made; the first is the one it started with. */
    unsigned arrayGeneration() const { return arrayGeneration_; }
    /** The enclosure is making its array anew after a confirmed change. */
    bool remaking() const;
    /** The earliest time something falls due by itself (a button, the end of the making); none
     *  while nothing waits. */
    std::optional<std::chrono::steady_clock::time_point> nextDue() const;
    const std::string& alias() const { return alias_; }
    HidEnclosureLeds& leds() { return leds_; }

private:
    Reply deviceInformation(const Bytes& args) const;
    Reply deviceState(const Bytes& args) const;
    Reply hddInformation(const Bytes& args) const;
    std::optional<Reply> raidMode(uint8_t operation, const Bytes& args);
    std::optional<Reply> alias(uint8_t operation, const Bytes& args);
    std::optional<Reply> deviceEvents(uint8_t operation, const Bytes& args);
    void setRaid(uint8_t mode);
    uint8_t currentRaidState() const;
    void emit(uint8_t category, uint8_t value, std::optional<uint8_t> index = std::nullopt);

    HidEnclosureConfig config_;
    uint8_t raidMode_;
    uint8_t raidState_;
    std::vector<HidEnclosureSlot> slots_;
    std::vector<uint8_t> temperatures_;
    std::vector<uint8_t> fans_;
    uint8_t powerMode_;
    std::string alias_;
    uint8_t acknowledge_ = 0;
    uint8_t targetMode_ = 15;
    std::optional<uint8_t> lastDirectMode_;
    std::chrono::steady_clock::time_point initialisingUntil_{};
    std::optional<std::chrono::steady_clock::time_point> raidButtonDue_;
    std::optional<std::chrono::steady_clock::time_point> powerButtonDue_;
    std::chrono::steady_clock::time_point remadeAt_{};
    unsigned arrayGeneration_ = 0;
    uint16_t subscriptions_ = 0;
    uint8_t eventBehavior_ = 0;
    bool wholeEventAnswers_ = false;
    std::deque<Bytes> events_;
    HidEnclosureLeds leds_;
};

} // namespace platform::sim
