/*
 * Interprets whole packets and keeps the lighting state they change: groups with their LEDs,
 * sequence and brightness, the values of system LEDs, and the suspend flag. handle() picks the
 * command class from the second byte and the kind from the third, then passes on the remaining
 * bytes as arguments. Answers start with a mark and a status, zero for success. A plain set gets
 * no answer, even when it is ignored, so a sender has to read the state back to learn its effect.
 * There is no locking here; LedController calls in with its mutex held.
 */
#include "LedMcu.h"

#include <algorithm>

namespace platform::sim {

namespace {

using Bytes = LedMcu::Bytes;

constexpr uint8_t kRequest = 0x01;
constexpr uint8_t kAnswer = 0x02;
constexpr uint8_t kSet = 1;
constexpr uint8_t kGet = 2;
constexpr uint8_t kSetWithAnswer = 3;
constexpr uint8_t kDeviceInformation = 1;
constexpr uint8_t kLedManagement = 9;
constexpr uint8_t kRefused = 0x11;
constexpr uint8_t kMorphing = 4;

Bytes answer(Bytes data = {})
{
    data.insert(data.begin(), {kAnswer, 0});
    return data;
}

Bytes refused()
{
    return {kAnswer, kRefused};
}

/** Whether a SET's body (after type and flags) has the length its sequence type takes; types
 *  0, 6, 7 and above are not configurations the MCU keeps. */
bool validRgbBody(uint8_t sequenceType, const Bytes& body)
{
    switch (sequenceType) {
    case 1:
        return body.size() == 5;
    case 2:
        return body.size() == 7;
    case 3:
        return body.size() == 11;
    // The third body byte counts the colours, at five bytes each, so two colours need 3 + 5 * 2 =
    // 13 bytes. The size test comes first because body[2] is read after it.
    case kMorphing:
        return body.size() >= 3 && body[2] <= LedMcu::kMaxColours && body.size() == 3 + 5u * body[2];
    case 5:
        return body.size() == 1;
    default:
        return false;
    }
}

} // namespace

// Makes twelve records with ids 0 to 11; the id is the second byte, where isFreeUserLed() looks
// for it.
std::vector<std::array<uint8_t, 10>> LedMcuConfig::defaultUserLeds()
{
    std::vector<std::array<uint8_t, 10>> leds;
    for (uint8_t id = 0; id < 12; ++id)
        leds.push_back({3, id, 0, 0, 0, 0, 0, 0, 0, 0});
    return leds;
}

LedMcu::LedMcu(const LedMcuConfig& config) : config_(config)
{
    uint8_t id = 0;
    for (const LedGroupConfig& group : config.groups) {
        // Groups get ids 0, 1, 2 and so on in configuration order; those beyond the limit are left
        // out.
        if (groups_.size() >= kMaxGroups)
            break;
        groups_[id++] = {group.leds, group.rgb, group.brightness};
    }
}

std::optional<Bytes> LedMcu::handle(const Bytes& packet)
{
    // Compared before the length check, which would drop this two-byte packet.
    if (packet == Bytes{0x04, 0x01})
        return Bytes{0x05, 0x00};
    // Three bytes are the least that hold mark, class and kind, and the reads below rely on them.
    // Anything else gets no answer at all, not a refusal.
    if (packet.size() < 3 || packet[0] != kRequest)
        return std::nullopt;
    const uint8_t kind = packet[2];
    const Bytes args(packet.begin() + 3, packet.end());
    const bool answers = kind == kGet || kind == kSetWithAnswer;
    switch (packet[1]) {
    case kDeviceInformation:
        return deviceInformation(kind, args);
    case kLedManagement:
        return ledManagement(kind, args);
    default:
        return answers ? std::optional<Bytes>(refused()) : std::nullopt;
    }
}

std::optional<Bytes> LedMcu::deviceInformation(uint8_t kind, const Bytes& args) const
{
    if (kind != kGet)
        return kind == kSet ? std::nullopt : std::optional<Bytes>(refused());
    // Missing arguments count as item 0, which no case handles, so they end in a refusal.
    switch (args.empty() ? 0 : args[0]) {
    case 0x01: {
        Bytes info(10, 0);
        info[0] = 0x01;
        info[2] = config_.maxDisks;
        return answer(info);
    }
    case 0x02:
        return answer(Bytes(config_.firmware.begin(), config_.firmware.end()));
    case 0x03: {
        Bytes capability(15, 0);
        capability[7] = config_.ledRequests ? 0x04 : 0x00;
        return answer(capability);
    }
    case 0x05:
        return answer(Bytes(config_.ledCommandVersion.begin(), config_.ledCommandVersion.end()));
    default:
        return refused();
    }
}

std::optional<Bytes> LedMcu::ledManagement(uint8_t kind, const Bytes& args)
{
    switch (kind) {
    case kGet:
        return ledGet(args);
    case kSetWithAnswer:
        return createGroup(args);
    case kSet:
        ledSet(args);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<Bytes> LedMcu::ledGet(const Bytes& args) const
{
    if (args.empty())
        return refused();
    // The 0 for a missing target cannot pass for group 0 or LED 0, because the cases that use the
    // target insist on two arguments.
    const uint8_t target = args.size() > 1 ? args[1] : 0;
    const auto group = groups_.find(target);
    switch (args[0]) {
    case 0x00: {
        Bytes data{static_cast<uint8_t>(config_.systemLeds.size())};
        for (const auto& led : config_.systemLeds)
            data.insert(data.end(), led.begin(), led.end());
        return answer(data);
    }
    case 0x01: {
        // Twelve user LEDs give 1 + 12 * 10 = 121 bytes, or 123 with the answer's head, which
        // LedController sends as nine chunks.
        Bytes data{static_cast<uint8_t>(config_.userLeds.size())};
        for (const auto& led : config_.userLeds)
            data.insert(data.end(), led.begin(), led.end());
        return answer(data);
    }
    case 0x04: {
        // A single group 0 with LEDs 4 and 5 is listed as 1, 0, 2, 4, 5: the group count, then id,
        // LED count and LEDs.
        Bytes data{static_cast<uint8_t>(groups_.size())};
        for (const auto& [id, entry] : groups_) {
            data.push_back(id);
            data.push_back(static_cast<uint8_t>(entry.leds.size()));
            data.insert(data.end(), entry.leds.begin(), entry.leds.end());
        }
        return answer(data);
    }
    case 0x05: {
        if (args.size() != 2 || !isSystemLed(target))
            return refused();
        const auto it = mono_.find(target);
        return answer(it == mono_.end() ? Bytes{0, 0} : Bytes{it->second[0], it->second[1]});
    }
    case 0x06:
        if (args.size() != 2 || group == groups_.end())
            return refused();
        // A group never configured shows no sequence.
        return answer(group->second.rgb.empty() ? Bytes{0, 0} : group->second.rgb);
    case 0x07:
        if (args.size() != 2 || group == groups_.end())
            return refused();
        return answer({group->second.brightness[0], group->second.brightness[1]});
    default:
        return refused();
    }
}

std::optional<Bytes> LedMcu::createGroup(const Bytes& args)
{
    // The arguments are 2, a count and exactly that many LEDs: 2, 3, 4, 5, 6 asks for a group of
    // LEDs 4, 5 and 6. A count of zero is refused.
    if (args.size() < 3 || args[0] != 0x02 || args[1] == 0 || args.size() != 2u + args[1] ||
        groups_.size() >= kMaxGroups)
        return refused();
    Bytes leds(args.begin() + 2, args.end());
    // Every LED is checked before a group is made, so a refusal changes nothing. An LED named
    // twice is refused as well.
    for (size_t i = 0; i < leds.size(); ++i) {
        if (!isFreeUserLed(leds[i]) || std::count(leds.begin(), leds.end(), leds[i]) > 1)
            return refused();
    }
    // Takes the lowest free id, so with groups 0 and 2 present the new one is 1. The size check
    // above ensures the number of groups is below the limit.
    uint8_t id = 0;
    while (groups_.count(id))
        ++id;
    groups_[id].leds = std::move(leds);
    return answer({id});
}

void LedMcu::ledSet(const Bytes& args)
{
    if (args.size() < 2)
        return;
    const uint8_t target = args[1];
    const auto group = groups_.find(target);
    switch (args[0]) {
    // Removing a group also frees its LEDs and its id for createGroup().
    case 0x03:
        if (args.size() == 2)
            groups_.erase(target);
        break;
    case 0x05:
        if (args.size() == 4 && isSystemLed(target))
            mono_[target] = {args[2], args[3]};
        break;
    case 0x06:
        // After the group id come type, flags and body, so type 1 needs 4 + 5 = 9 arguments. They
        // are stored from the type on, the same layout ledGet() returns.
        if (args.size() >= 4 && group != groups_.end() && validRgbBody(args[2], Bytes(args.begin() + 4, args.end())))
            group->second.rgb.assign(args.begin() + 2, args.end());
        break;
    case 0x07:
        if (args.size() == 4 && group != groups_.end())
            group->second.brightness = {args[2], args[3]};
        break;
    case 0x08:
        // 1 suspends and 0 resumes; other values leave the flag alone.
        if (args.size() == 2 && target <= 1)
            suspended_ = target == 1;
        break;
    default:
        break;
    }
}

bool LedMcu::isSystemLed(uint8_t led) const
{
    return std::any_of(config_.systemLeds.begin(), config_.systemLeds.end(),
                       [led](const std::array<uint8_t, 2>& entry) { return entry[1] == led; });
}

bool LedMcu::isFreeUserLed(uint8_t led) const
{
    const bool known = std::any_of(config_.userLeds.begin(), config_.userLeds.end(),
                                   [led](const std::array<uint8_t, 10>& entry) { return entry[1] == led; });
    const bool taken = std::any_of(groups_.begin(), groups_.end(), [led](const auto& entry) {
        return std::find(entry.second.leds.begin(), entry.second.leds.end(), led) != entry.second.leds.end();
    });
    // An LED is free when the configuration lists it and no group holds it, so it can belong to
    // one created group at a time.
    return known && !taken;
}

std::map<uint8_t, Bytes> LedMcu::groups() const
{
    std::map<uint8_t, Bytes> result;
    for (const auto& [id, group] : groups_)
        result[id] = group.leds;
    return result;
}

Bytes LedMcu::rgb(uint8_t group) const
{
    const auto it = groups_.find(group);
    // An unknown group gives no bytes, while a known but unconfigured one gives 0, 0, so a test
    // can tell them apart.
    if (it == groups_.end())
        return {};
    return it->second.rgb.empty() ? Bytes{0, 0} : it->second.rgb;
}

std::array<uint8_t, 2> LedMcu::brightness(uint8_t group) const
{
    const auto it = groups_.find(group);
    return it == groups_.end() ? std::array<uint8_t, 2>{0, 0} : it->second.brightness;
}

std::array<uint8_t, 2> LedMcu::mono(uint8_t led) const
{
    const auto it = mono_.find(led);
    return it == mono_.end() ? std::array<uint8_t, 2>{0, 0} : it->second;
}

} // namespace platform::sim
