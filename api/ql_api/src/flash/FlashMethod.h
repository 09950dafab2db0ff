#pragma once
// A firmware-writing method of one adapter: its `Bin` sends or reads back one page of an image.
// Self-flash and SPC-4 methods share the record; the SPC-4 fields stay unused by self-flash.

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
    uint8_t detailType; // 255: none cached
    uint32_t chunkSize;
    std::vector<uint8_t> staging;
    uint32_t stagingFill;
    uint32_t chunkCount;
};
