// The MCU's requests: device information (function 1) and LED management (function 9), with the
// layout and the checks of every answer.

#include "devices/core/Logging.h"
#include "devices/twobay/AbstractASMLegendAdapterPrivate.h"

#include <algorithm>

namespace Kelvor {

namespace {

using Bytes = AbstractASMLegendAdapterPrivate::Bytes;
using Function = AbstractASMLegendAdapterPrivate::Function;
using Legend = LEDGroupRGBConfigurationTypeLegend;
using Colour = Legend::Colour;

// First argument byte of the function-1 requests.
constexpr uint8_t kDeviceInfo = 0x01;
constexpr uint8_t kFirmwareVersion = 0x02;
constexpr uint8_t kFunctionCapability = 0x03;
constexpr uint8_t kLEDCommandVersion = 0x05;

// First argument byte of the function-9 requests.
constexpr uint8_t kSystemLEDs = 0x00;
constexpr uint8_t kUserLEDs = 0x01;
constexpr uint8_t kCreateGroup = 0x02;
constexpr uint8_t kRemoveGroup = 0x03;
constexpr uint8_t kGroups = 0x04;
// This code and the next two serve both directions: getCommand with just the LED or group id
// reads, setCommand with the id and a body writes.
constexpr uint8_t kMonoConfiguration = 0x05;
constexpr uint8_t kRGBConfiguration = 0x06;
constexpr uint8_t kBrightness = 0x07;
constexpr uint8_t kSuspension = 0x08;

// The group id createGroup answers when no group was made.
constexpr uint8_t kNoGroup = 255;

// The type decides which fields follow in an RGB body and how long it is. It arrives as a raw
// byte, so values outside this list have to be expected when reading.
enum SequenceType : uint8_t {
    NoSequence = 0,
    Steady = 1,
    Blink = 2,
    Pulse = 3,
    Morphing = 4,
    Rainbow = 5,
    BrightnessOnly = 6,
    Refused = 7,
};

// Taken from the legend's array, so the bounds below follow its size. testModification has a limit
// of its own, 8, which has to agree with it.
constexpr size_t kMaxColours = std::tuple_size<decltype(Legend::colors)>::value;
constexpr size_t kUserLEDSize = std::tuple_size<UserLEDDesc>::value;

// Writes the five bytes in the order colourAt reads them; the two have to change together.
void append(Bytes& bytes, const Colour& colour)
{
    bytes.insert(bytes.end(), {colour.red, colour.green, colour.blue, colour.white, colour.intensity});
}

// Reads five bytes from the offset without a bounds check, so callers verify the answer's length
// first.
Colour colourAt(const Bytes& bytes, size_t offset)
{
    return {bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3], bytes[offset + 4]};
}

/** The body of an RGB answer read back into a legend; false when its length does not fit. */
bool decodeRGB(const Bytes& answer, Legend& legend)
{
    const size_t size = answer.size();
    // Offsets and sizes count from the start of the answer, so they include the type and flags
    // that the caller has already taken from bytes 0 and 1. The global brightness is not part of
    // this answer and stays as it was.
    switch (legend.sequenceType) {
    case NoSequence:
        return true;
    case Steady:
        // 2 header bytes and one colour of 5.
        if (size != 7) {
            Logging::error() << "Invalid data size for type Steady for command claimLEDGroupRGBConfiguration. "
                                "ReceivedData "
                             << size;
            return false;
        }
        legend.colors[0] = colourAt(answer, 2);
        legend.colorQuantity = 1;
        return true;
    case Blink:
        // 2 header bytes, 2 delays and one colour of 5.
        if (size != 9) {
            Logging::error() << "Invalid data size for type Blink for command claimLEDGroupRGBConfiguration. "
                                "ReceivedData "
                             << size;
            return false;
        }
        legend.highDelayValue = answer[2];
        legend.lowDelayValue = answer[3];
        legend.colors[0] = colourAt(answer, 4);
        legend.colorQuantity = 1;
        return true;
    case Pulse:
        // 2 header bytes, 4 timings, 4 colour bytes and 3 intensities: 2 + 4 + 4 + 3 = 13.
        if (size != 13) {
            Logging::error() << "Invalid data size for type Pulse for command claimLEDGroupRGBConfiguration. "
                                "ReceivedData "
                             << size;
            return false;
        }
        legend.highDelayValue = answer[2];
        legend.lowDelayValue = answer[3];
        legend.rampUpValue = answer[4];
        legend.rampDownValue = answer[5];
        // One colour at two intensities; the first intensity byte repeats the second.
        legend.colors[0] = {answer[6], answer[7], answer[8], answer[9], answer[11]};
        legend.colors[1] = {answer[6], answer[7], answer[8], answer[9], answer[12]};
        legend.colorQuantity = 2;
        return true;
    case Morphing: {
        // The length is tested before byte 4 is read. Five bytes precede the colours, so 3 colours
        // need 5 + 15 = 20 bytes. Anything under 10 cannot hold one colour and is refused; for a
        // quantity of 0 or 1 a longer answer is accepted, and the colour that is read still lies
        // inside it.
        const uint8_t quantity = size > 4 ? answer[4] : 0;
        // The legend holds eight colours: more do not fit it, whatever the length.
        if (size <= 9 || (quantity >= 2 && size != 5 + 5u * quantity) || quantity > kMaxColours) {
            Logging::error() << "Invalid data size for type MorphingData for command claimLEDGroupRGBConfiguration. "
                                "ReceivedData "
                             << size;
            return false;
        }
        legend.highDelayValue = answer[2];
        // Byte 3 is the ramp-up here, not the low delay as in Blink and Pulse. The low delay and
        // ramp-down are not transmitted for this type.
        legend.rampUpValue = answer[3];
        legend.colorQuantity = quantity;
        for (size_t k = 0; k < quantity; ++k)
            legend.colors[k] = colourAt(answer, 5 + 5 * k);
        return true;
    }
    case Rainbow:
        if (size != 3) {
            Logging::error() << "Invalid data size for type RainbowData for command claimLEDGroupRGBConfiguration. "
                                "ReceivedData "
                             << size;
            return false;
        }
        // The single speed byte is kept in the high delay. Writing sums all four timings, so the
        // same speed goes out again as long as the other three are 0.
        legend.highDelayValue = answer[2];
        return true;
    // BrightnessOnly and Refused end up here as well, since no body is defined for reading them.
    default:
        Logging::error() << "Invalid sequenceType for command claimLEDGroupRGBConfiguration. Sequence received "
                         << unsigned(legend.sequenceType);
        return false;
    }
}

/** An answer of exactly N bytes; zeros, with the log line, for any other length. */
template <size_t N> std::array<uint8_t, N> fixedAnswer(const Bytes& answer, const char* command)
{
    // The zeros reach the callers as ordinary values: a failed version request reads as 0.0.0, and
    // failed capability bytes make supportsLEDRequests answer false.
    std::array<uint8_t, N> result{};
    if (answer.size() != N) {
        Logging::error() << "Error answer for command " << command << ". Need " << N << " , received " << answer.size();
        return result;
    }
    std::copy(answer.begin(), answer.end(), result.begin());
    return result;
}

} // namespace

