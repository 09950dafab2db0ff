// The SPC-4 firmware-writing method (WRITE BUFFER to the controller device). It needs the SCSI
// file handle of the transport; until that is in place such adapters get no method and uploads
// to them fail cleanly through the default method.
#include "FlashFunction.h"

FlashMethod* flashSPC4_Class(AdapterData*) { return nullptr; }
uint8_t inter_Flash_Bin_SPC4(FlashMethod*, uint8_t, uint8_t, uint8_t*) { return 1; }
