/*
 * Remembers the last LED configurations handed to it until they are forgotten; an id with nothing
 * kept reads as nullopt. Colours and brightness are keyed by group id, mono configurations by LED
 * id. The public methods hold one shared mutex for their whole body, so they must not call each
 * other.
 */
#include "devices/twobay/LEDConfigurationCache.h"

namespace Kelvor {

namespace {

// Takes no lock itself, so the caller holds the mutex. The value is returned as a copy and stays
// usable after the lock is gone.
template <typename Value> std::optional<Value> keptValue(const std::map<uint8_t, Value>& kept, uint8_t key)
{
    const auto found = kept.find(key);
    if (found == kept.end())
        return std::nullopt;
    return found->second;
}

} // namespace

std::optional<LEDGroupRGBConfigurationTypeLegend> LEDConfigurationCache::rgb(uint8_t groupId) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return keptValue(m_rgb, groupId);
}

std::optional<GroupBrightnessData> LEDConfigurationCache::brightness(uint8_t groupId) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return keptValue(m_brightness, groupId);
}

std::optional<LEDGroupMonoConfigurationTypeLegend> LEDConfigurationCache::mono(uint8_t ledId) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return keptValue(m_mono, ledId);
}

void LEDConfigurationCache::keepRGB(uint8_t groupId, const LEDGroupRGBConfigurationTypeLegend& legend)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_rgb[groupId] = legend;
}

void LEDConfigurationCache::keepBrightness(uint8_t groupId, GroupBrightnessData brightness)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_brightness[groupId] = brightness;
}

void LEDConfigurationCache::keepMono(uint8_t ledId, const LEDGroupMonoConfigurationTypeLegend& legend)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_mono[ledId] = legend;
}

void LEDConfigurationCache::forgetGroup(uint8_t groupId)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Erasing an id that was not kept does nothing, so forgetting twice is harmless.
    m_rgb.erase(groupId);
    m_brightness.erase(groupId);
}

// The mono configurations stay, as they belong to single LEDs and not to groups.
void LEDConfigurationCache::forgetGroups()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_rgb.clear();
    m_brightness.clear();
}

void LEDConfigurationCache::forgetSystemLED(uint8_t ledId)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_mono.erase(ledId);
}

void LEDConfigurationCache::forgetAll()
{
    // Calling forgetGroups() from here would lock the non-recursive mutex a second time.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_rgb.clear();
    m_brightness.clear();
    m_mono.clear();
}

} // namespace Kelvor
