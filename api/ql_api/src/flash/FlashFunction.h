#pragma once
// Firmware-writing methods per adapter: self-flash (16 KiB chunks in the controller's own flash
// requests) or SPC-4 (WRITE BUFFER to the controller device), kept in a small registry.

#include "FlashMethod.h"

#include <cstdint>

FlashMethod* FlashSelf_Class(AdapterData* adapter);
FlashMethod* FlashFunctionMNT_getFlash(AdapterData* adapter);
uint8_t inter_Flash_Bin_Self(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* pageBlock);
