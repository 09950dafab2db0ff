/*
 * Gives callers access to the LED functions and identity of a device by forwarding to a private
 * object, which does the real work. The methods that claim or change LED data take cacheLock
 * exclusively, while the modification tests and a few reads share it; the plain getters for
 * identity, LED lists and groups go through without it. For changes, a caller's index counts the
 * system LEDs first and the groups after them, and is turned into a device id here.
 */
#include "devices/twobay/AbstractASMLegendAdapter.h"

#include <mutex>
#include <optional>

namespace Kelvor {

namespace {

using Exclusive = std::unique_lock<std::shared_mutex>;
using Shared = std::shared_lock<std::shared_mutex>;

// The version of the MCU firmware interface this family was made for: 1.2.1.16.
constexpr uint32_t kMCUVersion = 16908560;

} // namespace

AbstractASMLegendAdapter::AbstractASMLegendAdapter(std::unique_ptr<AbstractASMLegendAdapterPrivate> d)
    : d_ptr(std::move(d))
{
}

AbstractASMLegendAdapter::~AbstractASMLegendAdapter() = default;
AbstractASMLegendAdapter::AbstractASMLegendAdapter(AbstractASMLegendAdapter&&) noexcept = default;
AbstractASMLegendAdapter& AbstractASMLegendAdapter::operator=(AbstractASMLegendAdapter&&) noexcept = default;

std::wstring AbstractASMLegendAdapter::getSerialNumber() const
{
    return d_ptr->getSerialNumber();
}

std::wstring AbstractASMLegendAdapter::getPath() const
{
    return d_ptr->getPath();
}

bool AbstractASMLegendAdapter::isValid() const
{
    return d_ptr->validateEntryPoint();
}

uint32_t AbstractASMLegendAdapter::getMCUVersion() const
{
    return kMCUVersion;
}

// Takes the lock exclusively though it only returns a value. std::shared_mutex is not recursive,
// so code reached from here, or from the other locking methods, must not take cacheLock again.
std::string AbstractASMLegendAdapter::getAlias() const
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->alias();
}

uint8_t AbstractASMLegendAdapter::getMCUCapabilityMaxHDDCount() const
{
    // Relies on the device information having at least three entries; the index is not checked
    // here.
    return d_ptr->deviceInfo()[2];
}

bool AbstractASMLegendAdapter::getMCUCapabilityLEDRequest() const
{
    return d_ptr->supportsLEDRequests();
}

uint32_t AbstractASMLegendAdapter::getLEDCommandVersion() const
{
    const auto version = d_ptr->ledCommandVersion();
    // The major number sits in the lowest byte, the reverse of kMCUVersion. Version 1.2.3 becomes
    // 1 + 512 + 196608 = 197121, so these numbers don't sort by version.
    return version.major + version.minor * 256u + version.patch * 65536u;
}

std::vector<SystemLEDDesc> AbstractASMLegendAdapter::getSysLEDInfo() const
{
    return d_ptr->systemLEDs();
}

// An unknown id gives an empty optional. The descriptor is returned as a copy, so it stays usable
// when the map changes later.
std::optional<UserLEDDesc> AbstractASMLegendAdapter::getUserLEDDesc(uint8_t ledId) const
{
    const auto& leds = d_ptr->userLEDs();
    const auto found = leds.find(ledId);
    if (found == leds.end())
        return std::nullopt;
    return found->second;
}

std::vector<LEDGroupInfo> AbstractASMLegendAdapter::getGroupInfo() const
{
    return d_ptr->groups();
}

LEDGroupRGBConfigurationTypeLegend AbstractASMLegendAdapter::getLEDGroupRGBConfiguration(uint8_t groupId) const
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->claimLEDGroupRGBConfiguration(groupId);
}

LEDGroupMonoConfigurationTypeLegend AbstractASMLegendAdapter::getLEDGroupMonoConfiguration(uint8_t ledId) const
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->claimLEDGroupMonoConfiguration(ledId);
}

