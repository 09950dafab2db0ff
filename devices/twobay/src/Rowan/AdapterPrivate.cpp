#include "devices/twobay/Rowan/AdapterPrivate.h"

#include "../RGBLegend.h"

#include <algorithm>

namespace Kelvor {
namespace Rowan {

namespace {

using Legend = LEDGroupRGBConfigurationTypeLegend;

constexpr uint8_t kSteady = 1;
constexpr uint8_t kBrightnessOnly = 6;
// The device codes of a synchronisation request that concern this model.
constexpr int32_t kThisModel = 3;
constexpr int32_t kAllDevices = 12;
constexpr uint8_t kGroupCount = 6;

/** One steady colour without flags, every timing 10. */
Legend steady(uint8_t brightness, const Legend::Colour& colour)
{
    Legend legend;
    legend.sequenceType = kSteady;
    legend.flags = 0;
    legend.globalBrightness = brightness;
    legend.colorQuantity = 1;
    legend.highDelayValue = legend.lowDelayValue = legend.rampUpValue = legend.rampDownValue = 10;
    legend.colors[0] = colour;
    return legend;
}

} // namespace

AdapterPrivate::AdapterPrivate(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
    : AbstractASMLegendAdapterPrivate(drive)
{
}

std::string AdapterPrivate::alias() const
{
    return "Rowan";
}

bool AdapterPrivate::getSupportSprucifyLEDIntegration() const
{
    return true;
}

bool AdapterPrivate::getSprucifyLEDIntegrationIncluded() const
{
    return m_sprucifyIncluded.load();
}

bool AdapterPrivate::setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity)
{
    m_sprucifyIncluded.store(included);
    // Switching either way leaves the groups dark at the given brightness: 5 and 0 black, the
    // others' brightness alone.
    Legend legend = steady(intensity, {0, 0, 0, 0, 0});
    assignConfiguration(legend, 5, true);
    assignConfiguration(legend, 0, true);
    legend.sequenceType = kBrightnessOnly;
    for (uint8_t group : {4, 3, 2, 1})
        assignConfiguration(legend, group, true);
    return true;
}

void AdapterPrivate::setLedDirect(uint32_t, uint32_t b, uint32_t c, uint32_t d, uint32_t e)
{
    if (!m_sprucifyIncluded.load())
        return;
    const std::pair<uint32_t, uint8_t> colours[] = {{b, 4}, {c, 3}, {d, 2}, {e, 1}};
    for (const auto& [value, group] : colours) {
        const Legend::Colour colour{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                    static_cast<uint8_t>(value >> 16), 255, 255};
        assignConfiguration(steady(0, colour), group, false);
    }
}

void AdapterPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs& args, const SyncDevicesArgs& devices)
{
    if (m_sprucifyIncluded.load())
        return;
    const auto& codes = devices.devices;
    if (std::find(codes.begin(), codes.end(), kThisModel) == codes.end() &&
        std::find(codes.begin(), codes.end(), kAllDevices) == codes.end())
        return;
    // More than 8 colours cannot be held: such a morphing sequence is refused by the MCU request.
    const Legend legend = legendOf(args);
    for (uint8_t group = 0; group < kGroupCount; ++group)
        assignConfiguration(legend, group, true);
}

} // namespace Rowan
} // namespace Kelvor