AbstractASMLegendAdapterPrivate::DeviceInfo AbstractASMLegendAdapterPrivate::claimDeviceInfo() const
{
    return fixedAnswer<10>(getCommand(Function::DeviceInformation, {kDeviceInfo}), "claimDeviceInfo");
}

std::string AbstractASMLegendAdapterPrivate::claimFWVersion() const
{
    const Bytes answer = getCommand(Function::DeviceInformation, {kFirmwareVersion});
    if (answer.empty()) {
        Logging::error() << "Error answer for command claimFWVersion. Need non zero, received " << answer.size();
        return {};
    }
    // Any length other than zero is accepted, and the bytes are taken over unchanged, without
    // trimming a terminator or padding.
    return std::string(answer.begin(), answer.end());
}

AbstractASMLegendAdapterPrivate::FunctionCapability AbstractASMLegendAdapterPrivate::claimFunctionCapability() const
{
    return fixedAnswer<15>(getCommand(Function::DeviceInformation, {kFunctionCapability}), "claimFunctionCapability");
}

AbstractASMLegendAdapterPrivate::Version AbstractASMLegendAdapterPrivate::claimLEDCommandVersion() const
{
    const auto bytes =
        fixedAnswer<3>(getCommand(Function::DeviceInformation, {kLEDCommandVersion}), "claimLEDCommandVersion");
    return {bytes[0], bytes[1], bytes[2]};
}

