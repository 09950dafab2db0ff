#pragma once
// The device filter settings, read from the "Filter" section of the settings file: a filter
// type and lists of vendor and device ids. Discovery does not filter with them; the first
// vendor id names the driver's sub-vendor id for the sleep check.

#include <cstdint>

struct GlobalSetting {
    int32_t filterType;  // 0 no filter, 1 only the listed ids pass, 2 the listed ids are refused
    uint8_t vendorCount;
    uint8_t deviceCount;
    uint16_t vendorIds[16];
    uint16_t deviceIds[16];
    uint8_t (*pass)(GlobalSetting* self, uint16_t vendorId, uint16_t deviceId);
    void (*destructor)(GlobalSetting** holder);
};

/** The filter settings as the settings file gives them; nullptr when memory runs out. */
GlobalSetting* GlobalSettingClass();

/** Fills up to 16 ids from a comma-separated list of hexadecimal numbers; returns the count. */
uint8_t QL_ParseIdList(const char* text, uint16_t* ids);
