// The public handle's LEDs and upstream ports. The LED records are copied out under the lock: the
// group list is replaced whenever it is read again.
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapter.h"

namespace Kelvor {

AbstractHIDLegendAdapter::LEDCommandVersion AbstractHIDLegendAdapter::getLEDCommandVersion() const
{
    return shared([&] { return d->ledCommandVersion; });
}

std::vector<SystemLEDDesc> AbstractHIDLegendAdapter::getSysLEDInfo() const
{
    return shared([&] { return d->sysLEDs; });
}

std::vector<LEDGroupInfo> AbstractHIDLegendAdapter::getGroupInfo() const
{
    return shared([&] { return d->ledGroups; });
}

// Descriptions are looked up only when the stored list is of the V2 kind. With another kind, or
// for an index not in the map, the result is a default UserLEDDesc rather than an error.
UserLEDDesc AbstractHIDLegendAdapter::getUserLEDDesc(uint8_t index) const
{
    return shared([&] {
        if (std::get<0>(d->userLEDs) != LEDApiVersion::V2)
            return UserLEDDesc{};
        const auto& leds = std::get<1>(d->userLEDs);
        const auto led = leds.find(index);
        return led == leds.end() ? UserLEDDesc{} : led->second;
    });
}

LEDGroupRGBConfiguration AbstractHIDLegendAdapter::getLEDGroupRGBConfiguration(uint8_t index)
{
    // Goes through a claim call under the exclusive lock, so it waits for all readers;
    // getLEDGroupBrightness below gets by with the shared lock.
    return exclusive([&] { return d->claimLEDGroupRGBConfiguration(index); });
}

LEDGroupMonoConfiguration AbstractHIDLegendAdapter::getLEDGroupMonoConfiguration(uint8_t index)
{
    return exclusive([&] { return d->claimLEDGroupMonoConfiguration(index); });
}

GroupBrightnessData AbstractHIDLegendAdapter::getLEDGroupBrightness(uint8_t index) const
{
    return shared([&] { return d->getGroupBrightness(index); });
}

uint8_t AbstractHIDLegendAdapter::createGroup(const std::vector<uint8_t>& leds)
{
    return exclusive([&] { return d->createGroup(leds); });
}

bool AbstractHIDLegendAdapter::removeGroup(uint8_t group)
{
    return exclusive([&] { return d->removeGroup(group); });
}

void AbstractHIDLegendAdapter::refreshGroupInfo()
{
    // The list is replaced as a whole while readers are kept out. An RGB index is a position in
    // this list, so after a refresh the same index may stand for another group.
    exclusive([&] { d->ledGroups = d->claimGroupsInfo(); });
}

// The index runs through the system LEDs first and the groups after them, so it is reduced by the
// number of system LEDs. With two system LEDs, index 3 means position 1, the second group.
bool AbstractHIDLegendAdapter::assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t index)
{
    return exclusive([&] {
        const auto& groups = d->ledGroups;
        if (groups.empty()) {
            Logging::error() << "assignConfiguration [RGB]: Group info is empty";
            return false;
        }
        // An index that belongs to a system LED wraps round: index 1 with two system LEDs becomes
        // 255, and the range test below turns it away for any list of up to 255 groups.
        const auto position = static_cast<uint8_t>(index - d->sysLEDs.size());
        if (position >= groups.size()) {
            Logging::error() << "assignConfiguration [RGB]: out of range idx: " << unsigned(index);
            return false;
        }
        // The device is addressed by the group's id, not by its position; the two need not agree.
        return d->assignConfiguration(rgb, groups[position].id, true);
    });
}

// Covers the lower part of the numbering that the RGB overload uses: the index points straight
// into the system LEDs, with no offset. An index that means a group is refused here as out of
// range.
bool AbstractHIDLegendAdapter::assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t index)
{
    return exclusive([&] {
        const auto& leds = d->sysLEDs;
        if (leds.empty()) {
            Logging::error() << "assignConfiguration [Mono]: Group info is empty";
            return false;
        }
        if (index >= leds.size()) {
            Logging::error() << "assignConfiguration [Mono]: out of range idx: " << unsigned(index);
            return false;
        }
        return d->assignConfiguration(mono, leds[index].id);
    });
}

bool AbstractHIDLegendAdapter::testModification(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t index) const
{
    // The index is handed on as it came. Unlike assignConfiguration, nothing is converted to a
    // position or an id here, and neither is it in the mono test below.
    return shared([&] { return d->testModification(rgb, index); });
}

bool AbstractHIDLegendAdapter::testModification(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t index) const
{
    return shared([&] { return d->testModification(mono, index); });
}

bool AbstractHIDLegendAdapter::userLEDSuspend()
{
    return exclusive([&] { return d->userLEDSuspend(); });
}

bool AbstractHIDLegendAdapter::userLEDRestart()
{
    return exclusive([&] { return d->userLEDRestart(); });
}

void AbstractHIDLegendAdapter::setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t e, uint32_t f)
{
    exclusive([&] { d->setLedDirect(a, b, c, e, f); });
}

void AbstractHIDLegendAdapter::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                             const SyncDevicesArgs& devices)
{
    exclusive([&] { d->syncLedDirect(configuration, devices); });
}

bool AbstractHIDLegendAdapter::getSupportSprucifyLEDIntegration() const
{
    return shared([&] { return d->getSupportSprucifyLEDIntegration(); });
}

bool AbstractHIDLegendAdapter::getSprucifyLEDIntegrationIncluded() const
{
    return shared([&] { return d->getSprucifyLEDIntegrationIncluded(); });
}

bool AbstractHIDLegendAdapter::setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity)
{
    return exclusive([&] { return d->setSprucifyLEDIntegrationIncluded(included, intensity); });
}

// Gives back the first entry whose state is 1, as a map of one, and writes its key to port.
// Without such an entry the map is empty and port keeps its old value, so callers must test the
// map before using port.
AbstractHIDLegendAdapter::PortConnectionInfo AbstractHIDLegendAdapter::getPortConnectionInfo(uint8_t& port) const
{
    // Copied under the lock and searched after it is given back.
    const PortConnectionInfo ports = shared([&] { return d->portConnectionInfo; });
    for (const auto& entry : ports) {
        if (entry.second.first == 1) {
            port = entry.first;
            return {entry};
        }
    }
    return {};
}

} // namespace Kelvor
