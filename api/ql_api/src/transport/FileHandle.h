#pragma once
// A device handle: one reachable device through which a controller answers (a device of the
// controller driver, or an enclosure's USB bridge shown as an ATAPI or CD-ROM authoring device).
// One record shape for all kinds; the null handle fills every unused slot.

#include "platform/Registry.h"

#include <cstdint>

struct SleepChecker;

struct FileHandle {
    platform::RegistryEntryId service;  // the device's registry entry, owned by the handle (0: none)
    uint8_t (*identify)(FileHandle* self);
    uint8_t (*process)(FileHandle* self, const uint8_t* block, void* buffer, uint32_t length, uint8_t direction);
    void (*destructor)(FileHandle** holder);
    SleepChecker* sleepChecker;  // driver handles only
    uint8_t kind;                // 0 driver device, 1 CD-ROM authoring device, 2 ATAPI device
    uint8_t sendHeader;          // 1 when list requests send their header before reading
    uint8_t (*getOrder)(FileHandle* self);
    void* context;               // state of the handle kind
};

namespace ql::handle_kind {
constexpr uint8_t kDriver = 0;
constexpr uint8_t kCdrom = 1;
constexpr uint8_t kAtapi = 2;
}  // namespace ql::handle_kind

/** The static null handle: identify 0, process 13, destructor does nothing. */
FileHandle* DefaultFileHandleClass();