std::vector<SystemLEDDesc> AbstractASMLegendAdapterPrivate::claimSysLEDInfo() const
{
    const Bytes answer = getCommand(Function::LEDManagement, {kSystemLEDs});
    if (answer.empty()) {
        Logging::error() << "Empty answer for command claimSysLEDInfo.";
        return {};
    }
    const size_t count = answer[0];
    // A count byte is followed by two bytes for each LED, so 3 LEDs need exactly 7 bytes. Any
    // other length gives an empty list instead of a partial one.
    if (answer.size() != 2 * count + 1) {
        Logging::error() << "Error answer for command claimSysLEDInfo. Need " << 2 * count << " , received "
                         << answer.size();
        return {};
    }
    std::vector<SystemLEDDesc> leds;
    for (size_t i = 0; i < count; ++i)
        leds.push_back({answer[1 + 2 * i], answer[2 + 2 * i]});
    return leds;
}

std::map<uint8_t, UserLEDDesc> AbstractASMLegendAdapterPrivate::claimUserLEDInfo() const
{
    const Bytes answer = getCommand(Function::LEDManagement, {kUserLEDs});
    if (answer.empty()) {
        Logging::error() << "Empty answer for command claimUserLEDInfo.";
        return {};
    }
    const size_t count = answer[0];
    if (answer.size() != kUserLEDSize * count + 1) {
        Logging::error() << "Error answer for command claimUserLEDInfo. Need " << kUserLEDSize * count << " , received "
                         << answer.size();
        return {};
    }
    std::map<uint8_t, UserLEDDesc> leds;
    for (size_t i = 0; i < count; ++i) {
        UserLEDDesc record{};
        std::copy_n(answer.begin() + static_cast<std::ptrdiff_t>(1 + kUserLEDSize * i), kUserLEDSize, record.begin());
        // The second byte of the record is the key; a later record with the same key replaces the
        // earlier one.
        leds[record[1]] = record;
    }
    return leds;
}

std::vector<LEDGroupInfo> AbstractASMLegendAdapterPrivate::claimGroupsInfo() const
{
    const Bytes answer = getCommand(Function::LEDManagement, {kGroups});
    // No answer and an answer of zero groups are treated alike, without a log line.
    if (answer.empty() || answer[0] == 0)
        return {};
    std::vector<LEDGroupInfo> groups;
    size_t offset = 1;
    for (size_t g = 0; g < answer[0]; ++g) {
        // Group id, count and at least one more byte; then the count's LED ids.
        size_t needed = offset + 3;
        // Works in two steps because the count may be read only once its byte is known to be
        // there. For 2, 5, 2, 1, 2, 6, 1, 3 the first group starts at offset 1 and needs 3 + 2 = 5
        // bytes, giving group 5 with LEDs 1 and 2; the second starts at 5 and needs 7 + 1 = 8,
        // giving group 6 with LED 3.
        if (answer.size() >= needed)
            needed = offset + 2 + answer[offset + 1];
        if (answer.size() < needed) {
            Logging::error() << "Error answer for command claimGroupsInfo. Need " << needed << " , received "
                             << answer.size();
            // One short record discards the groups already read too, so callers get the full list
            // or none.
            return {};
        }
        LEDGroupInfo group;
        group.id = answer[offset];
        group.leds.assign(answer.begin() + static_cast<std::ptrdiff_t>(offset + 2),
                          answer.begin() + static_cast<std::ptrdiff_t>(needed));
        groups.push_back(std::move(group));
        // Records have different lengths and lie back to back, so the next one starts where this
        // one ended.
        offset = needed;
    }
    return groups;
}