// The index continues after the system LEDs. With 2 system LEDs and 3 groups, 2 to 4 are valid,
// and 4 selects groups[2], whose id is sent on.
bool AbstractASMLegendAdapter::assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& legend, uint8_t index)
{
    Exclusive lock(d_ptr->cacheLock);
    const auto& groups = d_ptr->groups();
    const size_t systemCount = d_ptr->systemLEDs().size();
    // The first comparison keeps the unsigned subtraction in the second from wrapping round to a
    // huge number.
    if (index < systemCount || index - systemCount >= groups.size())
        return false;
    return d_ptr->assignConfiguration(legend, groups[index - systemCount].id, true);
}

// Mono settings are for system LEDs, which come first in the numbering, so the index is used
// without an offset.
bool AbstractASMLegendAdapter::assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& legend, uint8_t index)
{
    Exclusive lock(d_ptr->cacheLock);
    const auto& leds = d_ptr->systemLEDs();
    if (index >= leds.size())
        return false;
    return d_ptr->assignConfiguration(legend, leds[index].id);
}

// Passes the index on as it came, whereas assignConfiguration() first turns it into an id.
bool AbstractASMLegendAdapter::testModification(const LEDGroupRGBConfigurationTypeLegend& legend, uint8_t index) const
{
    Shared lock(d_ptr->cacheLock);
    return d_ptr->testModification(legend, index);
}

bool AbstractASMLegendAdapter::testModification(const LEDGroupMonoConfigurationTypeLegend& legend, uint8_t index) const
{
    Shared lock(d_ptr->cacheLock);
    return d_ptr->testModification(legend, index);
}

uint16_t AbstractASMLegendAdapter::getLEDGroupBrightness(uint8_t groupId) const
{
    Shared lock(d_ptr->cacheLock);
    const GroupBrightnessData read = d_ptr->getGroupBrightness(groupId);
    // Puts the two bytes together with d0 as the low one: d0 = 0x2C and d1 = 0x01 give 0x012C,
    // which is 300.
    return static_cast<uint16_t>(read.d0 | read.d1 << 8);
}

void AbstractASMLegendAdapter::setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e)
{
    Exclusive lock(d_ptr->cacheLock);
    d_ptr->setLedDirect(a, b, c, d, e);
}

// The exclusive lock covers the whole synchronisation, so other users of cacheLock wait until it
// is done.
void AbstractASMLegendAdapter::syncLedDirect(const LEDGroupRGBConfigurationArgs& args, const SyncDevicesArgs& devices)
{
    Exclusive lock(d_ptr->cacheLock);
    d_ptr->syncLedDirect(args, devices);
}

bool AbstractASMLegendAdapter::userLEDSuspend()
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->userLEDSuspend();
}

bool AbstractASMLegendAdapter::userLEDRestart()
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->userLEDRestart();
}

bool AbstractASMLegendAdapter::getSupportSprucifyLEDIntegration() const
{
    return d_ptr->getSupportSprucifyLEDIntegration();
}

// Read under the shared lock because setSprucifyLEDIntegrationIncluded() can change it; whether
// the integration is supported at all is asked without a lock.
bool AbstractASMLegendAdapter::getSprucifyLEDIntegrationIncluded() const
{
    Shared lock(d_ptr->cacheLock);
    return d_ptr->getSprucifyLEDIntegrationIncluded();
}

bool AbstractASMLegendAdapter::setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity)
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->setSprucifyLEDIntegrationIncluded(included, intensity);
}

bool AbstractASMLegendAdapter::removeGroup(uint8_t groupId)
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->removeGroup(groupId);
}

uint8_t AbstractASMLegendAdapter::createGroup(const std::vector<uint8_t>& ledIds)
{
    Exclusive lock(d_ptr->cacheLock);
    return d_ptr->createGroup(ledIds);
}

void AbstractASMLegendAdapter::refreshGroupInfo()
{
    Exclusive lock(d_ptr->cacheLock);
    // Claiming and storing happen under one exclusive lock, so no other holder of cacheLock can
    // change the groups between the two steps. Indexes worked out from the earlier group list may
    // then point to other groups.
    d_ptr->setGroups(d_ptr->claimGroupsInfo());
}

} // namespace Kelvor
