#pragma once
// After an array is created or deleted on an enclosure attached by USB, the host sees the
// change only after a new scan: wait two seconds for the enclosure to settle, then rescan. A
// Thunderbolt adapter needs neither.

#include <cstdint>

class Log;

class UsbRescan {
public:
    static constexpr uint32_t kPauseMs = 2000;
    static constexpr uint8_t kLinkUsb = 1;

    /** Rescans when the adapter's link type is USB; `tag` is the log line's tag. */
    static void afterChange(uint8_t adapter, Log& log, const char* tag);
};