// Returns the id from the controller's one-byte answer, or 255 when the answer has another length.
// m_groups is not refreshed here or in removeGroup, so testModification goes on counting the
// groups read at construction.
uint8_t AbstractASMLegendAdapterPrivate::createGroup(const Bytes& ledIds) const
{
    // Command byte, number of LEDs, then the ids: LEDs 4 and 5 are sent as 2, 2, 4, 5.
    Bytes args(2 + ledIds.size());
    args[0] = kCreateGroup;
    args[1] = static_cast<uint8_t>(ledIds.size());
    std::copy(ledIds.begin(), ledIds.end(), args.begin() + 2);
    const Bytes answer = setCommandWithAswer(Function::LEDManagement, args);
    if (answer.size() != 1) {
        Logging::error() << "Error answer for command createGroup. Need 1 , received " << answer.size();
        return kNoGroup;
    }
    return answer[0];
}

bool AbstractASMLegendAdapterPrivate::removeGroup(uint8_t groupId) const
{
    return setCommand(Function::LEDManagement, {kRemoveGroup, groupId});
}

LEDGroupMonoConfigurationTypeLegend AbstractASMLegendAdapterPrivate::claimLEDGroupMonoConfiguration(uint8_t ledId) const
{
    const auto bytes = fixedAnswer<2>(getCommand(Function::LEDManagement, {kMonoConfiguration, ledId}),
                                      "claimLEDGroupMonoConfiguration");
    return {bytes[0], bytes[1]};
}

bool AbstractASMLegendAdapterPrivate::assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& legend,
                                                          uint8_t ledId) const
{
    return setCommand(Function::LEDManagement, {kMonoConfiguration, ledId, legend.intensity, legend.blink});
}

LEDGroupRGBConfigurationTypeLegend AbstractASMLegendAdapterPrivate::claimLEDGroupRGBConfiguration(uint8_t groupId) const
{
    const Bytes answer = getCommand(Function::LEDManagement, {kRGBConfiguration, groupId});
    // Both the type and the flags have to be present before decodeRGB can choose a layout.
    if (answer.size() < 2) {
        Logging::error() << "Error answer for command claimLEDGroupRGBConfiguration. Header: Need 2, received "
                         << answer.size();
        return {};
    }
    Legend legend;
    legend.sequenceType = answer[0];
    legend.flags = answer[1];
    // decodeRGB may fail after the type and flags are set, so a fresh legend is returned instead
    // of the half-filled one.
    if (!decodeRGB(answer, legend))
        return {};
    return legend;
}

