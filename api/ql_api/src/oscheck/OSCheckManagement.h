#pragma once
// Keeps a client from destroying the disk that holds the running system: compares controller
// disks and virtual disks with the host's system disks by serial. 158: a virtual disk holds the
// running system; 159: a disk does; 1: not initialised.

#include <cstdint>

class SystemDiskScanner;

extern SystemDiskScanner* globalSystemDiskScanner;

void OSCheckManagement_init();
void OSCheckManagement_finally();
uint8_t OSCheckManagement_checkVD(uint8_t adapter, uint8_t count, const uint16_t* ids);
uint8_t OSCheckManagement_checkHD(uint8_t adapter, uint8_t count, const uint16_t* ids);
bool inter_isFreeDisk(uint8_t adapter, uint16_t disk);
uint8_t inter_OSCheckManagement_checkFreeHD(uint8_t adapter, uint16_t disk);
uint8_t inter_OSCheckManagement_checkMemberHD(uint8_t adapter, uint16_t disk);
