#pragma once
// What the create-target and migrate-target conditions share: the request fields "RAID",
// "ParityNumber" and "Disks" applied to a disk-group record, the capacity distribution worked
// out from them, and the answer ("Available", "Backup", "Unused") named after the condition.
// A field of the wrong shape, or a disk list longer than the record holds, counts as empty.

#include "capacity/VDDistribution.h"
#include "commands/Command.h"
#include "commands/RaidRules.h"

#include "ql_api/QlApi.h"

class TargetCondition : public Condition<_CreateOrModify_DG_Param> {
public:
    static constexpr size_t kMaxDisks = (ql::dg_param::kSize - ql::dg_param::kPDIDs) / 2; // 192
    static constexpr uint16_t kQueryStripeKiB = 64;

    using Condition<_CreateOrModify_DG_Param>::Condition;
    void replacePara(const StructMiddle& request) override;
    void setRet(std::string& answer) override;

protected:
    uint8_t raidMode() const { return m_record.raw[ql::dg_param::kRAIDMode]; }
    uint8_t diskCount() const { return m_record.raw[ql::dg_param::kPDCount]; }
    uint16_t disk(size_t index) const;
    /** Asks the controller the size the group of the record would get, without creating it;
     *  the record keeps what the request gave, the size comes back in `size` (KiB). The record
     *  sent is dumped under `tag` unless it is null. */
    uint8_t querySize(const char* tag, uint64_t& size);

    VDDistribution m_distribution;
    _Migrate_DG_Param m_migrate{};
};
