// Changes to the LEDs: groups, brightness, light sequences, suspension, and whether a change
// may be made.
#include "HIDLegendLEDCommands.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

#include <algorithm>

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;
using Colour = LEDGroupRGBConfigurationTypeLegend::Colour;

// What createGroup returns on failure; a caller has to compare with it before using the number.
constexpr uint8_t kNoGroup = 255;

// Red, green, blue, white, intensity: the order in which colourAt reads them back from an answer.
void append(Bytes& bytes, const Colour& colour)
{
    bytes.insert(bytes.end(), {colour.red, colour.green, colour.blue, colour.white, colour.intensity});
}

} // namespace

// Needs LED API 2 or later and returns the number that the enclosure assigns. The request is the
// command, the count and the LEDs, so LEDs 4 and 7 give {LEDCommand_CreateGroup, 2, 4, 7}. An
// answer of any length but one byte counts as a failure.
uint8_t AbstractHIDLegendAdapterPrivate::createGroup(const Bytes& leds)
{
    if (!ledCommandVersion.valid || ledCommandVersion.major < 2)
        return kNoGroup;
    Bytes arguments(2 + leds.size());
    arguments[0] = LEDCommand_CreateGroup;
    // The count travels in one byte, so a list may have at most 255 LEDs.
    arguments[1] = static_cast<uint8_t>(leds.size());
    std::copy(leds.begin(), leds.end(), arguments.begin() + 2);
    const Bytes answer = setCommandWithAswer(Function::LEDManagement, arguments);
    if (answer.size() != 1) {
        Logging::error() << "Error answer for command createGroup. Need 1 , received " << answer.size();
        return kNoGroup;
    }
    return answer[0];
}

bool AbstractHIDLegendAdapterPrivate::removeGroup(uint8_t group)
{
    if (!ledCommandVersion.valid || ledCommandVersion.major < 2)
        return false;
    return setCommand(Function::LEDManagement, {LEDCommand_RemoveGroup, group});
}

bool AbstractHIDLegendAdapterPrivate::setGroupBrightness(uint8_t group, GroupBrightnessData data)
{
    return setCommand(Function::LEDManagement, {LEDCommand_Brightness, group, data.d0, data.d1});
}

// A missing or wrongly sized answer gives a default value, so the result alone does not tell a
// failure from a reading; only the log does.
GroupBrightnessData AbstractHIDLegendAdapterPrivate::getGroupBrightness(uint8_t group) const
{
    const Bytes answer = getCommand(Function::LEDManagement, {LEDCommand_Brightness, group});
    if (answer.empty()) {
        Logging::error() << "Empty answer for command getGroupBrightness.";
        return {};
    }
    if (answer.size() != 2) {
        Logging::error() << "Error answer for command getGroupBrightness. Need " << 2 << " , received "
                         << answer.size();
        return {};
    }
    return {answer[0], answer[1]};
}

