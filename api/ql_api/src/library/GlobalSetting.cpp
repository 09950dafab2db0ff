/*
 * Decides whether an adapter's vendor and device ids pass a filter taken from the settings file.
 * GlobalSettingClass reads the "Filter" section once, copies the parsed ids into the object and
 * closes the settings again, so pass works from memory alone and later edits to the file have no
 * effect on it.
 */
#include "GlobalSetting.h"

#include "ConfigFile.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint8_t kMaxIds = 16;
constexpr size_t kListLimit = 255;

bool listed(const uint16_t* ids, uint8_t count, uint16_t id)
{
    for (uint8_t i = 0; i < count; ++i) {
        if (ids[i] == id)
            return true;
    }
    return false;
}

uint8_t pass(GlobalSetting* self, uint16_t vendorId, uint16_t deviceId)
{
    // Type 1 admits only what is listed, and an empty list sets no condition: with vendors given
    // but no devices, every device of those vendors passes. Type 2 rejects on a match in either
    // list. Any other type lets everything through.
    switch (self->filterType) {
    case 1:
        if (self->vendorCount > 0 && !listed(self->vendorIds, self->vendorCount, vendorId))
            return 0;
        if (self->deviceCount > 0 && !listed(self->deviceIds, self->deviceCount, deviceId))
            return 0;
        return 1;
    case 2:
        if (listed(self->vendorIds, self->vendorCount, vendorId) || listed(self->deviceIds, self->deviceCount, deviceId))
            return 0;
        return 1;
    default:
        return 1;
    }
}

void destructor(GlobalSetting** holder)
{
    if (!holder || !*holder)
        return;
    std::free(*holder);
    *holder = nullptr;
}

}  // namespace

uint8_t QL_ParseIdList(const char* text, uint16_t* ids)
{
    if (!text || !ids)
        return 0;
    // strncpy adds no terminator when the text fills the limit; the extra zeroed byte provides it.
    // The copy also lets commas be overwritten without touching the caller's text.
    char list[kListLimit + 1] = {};
    std::strncpy(list, text, kListLimit);
    uint8_t count = 0;
    char* position = list;
    // Stops at sixteen ids, so the caller's array needs that many entries; further ids are
    // ignored. Empty pieces are skipped: "10,,2F" stores 16 and 47 and returns 2.
    while (count < kMaxIds && position) {
        char* comma = std::strchr(position, ',');
        if (comma)
            *comma = '\0';
        // Read as far as it is hexadecimal (no digits read as 0), kept to 16 bits.
        if (*position)
            ids[count++] = static_cast<uint16_t>(std::strtoul(position, nullptr, 16));
        position = comma ? comma + 1 : nullptr;
    }
    return count;
}

GlobalSetting* GlobalSettingClass()
{
    auto* self = static_cast<GlobalSetting*>(std::calloc(1, sizeof(GlobalSetting)));
    if (!self)
        return nullptr;
    self->pass = pass;
    self->destructor = destructor;
    // Without settings the zeroed object is returned as it is, and its filter type 0 passes
    // everything.
    ConfigFile* config = ConfigFileClass();
    if (!config)
        return self;
    config->GotoSection(config, "Filter", "");
    int32_t type = 0;
    // A type other than 1 or 2 is dropped, leaving the filter off and both lists unread.
    if (config->GetKeyInt(config, "Type", &type) && (type == 1 || type == 2))
        self->filterType = type;
    if (self->filterType != 0) {
        char text[256] = {};
        if (config->GetKeyStr(config, "Vendor", text, sizeof(text)))
            self->vendorCount = QL_ParseIdList(text, self->vendorIds);
        if (config->GetKeyStr(config, "Device", text, sizeof(text)))
            self->deviceCount = QL_ParseIdList(text, self->deviceIds);
    }
    config->destructor(&config);
    return self;
}
