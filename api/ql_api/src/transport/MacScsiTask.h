#pragma once
// One SCSI command on a device handle's service, through the platform's SCSI task.

#include "FileHandle.h"

#include <cstdint>

/** One SCSI task on the handle's service: 0, the sense response code on CHECK CONDITION, or a
 *  failure status (150 direction, 181 no resources, 186 unsupported, 1 anything else). */
uint8_t MacSCSI_process(FileHandle* handle, const uint8_t* command, uint8_t commandLength, void* buffer,
                        uint32_t length, uint8_t direction);
