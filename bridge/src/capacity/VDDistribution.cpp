/*
 * Splits the summed member capacity into three figures: the virtual disk's size passes through as
 * the available part, backup() derives the redundancy share from that size and the RAID code, and
 * unused() is the remainder. The setters only store or add up their inputs; nothing is computed
 * until distribution() writes the record.
 */
#include "capacity/VDDistribution.h"

#include "log/Log.h"
#include "providers/RecordWriter.h"

VDDistribution::VDDistribution() : m_log(&Log::getLog()) {}

VDDistribution::~VDDistribution()
{
    Log::clear();
}

void VDDistribution::reset(uint8_t raid, uint8_t count, uint8_t parity)
{
    m_total = 0;
    m_vdSize = 0;
    m_raid = raid;
    m_count = count;
    m_parity = parity;
    if (m_log->isOn(Log::api_data)) {
        m_log->startLine(Log::api_data, "VDDistribution reset");
        m_log->writeFormatInfo("raid 0x%x,pd_count %d,NumParityDisk %d", raid, count, parity);
        m_log->endLine();
    }
}

void VDDistribution::setVDSize(uint64_t size)
{
    m_vdSize = size;
    if (m_log->isOn(Log::api_data)) {
        m_log->startLine(Log::api_data, "VDDistribution setVDSize");
        m_log->writeFormatInfo("size 0x%llx", static_cast<unsigned long long>(size));
        m_log->endLine();
    }
}

void VDDistribution::add_disk(uint64_t size)
{
    m_total += size;
}

uint64_t VDDistribution::backup() const
{
    const uint64_t size = m_vdSize;
    switch (m_raid) {
    case 1:  // RAID 1
    case 16: // RAID 10
        return size;
    case 5:
        // One disk's worth of data goes to parity: size 3000 on 4 disks gives 1000. The guard
        // keeps the divisor above 0.
        return m_count > 1 ? size / (m_count - 1u) : 0;
    case 6:
    case 96: // RAID 60
        // Size 4000 on 6 disks with 2 for parity gives 4000 * 2 / 4 = 2000.
        return m_count > m_parity ? size * m_parity / (m_count - m_parity) : 0;
    case 80: // RAID 50: two spans of count / 2 disks
        // With 8 disks the divisor is 8 / 2 - 1 = 3, so size 6000 gives 2000, which is 1000 for
        // each span.
        return m_count > 4 ? size / (m_count / 2u - 1u) : 0;
    default:
        return 0;
    }
}

uint64_t VDDistribution::unused() const
{
    const uint64_t backupSize = backup();
    // The sizes are unsigned, so they are compared first; a plain subtraction would wrap to a huge
    // value.
    return m_total > backupSize + m_vdSize ? m_total - backupSize - m_vdSize : 0;
}

void VDDistribution::distribution(StructMiddle& record) const
{
    RecordWriter writer(record);
    writer.u64("Available", available());
    writer.u64("Backup", backup());
    writer.u64("Unused", unused());
}