// Each case adds its own fields to a common header of four bytes. Brightness is a second command,
// sent only after the first succeeded, so false can also mean that the sequence was set and the
// brightness was not.
bool AbstractHIDLegendAdapterPrivate::assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t group,
                                                          bool withBrightness)
{
    const auto brightness = [&] { return setGroupBrightness(group, {1, rgb.globalBrightness}); };
    Bytes arguments{LEDCommand_RGBConfiguration, group, rgb.sequenceType, rgb.flags};
    const Colour& first = rgb.colors[0];
    switch (rgb.sequenceType) {
    case LEDSequence_None:
    case LEDSequence_Reserved:
        return false;
    // No sequence is sent for this type. Without withBrightness there is nothing to do, which
    // counts as success.
    case LEDSequence_BrightnessOnly:
        return withBrightness ? brightness() : true;
    case LEDSequence_Steady:
        append(arguments, first);
        break;
    case LEDSequence_Blink:
        arguments.insert(arguments.end(), {rgb.highDelayValue, rgb.lowDelayValue});
        append(arguments, first);
        break;
    case LEDSequence_Pulse:
        // After command and group come 13 bytes in the layout that rgbRecordOf expects for a
        // pulse: type, flags, four timings, four colour values and three intensities. The first
        // intensity is sent twice, since the reader skips the first of the three; the last is that
        // of the second colour.
        arguments.insert(arguments.end(), {rgb.highDelayValue, rgb.lowDelayValue, rgb.rampUpValue, rgb.rampDownValue,
                                           first.red, first.green, first.blue, first.white, first.intensity,
                                           first.intensity, rgb.colors[1].intensity});
        break;
    case LEDSequence_Morphing:
        // The record holds eight colours: a count beyond them names colours it does not have.
        if (rgb.colorQuantity > kMaxLEDColours)
            return false;
        // Only two of the four timings are used. Three colours make 4 + 3 + 3 * 5 = 22 bytes.
        arguments.insert(arguments.end(), {rgb.highDelayValue, rgb.rampUpValue, rgb.colorQuantity});
        for (size_t k = 0; k < rgb.colorQuantity; ++k)
            append(arguments, rgb.colors[k]);
        break;
    // The sum is cut to one byte: 100 + 100 + 50 + 10 = 260 is sent as 4.
    case LEDSequence_Rainbow:
        // The speed is the sum of the four timing values.
        arguments.push_back(
            static_cast<uint8_t>(rgb.highDelayValue + rgb.lowDelayValue + rgb.rampUpValue + rgb.rampDownValue));
        break;
    // A type not listed goes out as the bare header, and the result of setCommand decides.
    default:
        break;
    }
    const bool sent = setCommand(Function::LEDManagement, arguments);
    if (!sent || !withBrightness)
        return sent;
    return brightness();
}

bool AbstractHIDLegendAdapterPrivate::assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t led)
{
    if (!ledCommandVersion.valid)
        return false;
    // API 1 has no command byte in front: the LED number comes first. Later generations select the
    // operation with that byte.
    if (ledCommandVersion.major == 1)
        return setCommand(Function::LEDManagement, {led, mono.intensity, mono.blink});
    return setCommand(Function::LEDManagement, {LEDCommand_MonoConfiguration, led, mono.intensity, mono.blink});
}

bool AbstractHIDLegendAdapterPrivate::userLEDSuspend() const
{
    return setCommand(Function::LEDManagement, {LEDCommand_Suspension, 1});
}

bool AbstractHIDLegendAdapterPrivate::userLEDRestart() const
{
    return setCommand(Function::LEDManagement, {LEDCommand_Suspension, 0});
}

// Only checks, and sends nothing. The index counts the system LEDs first and the groups after
// them: with two system LEDs and three groups, 2 to 4 are accepted.
bool AbstractHIDLegendAdapterPrivate::testModification(const LEDGroupRGBConfigurationTypeLegend& rgb,
                                                       uint8_t index) const
{
    if (getSupportSprucifyLEDIntegration() && getSprucifyLEDIntegrationIncluded())
        return false;
    if (!functionCapability.ledRequests() || ledGroups.empty())
        return false;
    const size_t systemLEDs = sysLEDs.size();
    if (index < systemLEDs || index >= systemLEDs + ledGroups.size())
        return false;
    // Refuses the types that assignConfiguration refuses too, and tests the colour count for every
    // type, not just for morphing.
    return rgb.sequenceType != LEDSequence_None && rgb.sequenceType != LEDSequence_Reserved &&
           rgb.colorQuantity <= kMaxLEDColours;
}

// Covers the indexes below those of the groups, so no index passes both overloads.
bool AbstractHIDLegendAdapterPrivate::testModification(const LEDGroupMonoConfigurationTypeLegend&, uint8_t index) const
{
    return functionCapability.ledRequests() && index < sysLEDs.size();
}

void AbstractHIDLegendAdapterPrivate::setLedDirect(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}

void AbstractHIDLegendAdapterPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) {}

// As long as this returns false, the first test in testModification blocks no change, whatever the
// second getter says.
bool AbstractHIDLegendAdapterPrivate::getSupportSprucifyLEDIntegration() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::getSprucifyLEDIntegrationIncluded() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::setSprucifyLEDIntegrationIncluded(bool, uint8_t)
{
    return false;
}

} // namespace Kelvor
