#pragma once
// How the raw capacity of an array's member disks divides into the capacity its virtual disk
// offers ("Available"), the share spent on mirror or parity ("Backup") and what is left over
// ("Unused"). Sizes stay in the unit of the records they come from; nothing is converted.
//
// Use: reset, then setVDSize and add_disk in any order, then distribution.

#include <cstdint>

class Log;
class StructMiddle;

class VDDistribution {
public:
    VDDistribution();
    ~VDDistribution();
    VDDistribution(const VDDistribution&) = delete;
    VDDistribution& operator=(const VDDistribution&) = delete;

    /** RAID level code, member count and parity-disk count; totals back to 0. */
    void reset(uint8_t raid, uint8_t count, uint8_t parity);
    void setVDSize(uint64_t size);
    void add_disk(uint64_t size);

    /** Adds "Available", "Backup" and "Unused" to the answer record. */
    void distribution(StructMiddle& record) const;

private:
    uint64_t available() const { return m_vdSize; }
    uint64_t backup() const;
    /** Capacity beyond Backup and the virtual disk; 0 when the members hold less than that. */
    uint64_t unused() const;

    uint64_t m_total = 0;
    uint8_t m_raid = 0;
    uint64_t m_vdSize = 0;
    uint8_t m_count = 0;
    uint8_t m_parity = 0;
    Log* m_log;
};
