/*
 * Answers request packets from state held in memory and turns changes of that state into queued
 * events. handleRequest lets due button presses happen, then picks a handler by function byte; an
 * empty optional means the host gets no answer. A change of base RAID mode spans several calls:
 * setRaid stores the target and raises the acknowledge state to 1, and pressRaidButton,
 * expireRaidRequest or handleResetPacket ends the wait. Events go through queueEvent, which
 * filters them by subscription, and leave through takeEvent. Deadlines are compared with the
 * platform clock when a method runs, so a due press waits for the next settle.
 */
#include "HidEnclosureFirmware.h"

#include "platform/Clock.h"

#include <algorithm>

namespace platform::sim {

namespace {

using Bytes = HidEnclosureFirmware::Bytes;
using Reply = HidEnclosureFirmware::Reply;

// A plain set gets no answer, not even when it is refused. Functions that just read treat
// kSetWithAnswer like kGet, while the RAID mode, alias and event handlers refuse it.
enum Operation : uint8_t { kSet = 1, kGet = 2, kSetWithAnswer = 3 };
enum Function : uint8_t {
    kDeviceInformation = 1,
    kDeviceState = 2,
    kRaidMode = 3,
    kHddInformation = 4,
    kAlias = 6,
    kUnitSerial = 7,
    kDeviceEvents = 8,
    kLedManagement = 9,
    kLowPower = 10,
};

constexpr uint8_t kRestoreMode = 0xB0;
constexpr uint8_t kInitialisingState = 15;
// Classes 0 to 8 can be subscribed, so the mask needs nine bits and its answer two bytes.
constexpr uint8_t kEventClassCount = 9;
constexpr uint8_t kAlwaysDelivered = 6; // categories from here on have no class of their own

Reply ok(Bytes data = {})
{
    return {HidEnclosureFirmware::kSuccess, std::move(data)};
}

Reply refused()
{
    return {HidEnclosureFirmware::kBadRequest, {}};
}

/** Drive texts go out with the bytes of each pair swapped. */
Bytes pairSwapped(const std::string& text)
{
    // "CC45" goes out as "CC54". With an odd length the last byte has no partner and stays where
    // it is.
    Bytes bytes(text.begin(), text.end());
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

Bytes bigEndian(uint64_t value)
{
    // Fills from the last byte backwards while the value shifts right, so 0x1234 becomes six zero
    // bytes, then 12 34.
    Bytes bytes(8);
    for (int i = 7; i >= 0; --i, value >>= 8)
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(value);
    return bytes;
}

bool isBaseMode(uint8_t mode)
{
    return mode == 0 || mode == 1 || mode == 3;
}

} // namespace

// The members copied here are the ones that change at run time. config_ keeps the starting values,
// and the restore mode in setRaid relies on that.
HidEnclosureFirmware::HidEnclosureFirmware(const HidEnclosureConfig& config)
    : config_(config), raidMode_(config.raidMode), raidState_(config.raidState), slots_(config.slots),
      temperatures_(config.temperatures), fans_(config.fans), powerMode_(config.powerMode), alias_(config.alias),
      leds_(config)
{
}

void HidEnclosureFirmware::settle()
{
    const auto now = platform::Clock::current().steadyNow();
    // The ten seconds of remaking count from this call, not from the due time: a press due at
    // second 5 but settled at second 8 ends the remaking at second 18.
    if (raidButtonDue_ && now >= *raidButtonDue_ && acknowledge_ == 1)
        pressRaidButton();
    if (powerButtonDue_ && now >= *powerButtonDue_ && powerMode_ == 1)
        setPowerMode(0);
}

bool HidEnclosureFirmware::remaking() const
{
    return platform::Clock::current().steadyNow() < remadeAt_;
}

std::optional<std::chrono::steady_clock::time_point> HidEnclosureFirmware::nextDue() const
{
    // The two button conditions mirror those in settle and must change with them, or a caller
    // would wait for a time at which settle does nothing. A press that is overdue but not yet
    // settled gives a time in the past.
    std::optional<std::chrono::steady_clock::time_point> due;
    const auto consider = [&due](std::chrono::steady_clock::time_point when) {
        if (!due || when < *due)
            due = when;
    };
    if (raidButtonDue_ && acknowledge_ == 1)
        consider(*raidButtonDue_);
    if (powerButtonDue_ && powerMode_ == 1)
        consider(*powerButtonDue_);
    if (remaking())
        consider(remadeAt_);
    return due;
}

std::optional<Reply> HidEnclosureFirmware::handleRequest(const Bytes& packet)
{
    // Comes before the packet is read so that the answer already reflects a press that fell due
    // since the last call.
    settle();
    // Function and operation sit in bytes 1 and 2, so a shorter packet can't be dispatched and
    // gets no answer.
    if (packet.size() < 3)
        return std::nullopt;
    const uint8_t function = packet[1];
    const uint8_t operation = packet[2];
    const Bytes args(packet.begin() + 3, packet.end());
    const bool answers = operation == kGet || operation == kSetWithAnswer;
    switch (function) {
    case kDeviceInformation:
        return answers ? std::optional<Reply>(deviceInformation(args)) : std::nullopt;
    case kDeviceState:
        return answers ? std::optional<Reply>(deviceState(args)) : std::nullopt;
    case kRaidMode:
        return raidMode(operation, args);
    case kHddInformation:
        return answers ? std::optional<Reply>(hddInformation(args)) : std::nullopt;
    case kAlias:
        return alias(operation, args);
    case kUnitSerial:
        return answers ? std::optional<Reply>(ok(Bytes(config_.unitSerial.begin(), config_.unitSerial.end())))
                       : std::nullopt;
    case kDeviceEvents:
        return deviceEvents(operation, args);
    case kLedManagement: {
        const auto answer = leds_.handle(operation, args);
        if (!answer)
            return std::nullopt;
        // The LED part has an answer type of its own, so status and data are carried over into a
        // Reply.
        return Reply{answer->status, answer->data};
    }
    case kLowPower:
        // An enclosure that is already idle is left alone: another setPowerMode(1) would queue a
        // second event and restart the wait for the power button.
        if (operation == kSet && !args.empty() && args[0] == 0 && powerMode_ != 1)
            setPowerMode(1);
        return answers ? std::optional<Reply>(refused()) : std::nullopt;
    default:
        return answers ? std::optional<Reply>(Reply{kUnknownFunction, {}}) : std::nullopt;
    }
}

Reply HidEnclosureFirmware::deviceInformation(const Bytes& args) const
{
    if (args.empty())
        return refused();
    switch (args[0]) {
    // The counts come from the live lists. The default configuration answers 1, 0, 2, 1, 2, 0, 2,
    // 0x3E, 0, 1: two slots, one fan, two temperature sensors and one port.
    case 1:
        return ok({config_.hardwareType, config_.deviceInfoByte1, static_cast<uint8_t>(slots_.size()),
                   static_cast<uint8_t>(fans_.size()), static_cast<uint8_t>(temperatures_.size()), config_.psuCount,
                   config_.interfaceType, config_.capabilities, 0, static_cast<uint8_t>(config_.portFlags.size())});
    case 2:
        return ok(Bytes(config_.firmware.begin(), config_.firmware.end()));
    case 3:
        return ok(Bytes(config_.functionCapability.begin(), config_.functionCapability.end()));
    // HidEnclosureLeds picks its protocol from the first byte of this same list, so the host is
    // told the version that the LED requests really follow.
    case 5:
        return ok(config_.ledVersion);
    default:
        return refused();
    }
}

// Initialising just hides raidState_. A state set meanwhile is kept and shows once the time has
// passed.
uint8_t HidEnclosureFirmware::currentRaidState() const
{
    if (platform::Clock::current().steadyNow() < initialisingUntil_)
        return kInitialisingState;
    return raidState_;
}

Reply HidEnclosureFirmware::deviceState(const Bytes& args) const
{
    if (args.size() < 2 || args[0] != 1)
        return refused();
    // The arguments are [1][item][index]. A missing index means the first element, and one past
    // the end of its list is refused.
    const uint8_t index = args.size() > 2 ? args[2] : 0;
    const auto item = [&](const auto& list) {
        return index < list.size() ? ok({static_cast<uint8_t>(list[index])}) : refused();
    };
    switch (args[1]) {
    case 0:
        return ok({currentRaidState()});
    case 1:
        return index < slots_.size() ? ok({slots_[index].state}) : refused();
    case 2:
        return item(temperatures_);
    case 3:
        return item(fans_);
    case 4:
        return ok({acknowledge_});
    case 5:
        return ok({powerMode_});
    case 6:
        return item(config_.portFlags);
    case 7:
        return ok({config_.extendedStorage});
    case 8:
        return ok({config_.powerPassThrough});
    default:
        return refused();
    }
}

Reply HidEnclosureFirmware::hddInformation(const Bytes& args) const
{
    if (args.size() < 2 || args[1] >= slots_.size())
        return refused();
    const HidEnclosureSlot& slot = slots_[args[1]];
    // A missing drive is still a valid question: it answers success with zero blocks or an empty
    // text. Refusal is for a slot number past the end or an unknown field.
    const bool present = slot.state == 0 || slot.state == 3;
    switch (args[0]) {
    case 0:
        return ok(bigEndian(present ? slot.blocks : 0));
    case 1:
        return ok(present ? pairSwapped(slot.firmware) : Bytes{});
    case 2:
        return ok(present ? pairSwapped(slot.serial) : Bytes{});
    case 3:
        return ok(present ? pairSwapped(slot.model) : Bytes{});
    case 4:
        return ok(bigEndian(present ? slot.rebuilt : 0));
    default:
        return refused();
    }
}

std::optional<Reply> HidEnclosureFirmware::raidMode(uint8_t operation, const Bytes& args)
{
    if (operation == kGet)
        return ok({raidMode_});
    if (operation == kSet && !args.empty())
        setRaid(args[0]);
    // A set that expects an answer is refused and changes nothing.
    return operation == kSet ? std::nullopt : std::optional<Reply>(refused());
}

void HidEnclosureFirmware::setRaid(uint8_t mode)
{
    if (!isBaseMode(mode)) {
        // Any mode byte other than 0, 1 and 3 skips the button. It is recorded, and just the
        // restore byte also changes raidMode_, back to the configured value and without an event.
        lastDirectMode_ = mode;
        if (mode == kRestoreMode)
            raidMode_ = config_.raidMode;
        return;
    }
    // The change waits for the RAID button.
    targetMode_ = mode;
    // raidMode_ keeps the old mode until the press. A second request during the wait replaces the
    // target, emits again and, if a press delay is configured, restarts it.
    acknowledge_ = 1;
    emit(kAcknowledge, 1);
    if (config_.raidButtonPressAfter)
        raidButtonDue_ = platform::Clock::current().steadyNow() + *config_.raidButtonPressAfter;
}

std::optional<Reply> HidEnclosureFirmware::alias(uint8_t operation, const Bytes& args)
{
    if (args.empty())
        return operation == kSet ? std::nullopt : std::optional<Reply>(refused());
    if (operation == kGet && args[0] == 0)
        return ok({config_.aliasLimit});
    if (operation == kGet && args[0] == 1) {
        Bytes text(alias_.begin(), alias_.end());
        // "RAID Enclosure" has 14 characters, so a limit of 32 adds 18 zero bytes.
        if (config_.aliasZeroPadded && text.size() < config_.aliasLimit)
            text.resize(config_.aliasLimit, 0);
        return ok(text);
    }
    // The first argument is the selector, so the text is one byte shorter than args. A text over
    // the limit is dropped whole rather than cut, and a selector alone clears the alias.
    if (operation == kSet && args[0] == 1 && args.size() - 1 <= config_.aliasLimit) {
        alias_.assign(args.begin() + 1, args.end());
        return std::nullopt;
    }
    return operation == kSet ? std::nullopt : std::optional<Reply>(refused());
}

std::optional<Reply> HidEnclosureFirmware::deviceEvents(uint8_t operation, const Bytes& args)
{
    if (args.empty())
        return operation == kSet ? std::nullopt : std::optional<Reply>(refused());
    if (operation == kSet) {
        if (args[0] == 1 && args.size() >= 3 && args[1] < kEventClassCount) {
            // Class 4 sets 0x0010, which reads back as 10 00 because the low byte goes first;
            // class 8 alone reads back as 00 01.
            const auto bit = static_cast<uint16_t>(1u << args[1]);
            subscriptions_ = static_cast<uint16_t>(args[2] ? subscriptions_ | bit : subscriptions_ & ~bit);
        } else if (args[0] == 2 && args.size() >= 2 && args[1] <= 1) {
            eventBehavior_ = args[1];
        }
        return std::nullopt;
    }
    if (operation != kGet)
        return refused();
    if (args[0] == 1)
        return ok({static_cast<uint8_t>(subscriptions_ & 0xFF), static_cast<uint8_t>(subscriptions_ >> 8)});
    if (args[0] == 3) {
        // Reading removes the event, so it is delivered once. An empty queue answers success
        // without data, and with whole answers on, [4, 1] becomes [3, 4, 1].
        auto event = takeEvent();
        if (event && wholeEventAnswers_)
            event->insert(event->begin(), 3);
        return ok(event ? *event : Bytes{});
    }
    return refused();
}

void HidEnclosureFirmware::handleResetPacket()
{
    if (acknowledge_ != 1)
        return;
    // The deadline goes together with the wait, otherwise it could press the button for a later
    // request. The acknowledge state stays 3 until the next base mode request.
    raidButtonDue_.reset();
    acknowledge_ = 3;
    emit(kAcknowledge, 3);
}

Bytes HidEnclosureFirmware::apiVersionAnswer() const
{
    const auto& signature = HidEnclosureIdentity::kApiVersionSignature;
    Bytes answer(signature.begin(), signature.end());
    answer.push_back(config_.apiMinor);
    answer.push_back(config_.apiPatch);
    return answer;
}

std::optional<Bytes> HidEnclosureFirmware::takeEvent()
{
    if (events_.empty())
        return std::nullopt;
    Bytes event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void HidEnclosureFirmware::emit(uint8_t category, uint8_t value, std::optional<uint8_t> index)
{
    Bytes event{category, value};
    if (index)
        event.push_back(*index);
    queueEvent(event);
}

void HidEnclosureFirmware::queueEvent(const Bytes& event)
{
    if (event.empty())
        return;
    // The filter applies when an event is queued: unsubscribing later doesn't remove events
    // already waiting. Testing the category first keeps large values out of the shift.
    if (event[0] < kAlwaysDelivered && !(subscriptions_ & (1u << event[0])))
        return;
    // A full queue gives up its oldest event, so the 257th pushes out the first.
    if (events_.size() >= kMaxPendingEvents)
        events_.pop_front();
    events_.push_back(event);
}

void HidEnclosureFirmware::setSlotState(uint8_t slot, uint8_t state)
{
    if (slot >= slots_.size())
        return;
    slots_[slot].state = state;
    // Sent even if the state is the same as before; a slot number past the end changes nothing and
    // sends nothing.
    emit(kSlot, state, slot);
}

void HidEnclosureFirmware::setRaidState(uint8_t state)
{
    raidState_ = state;
    emit(kRaidState, state);
}

void HidEnclosureFirmware::setTemperature(uint8_t sensor, uint8_t state)
{
    if (sensor >= temperatures_.size())
        return;
    temperatures_[sensor] = state;
    emit(kTemperature, state, sensor);
}

void HidEnclosureFirmware::setFan(uint8_t fan, uint8_t state)
{
    if (fan >= fans_.size())
        return;
    fans_[fan] = state;
    emit(kFan, state, fan);
}

void HidEnclosureFirmware::setPowerMode(uint8_t mode)
{
    powerMode_ = mode;
    emit(kPower, mode);
    // Each mode change drops the old deadline, and entering mode 1 sets a new one if a delay is
    // configured. Waking early thus leaves no press behind.
    powerButtonDue_.reset();
    if (mode == 1 && config_.powerButtonPressAfter)
        powerButtonDue_ = platform::Clock::current().steadyNow() + *config_.powerButtonPressAfter;
}

bool HidEnclosureFirmware::pressRaidButton()
{
    if (acknowledge_ != 1)
        return false;
    raidButtonDue_.reset();
    ++arrayGeneration_;
    remadeAt_ = platform::Clock::current().steadyNow() + kRemaking;
    acknowledge_ = 2;
    // The order is what the host sees: confirmed, then done with the new mode already readable,
    // then the RAID state and every slot reported again. With two slots and all classes subscribed
    // that makes five events.
    emit(kAcknowledge, 2);
    raidMode_ = targetMode_;
    acknowledge_ = 0;
    emit(kAcknowledge, 0);
    emit(kRaidState, raidState_);
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        emit(kSlot, slots_[slot].state, static_cast<uint8_t>(slot));
    return true;
}

bool HidEnclosureFirmware::expireRaidRequest(bool cancelled)
{
    if (acknowledge_ != 1)
        return false;
    // The current mode stays in force, since targetMode_ is applied by pressRaidButton alone.
    raidButtonDue_.reset();
    acknowledge_ = cancelled ? 3 : 4;
    emit(kAcknowledge, acknowledge_);
    return true;
}

void HidEnclosureFirmware::initialiseUntil(std::chrono::steady_clock::time_point until)
{
    initialisingUntil_ = until;
}

} // namespace platform::sim
