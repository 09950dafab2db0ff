#pragma once
// Keeps a client from destroying the disk that holds the running system: compares controller
// disks and virtual disks with the host's system disks by serial. 158: a virtual disk holds the
// running system; 159: a disk does; 1: not initialised.

#include "ql_api/QlApi.h"

#include <cstdint>

class SystemDiskScanner;

extern SystemDiskScanner* globalSystemDiskScanner;

bool inter_isFreeDisk(uint8_t adapter, uint16_t disk);
uint8_t inter_OSCheckManagement_checkFreeHD(uint8_t adapter, uint16_t disk);
uint8_t inter_OSCheckManagement_checkMemberHD(uint8_t adapter, uint16_t disk);