bool AbstractASMLegendAdapterPrivate::assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& legend,
                                                          uint8_t groupId, bool withBrightness) const
{
    // After the command byte and group id, the request has the layout decodeRGB reads: type,
    // flags, then the fields of the type. A Steady request is therefore 4 + 5 = 9 bytes long.
    Bytes args{kRGBConfiguration, groupId, legend.sequenceType, legend.flags};
    const Colour& first = legend.colors[0];
    switch (legend.sequenceType) {
    case NoSequence:
    case Refused:
        return false;
    case BrightnessOnly:
        // No configuration request is sent for this type. Without withBrightness nothing is sent
        // at all and the call still succeeds.
        return !withBrightness || setGroupBrightness(groupId, {1, legend.globalBrightness});
    case Steady:
        append(args, first);
        break;
    case Blink:
        args.insert(args.end(), {legend.highDelayValue, legend.lowDelayValue});
        append(args, first);
        break;
    case Pulse:
        // The colour comes from the first entry alone; of the second only the intensity is sent.
        // The first intensity goes out twice, which gives the three intensity bytes that decodeRGB
        // expects.
        args.insert(args.end(), {legend.highDelayValue, legend.lowDelayValue, legend.rampUpValue, legend.rampDownValue,
                                 first.red, first.green, first.blue, first.white, first.intensity, first.intensity,
                                 legend.colors[1].intensity});
        break;
    case Morphing:
        // The legend holds eight colours: a longer sequence is not sent, as nothing past them is.
        if (legend.colorQuantity > kMaxColours)
            return false;
        // The quantity precedes the colours, so the length can be checked against it: 3 colours
        // make 4 + 3 + 15 = 22 bytes.
        args.insert(args.end(), {legend.highDelayValue, legend.rampUpValue, legend.colorQuantity});
        for (size_t k = 0; k < legend.colorQuantity; ++k)
            append(args, legend.colors[k]);
        break;
    // The sum is cut to one byte: timings of 100, 100, 50 and 10 add up to 260 and go out as 4.
    case Rainbow:
        // The rainbow's speed is the sum of the four timings.
        args.push_back(static_cast<uint8_t>(legend.lowDelayValue + legend.highDelayValue + legend.rampUpValue +
                                            legend.rampDownValue));
        break;
    default:
        break;
    }
    // Brightness is a second request, sent only after the configuration was accepted. A false
    // result can therefore also mean that the configuration is in place but its brightness was not
    // set.
    if (!setCommand(Function::LEDManagement, args))
        return false;
    return !withBrightness || setGroupBrightness(groupId, {1, legend.globalBrightness});
}

bool AbstractASMLegendAdapterPrivate::setGroupBrightness(uint8_t groupId, GroupBrightnessData data) const
{
    return setCommand(Function::LEDManagement, {kBrightness, groupId, data.d0, data.d1});
}

GroupBrightnessData AbstractASMLegendAdapterPrivate::getGroupBrightness(uint8_t groupId) const
{
    const Bytes answer = getCommand(Function::LEDManagement, {kBrightness, groupId});
    // An empty answer has its own log line, so the one in fixedAnswer is left for answers of a
    // wrong length.
    if (answer.empty()) {
        Logging::error() << "Empty answer for command getGroupBrightness.";
        return {};
    }
    const auto bytes = fixedAnswer<2>(answer, "getGroupBrightness");
    return {bytes[0], bytes[1]};
}

bool AbstractASMLegendAdapterPrivate::userLEDSuspend() const
{
    // Nothing here undoes the suspension, so a caller that suspends has to call userLEDRestart on
    // each way out, failures included.
    return setCommand(Function::LEDManagement, {kSuspension, 0x01});
}

bool AbstractASMLegendAdapterPrivate::userLEDRestart() const
{
    return setCommand(Function::LEDManagement, {kSuspension, 0x00});
}

bool AbstractASMLegendAdapterPrivate::setTestData() const
{
    Legend legend;
    legend.sequenceType = Morphing;
    legend.flags = 3;
    legend.globalBrightness = 128;
    legend.colorQuantity = 4;
    // Morphing sends just the high delay and the ramp-up; the other two have no effect on this
    // request.
    legend.highDelayValue = legend.lowDelayValue = legend.rampUpValue = legend.rampDownValue = 10;
    legend.colors[0] = {0, 0, 255, 255, 255};
    legend.colors[1] = {0, 255, 0, 255, 255};
    legend.colors[2] = {255, 0, 0, 255, 255};
    legend.colors[3] = {255, 255, 255, 255, 255};
    // Goes straight to group id 0 without asking testModification. Two requests result: the
    // configuration with 4 + 3 + 20 = 27 bytes, then the brightness of 128.
    return assignConfiguration(legend, 0, true);
}

} // namespace Kelvor
