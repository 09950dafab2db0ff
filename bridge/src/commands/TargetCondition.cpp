/*
 * Applies the request to the kept disk-group record, then derives the capacity distribution and
 * the migration parameters from that record. querySize asks the controller about a copy of it, and
 * setRet writes the distribution as the answer.
 */
#include "commands/TargetCondition.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "platform/Bytes.h"
#include "xml/StructMiddle.h"

#include <vector>

namespace bytes = platform::bytes;
namespace dp = ql::dg_param;

void TargetCondition::replacePara(const StructMiddle& request)
{
    auto number = [&request](const char* name, uint8_t& member) {
        // Each number gets its own RequestFields because skipped() stays true once set: with a
        // shared one, a malformed "RAID" would also zero an absent "ParityNumber".
        RequestFields fields(request);
        if (!fields.number(name, member) && fields.skipped())
            member = 0;
    };
    number("RAID", m_record.raw[dp::kRAIDMode]);
    number("ParityNumber", m_record.raw[dp::kParityCount]);
    RequestFields fields(request);
    size_t count = 0;
    std::vector<uint16_t> disks(kMaxDisks);
    if (fields.idList("Disks", disks, count)) {
        m_record.raw[dp::kPDCount] = static_cast<uint8_t>(count);
        for (size_t i = 0; i < count; ++i)
            bytes::setU16le(m_record.raw, dp::kPDIDs + 2 * i, disks[i]);
    } else if (fields.skipped()) {
        // Zeroing the count is enough to empty the list, though the old ids stay behind it. An
        // absent list takes neither branch and keeps the previous disks.
        m_record.raw[dp::kPDCount] = 0;
    }
    const uint8_t parity = m_record.raw[dp::kParityCount];
    // Must follow the fields above, so that both derived sets describe the same record.
    m_distribution.reset(raidMode(), diskCount(), parity);
    m_migrate.diskCount = diskCount();
    m_migrate.raidMode = raidMode();
    m_migrate.parityCount = parity;
}

uint16_t TargetCondition::disk(size_t index) const
{
    return bytes::u16le(m_record.raw, dp::kPDIDs + 2 * index);
}

uint8_t TargetCondition::querySize(const char* tag, uint64_t& size)
{
    // The library turns the record it sends into the controller's units (RAID 10 as level 1,
    // stripes in blocks): the kept record must stay as the request gave it.
    _CreateOrModify_DG_Param query = m_record;
    if (tag)
        ApiLog::dump(m_log, tag, query.raw, sizeof(query.raw));
    const uint8_t status = QL_CreateOrModify_DG(m_adapter, &query, 1);
    // The size is filled in whatever the status, so callers must look at the status first.
    size = bytes::u64le(query.raw, dp::kSizeField);
    return status;
}

void TargetCondition::setRet(std::string& answer)
{
    StructMiddle record(getName());
    m_distribution.distribution(record);
    answer = record.toString();
}
