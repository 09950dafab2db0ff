#pragma once
// The disk group of an array as the commands and the array answers look it up: read by group id
// through the disk-group reader for one request, with its virtual-disk entries (unused ones
// 0xFFFF; the first used one is the array's virtual disk).

#include "readers/ControllerRecords.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class PackageVDGroup {
public:
    static constexpr uint16_t kUnused = 0xFFFF;
    /** What the initialisation and the check send when the group lists no virtual disk. */
    static constexpr uint16_t kNoVirtualDisk = 255;

    PackageVDGroup(uint8_t adapter, uint16_t group);
    /** The group named by a request's id text (read as the bridge reads 16-bit ids). */
    PackageVDGroup(uint8_t adapter, const std::string& group);

    bool found() const { return m_found; }
    uint16_t id() const { return m_id; }
    const uint8_t* record() const { return m_record.raw; }
    /** Index of the first used virtual-disk entry; the entry count (32) when none is used. */
    size_t firstUsedIndex() const;
    /** The first used virtual-disk entry, or `none`. */
    uint16_t firstVirtualDisk(uint16_t none) const;
    /** The first virtual-disk entry as it stands, used or not. */
    uint16_t firstEntry() const;
    /** The controller word that names a group-level activity (1 rebuild, 32 migration). */
    uint16_t word660() const;
    /** Whether the group was found and its first entry is used. */
    bool hasFirstEntry() const { return m_found && firstEntry() != kUnused; }
    /** Reads the virtual disk of the first entry into `vd`; false when the group was not found,
     *  that entry is unused or the controller does not list the disk. */
    bool readFirstEntryDisk(_LD_Info& vd) const;

    /** Walks the adapter's groups through the range readers: `visit(group record, virtual disk)`
     *  for each group whose first entry names a listed virtual disk of non-zero size. */
    static void forEachArray(uint8_t adapter, const std::function<void(const uint8_t*, const _LD_Info&)>& visit);

private:
    DGInfoRecord m_record{};
    uint8_t m_adapter = 0;
    uint16_t m_id = 0;
    bool m_found = false;
};
