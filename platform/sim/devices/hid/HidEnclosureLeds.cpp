/*
 * Keeps the LED settings a host writes and answers them when read, in one of two protocols. The
 * constructor takes the major version from the configured LED version, and handle sends requests
 * to handleV1 if it is 1 and to handleV2 otherwise. Version 1 works on records laid out at
 * construction, whose contents a host can overwrite but whose number and size stay fixed. Version
 * 2 lets the host create groups; colour and brightness are accepted for existing groups and erased
 * with them. An empty optional means that no answer is sent.
 */
#include "HidEnclosureLeds.h"

#include <algorithm>

namespace platform::sim {

namespace {

// The firmware passes its operation byte through unchanged, so these values must match its own.
constexpr uint8_t kSet = 1;
constexpr uint8_t kGet = 2;
constexpr uint8_t kSetWithAnswer = 3;
constexpr uint8_t kBadRequest = 0x11;
constexpr size_t kMonoV1Size = 3;
constexpr size_t kRgbV1Size = 40;

HidEnclosureLeds::Answer ok(HidEnclosureLeds::Bytes data = {})
{
    return {0, std::move(data)};
}

HidEnclosureLeds::Answer refused()
{
    return {kBadRequest, {}};
}

} // namespace

HidEnclosureLeds::HidEnclosureLeds(const HidEnclosureConfig& config)
    : major_(config.ledVersion.empty() ? 0 : config.ledVersion[0]), systemLeds_(config.systemLeds),
      userLeds_(config.userLeds)
{
    if (major_ == 1 && config.ledVersion.size() >= 4) {
        const uint8_t minor = config.ledVersion.size() > 1 ? config.ledVersion[1] : 0;
        const uint8_t patch = config.ledVersion.size() > 2 ? config.ledVersion[2] : 0;
        // Versions below 1.0 number their groups from 1, later ones from 0: minor 0, patch 9 gives
        // 9 and starts at 1, while minor 1, patch 0 gives 10 and starts at 0.
        const uint8_t first = 10 * minor + patch < 10 ? 1 : 0;
        // The flags start at byte 4, and their number decides how many records exist; the count in
        // byte 3 isn't read. {1, 0, 5, 2, 3, 1} makes group 1 with 40 zero bytes (kind 3) and
        // group 2 with 3 (kind 1).
        for (size_t i = 4; i < config.ledVersion.size(); ++i) {
            const auto group = static_cast<uint8_t>(first + i - 4);
            const uint8_t flags = config.ledVersion[i];
            v1Flags_[group] = flags;
            const uint8_t kind = flags & 0x0F;
            v1Records_[group] = Bytes(kind == 3 || kind == 4 ? kRgbV1Size : kMonoV1Size, 0);
        }
    }
}

std::optional<HidEnclosureLeds::Answer> HidEnclosureLeds::handle(uint8_t operation, const Bytes& args)
{
    if (major_ == 1)
        return handleV1(operation, args);
    return handleV2(operation, args);
}

HidEnclosureLeds::Bytes HidEnclosureLeds::rgbRecord(uint8_t group) const
{
    const auto it = rgb_.find(group);
    // Empty means nothing was set, whereas the host's read of the same group gets the rainbow
    // default.
    return it == rgb_.end() ? Bytes{} : it->second;
}

std::optional<HidEnclosureLeds::Answer> HidEnclosureLeds::handleV2(uint8_t operation, const Bytes& args)
{
    const bool answers = operation == kGet || operation == kSetWithAnswer;
    if (args.empty())
        return answers ? std::optional<Answer>(refused()) : std::nullopt;
    const uint8_t sub = args[0];
    const uint8_t target = args.size() > 1 ? args[1] : 0;
    if (operation == kGet) {
        switch (sub) {
        case 0: {
            // The count comes first, then the entries back to back: the default system LEDs answer
            // 02 10 01 10 02.
            Bytes data{static_cast<uint8_t>(systemLeds_.size())};
            for (const auto& led : systemLeds_)
                data.insert(data.end(), led.begin(), led.end());
            return ok(data);
        }
        case 1: {
            Bytes data{static_cast<uint8_t>(userLeds_.size())};
            for (const auto& led : userLeds_)
                data.insert(data.end(), led.begin(), led.end());
            return ok(data);
        }
        case 4: {
            Bytes data{static_cast<uint8_t>(groups_.size())};
            // Group 1 holding LEDs 10 and 11 answers 01 01 02 0A 0B: number of groups, id, number
            // of LEDs, LEDs.
            for (const auto& [id, leds] : groups_) {
                data.push_back(id);
                data.push_back(static_cast<uint8_t>(leds.size()));
                data.insert(data.end(), leds.begin(), leds.end());
            }
            return ok(data);
        }
        case 5: {
            // These entries don't depend on a group, so an unknown target reads as two zeros
            // instead of being refused.
            const auto it = mono_.find(target);
            return ok(it == mono_.end() ? Bytes{0, 0} : Bytes{it->second[0], it->second[1]});
        }
        case 6: {
            if (!groups_.count(target))
                return refused();
            const auto it = rgb_.find(target);
            return ok(it == rgb_.end() ? Bytes{5, 2, 0} : it->second); // a rainbow until set
        }
        case 7: {
            if (!groups_.count(target))
                return refused();
            const auto it = brightness_.find(target);
            return ok(it == brightness_.end() ? Bytes{1, 100} : Bytes{it->second[0], it->second[1]});
        }
        default:
            return refused();
        }
    }
    if (operation == kSetWithAnswer) {
        // The arguments are [2][n][n LEDs] and the length must match exactly: 02 02 0A 0B has 4
        // bytes, 2 + 2.
        if (sub != 2 || args.size() < 2 || args.size() != 2u + args[1] || groups_.size() >= kMaxGroups)
            return refused();
        uint8_t id = 1;
        // Takes the lowest free id, so with groups 1 and 3 the new one becomes 2.
        while (groups_.count(id))
            ++id;
        groups_[id] = Bytes(args.begin() + 2, args.end());
        return ok({id});
    }
    if (operation != kSet)
        return answers ? std::optional<Answer>(refused()) : std::nullopt;
    switch (sub) {
    case 3:
        groups_.erase(target);
        // Ids are reused, so without these two lines a new group would inherit the colour and
        // brightness of the erased one.
        rgb_.erase(target);
        brightness_.erase(target);
        break;
    case 5:
        if (args.size() >= 4)
            mono_[target] = {args[2], args[3]};
        break;
    case 6:
        if (groups_.count(target) && args.size() >= 4)
            rgb_[target] = Bytes(args.begin() + 2, args.end());
        break;
    case 7:
        if (groups_.count(target) && args.size() >= 4)
            brightness_[target] = {args[2], args[3]};
        break;
    case 8:
        // Any target other than 1, or none at all, ends the suspension.
        suspended_ = target == 1;
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<HidEnclosureLeds::Answer> HidEnclosureLeds::handleV1(uint8_t operation, const Bytes& args)
{
    if (args.empty())
        return operation == kSet ? std::nullopt : std::optional<Answer>(refused());
    const auto record = v1Records_.find(args[0]);
    if (operation == kGet)
        return record == v1Records_.end() ? refused() : ok(record->second);
    if (operation == kSet && record != v1Records_.end()) {
        // The record keeps its size: extra bytes are ignored and a short write changes just the
        // start. Writing 09 over 01 02 03 leaves 09 02 03.
        const size_t count = std::min(record->second.size(), args.size() - 1);
        std::copy(args.begin() + 1, args.begin() + 1 + static_cast<std::ptrdiff_t>(count), record->second.begin());
    }
    return operation == kSet ? std::nullopt : std::optional<Answer>(refused());
}

} // namespace platform::sim
