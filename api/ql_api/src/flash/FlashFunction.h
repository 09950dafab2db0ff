#pragma once
// Firmware-writing methods per adapter: self-flash (16 KiB chunks in the controller's own flash
// requests) or SPC-4 (WRITE BUFFER to the controller device), kept in a small registry.

#include <cstdint>
#include <vector>

struct AdapterData;
struct FileHandle;

struct FlashMethod {
    AdapterData* adapter;
    uint8_t (*Bin)(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* pageBlock);
    void (*destructor)(FlashMethod** holder);
    // SPC-4 state: the device's SCSI file handle, cached detail record, chunk staging.
    FileHandle* scsi;
    uint8_t detail[24];
    uint8_t detailType;  // 255: none cached
    uint32_t chunkSize;
    std::vector<uint8_t> staging;
    uint32_t stagingFill;
    uint32_t chunkCount;
};

FlashMethod* FlashSelf_Class(AdapterData* adapter);
FlashMethod* flashSPC4_Class(AdapterData* adapter);
FlashMethod* FlashFunctionMNT_getFlash(AdapterData* adapter);
uint8_t inter_Flash_Get_Detail(AdapterData* adapter, uint8_t* detail24, uint8_t action, uint8_t type);
uint8_t inter_Flash_Bin_Self(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* pageBlock);
uint8_t inter_Flash_Bin_SPC4(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* pageBlock);
