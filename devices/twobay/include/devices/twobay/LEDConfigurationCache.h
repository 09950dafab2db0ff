#pragma once
// What an LED controller's MCU last answered for the configuration of each group and system LED.
// The adapter list describes every LED of the device and is asked for at each device selection and
// rescan; it is served from here, and every change made through the adapter drops what it
// touched, so the next read asks the MCU again. Only answers the MCU gave are kept, never the
// empty value of a failed read. Thread-safe.

#include "devices/hid/HIDLegendLEDTypes.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace Kelvor {

class LEDConfigurationCache {
public:
    std::optional<LEDGroupRGBConfigurationTypeLegend> rgb(uint8_t groupId) const;
    std::optional<GroupBrightnessData> brightness(uint8_t groupId) const;
    std::optional<LEDGroupMonoConfigurationTypeLegend> mono(uint8_t ledId) const;

    void keepRGB(uint8_t groupId, const LEDGroupRGBConfigurationTypeLegend& legend);
    void keepBrightness(uint8_t groupId, GroupBrightnessData brightness);
    void keepMono(uint8_t ledId, const LEDGroupMonoConfigurationTypeLegend& legend);

    /** The group's sequence and brightness. */
    void forgetGroup(uint8_t groupId);
    /** Every group's: group ids change when groups are made or removed. */
    void forgetGroups();
    void forgetSystemLED(uint8_t ledId);
    void forgetAll();

private:
    mutable std::mutex m_mutex;
    std::map<uint8_t, LEDGroupRGBConfigurationTypeLegend> m_rgb;
    std::map<uint8_t, GroupBrightnessData> m_brightness;
    std::map<uint8_t, LEDGroupMonoConfigurationTypeLegend> m_mono;
};

} // namespace Kelvor
