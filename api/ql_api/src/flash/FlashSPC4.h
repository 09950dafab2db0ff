#pragma once
// The SPC-4 firmware-writing method: WRITE BUFFER and READ BUFFER to the controller device in the
// controller's chunk size, after the image's detail record has been read.

#include "FlashMethod.h"

#include <cstdint>

FlashMethod* flashSPC4_Class(AdapterData* adapter);
uint8_t inter_Flash_Bin_SPC4(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* pageBlock);
/** Reads the 24-byte detail record of an image type (request F6 03). */
uint8_t inter_Flash_Get_Detail(AdapterData* adapter, uint8_t* detail24, uint8_t action, uint8_t type);
