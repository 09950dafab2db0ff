/*
 * Sizes a planned group without creating it: the level and disk-count rules are applied first,
 * then the listed disks' capacities go to the distribution and the controller is asked for the
 * group size. prepare has to run first, because it puts the new-group id into the record and
 * zeroes the size, so a refused request does not show the size of an earlier one.
 */
#include "commands/CreateTarget.h"

#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"
#include "readers/APIPdInfoData.h"

QLBRIDGE_REGISTER_CONDITION(CreateTarget);

namespace bytes = platform::bytes;
namespace dp = ql::dg_param;

void CreateTarget::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    bytes::setU16le(m_record.raw, dp::kDGID, dp::kNewGroup);
    bytes::setU64le(m_record.raw, dp::kSizeField, 0);
}

void CreateTarget::run()
{
    m_status = check_migration_para(m_migrate);
    if (m_status == 0)
        m_status = valid_raid_mode(raidMode());
    if (m_status != 0)
        return;
    APIPdInfoData disks;
    disks.readRange(m_adapter);
    for (size_t i = 0; i < diskCount(); ++i) {
        bool listed = false;
        // A disk the controller does not list counts with the record the reader held before.
        const HDInfoRecord* record = disks.getData(disk(i), listed);
        m_distribution.add_disk(bytes::u64le(record->raw, ql::hd_info::kSize64));
    }
    bytes::setU16le(m_record.raw, dp::kStripeSize, kQueryStripeKiB);
    uint64_t size = 0;
    m_status = querySize("CreateTarget QL_CreateOrModify_DG", size);
    // Stored whatever the status is, and size starts at 0, so a query that writes no size gives 0
    // here and in the distribution.
    bytes::setU64le(m_record.raw, dp::kSizeField, size);
    m_distribution.setVDSize(size);
}
