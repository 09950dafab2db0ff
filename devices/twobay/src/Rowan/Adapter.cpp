/*
 * Makes sure on construction that the adapter has six groups of two LEDs each. A device that
 * already reports six groups is left as it is. Otherwise the look of its first group is saved, the
 * groups are removed and created anew, and the saved or default look is assigned to them.
 */
#include "devices/twobay/Rowan/Adapter.h"

#include "devices/twobay/Rowan/AdapterPrivate.h"

namespace Kelvor {
namespace Rowan {

namespace {

constexpr size_t kGroupCount = 6;
constexpr uint8_t kPulse = 3;

// The configuration new groups take: an amber pulse at full brightness.
LEDGroupRGBConfigurationTypeLegend defaultLegend()
{
    LEDGroupRGBConfigurationTypeLegend legend;
    legend.sequenceType = kPulse;
    legend.flags = 3;
    legend.globalBrightness = 255;
    legend.colorQuantity = 2;
    legend.highDelayValue = legend.lowDelayValue = legend.rampUpValue = legend.rampDownValue = 15;
    legend.colors[0] = {255, 80, 0, 255, 255};
    legend.colors[1] = {255, 80, 0, 255, 0};
    return legend;
}

} // namespace

Adapter::Adapter(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
    : AbstractASMLegendAdapter(std::make_unique<AdapterPrivate>(drive))
{
    layOutGroups();
}

void Adapter::layOutGroups()
{
    // What the MCU answers here is not checked: the adapter is made whatever it says.
    LEDGroupRGBConfigurationTypeLegend legend = defaultLegend();
    // This list is a copy of the ids from before the change, so the removal loop below still has
    // them all.
    const std::vector<LEDGroupInfo> present = getGroupInfo();
    if (present.size() == kGroupCount)
        return;
    if (!present.empty()) {
        const uint8_t first = present.front().id;
        // The first group's look has to be read before the groups are removed.
        const LEDGroupRGBConfigurationTypeLegend kept = getLEDGroupRGBConfiguration(first);
        // A sequence type of 0 counts as no configuration, and the amber default stays.
        if (kept.sequenceType != 0) {
            legend = kept;
            // The upper byte becomes the global brightness: 0x8000 gives 128.
            legend.globalBrightness = static_cast<uint8_t>(getLEDGroupBrightness(first) >> 8);
        }
        for (const LEDGroupInfo& group : present)
            removeGroup(group.id);
    }
    // Steps over the LEDs in pairs: {0, 1}, {2, 3} and so on up to {10, 11}.
    for (uint8_t led = 0; led < 2 * kGroupCount; led += 2)
        createGroup({led, static_cast<uint8_t>(led + 1)});
    refreshGroupInfo();
    const size_t systemCount = getSysLEDInfo().size();
    const size_t groupCount = getGroupInfo().size();
    // Group ids follow the system LEDs: with 2 of those, six groups take ids 2 to 7.
    for (size_t k = 0; k < groupCount; ++k)
        assignConfiguration(legend, static_cast<uint8_t>(systemCount + k));
}

} // namespace Rowan
} // namespace Kelvor
