#pragma once
// Reads of one object by id, shared by the function families: the list buffer that asks for
// one record, one physical disk (extended form, else the basic form) and one virtual disk.

#include "ql_api/DiskRecords.h"

#include <cstdint>
#include <vector>

namespace ql {

/** A list buffer asking for one record by id. */
std::vector<uint8_t> singleList(uint16_t id, uint16_t recordSize);

/** One physical disk read by id. */
struct DiskRead {
    uint8_t status = 1;
    bool extended = false;  // answered in the extended form
    bool found = false;     // one record came back
    uint8_t record[ql::hd_info::kSize] = {};
    /** Read, present and shown: the entry a caller can use. */
    bool usable() const;
    /** Not a plain hard disk (extended form: device type; basic form: flag bit 3). */
    bool atapi() const;
    uint32_t blockSize() const;
};
/** The extended form, and the basic form when that fails (unless `basicFallback` is false). */
DiskRead readDisk(uint8_t adapter, uint16_t disk, bool basicFallback = true);

/** One virtual disk read by id with QL_LD_GetInfo; `found` when a record came back. */
struct VirtualDiskRead {
    uint8_t status = 1;
    bool found = false;
    uint8_t record[312] = {};
};
VirtualDiskRead readVirtualDisk(uint8_t adapter, uint16_t id);

}  // namespace ql
