/*
 * Answers a what-if query in steps, each of which can end it: level and disk-count rules, the
 * virtual disk, the rank of its level, the mix of old and new disks, and last the controller's
 * size calculation. On the way the record receives the group id and the distribution each listed
 * disk's capacity. prepare zeroes the size so that an early refusal does not show the size of a
 * previous request.
 */
#include "commands/MigrateTarget.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"
#include "readers/APIDGInfoData.h"
#include "readers/APIPdInfoData.h"
#include "readers/APIVDInfoData.h"

#include <algorithm>

QLBRIDGE_REGISTER_CONDITION(MigrateTarget);

namespace bytes = platform::bytes;
namespace dp = ql::dg_param;
namespace di = ql::dg_info;
namespace li = ql::ld_info;

void MigrateTarget::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_status = 0;
    bytes::setU64le(m_record.raw, dp::kSizeField, 0);
}

void MigrateTarget::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    // A key of the wrong shape counts as empty, as any other field of a condition.
    if (!fields.keyField(getKey()) && fields.skipped())
        m_keyValue = 0;
    TargetCondition::replacePara(request);
}

void MigrateTarget::run()
{
    const uint8_t target = raidMode();
    m_status = valid_raid_mode(target);
    if (m_status != 0) {
        ApiLog::line(m_log, "MigrateTarget", "valid_raid_mode failed target %d", target);
        return;
    }
    m_status = check_migration_para(m_migrate);
    if (m_status != 0) {
        ApiLog::line(m_log, "MigrateTarget", "check_migration_para failed raid mode 0x%x, disk count %d", target,
                     diskCount());
        return;
    }
    APIVDInfoData virtualDisks;
    virtualDisks.readSingle(m_adapter);
    bool listed = false;
    const _LD_Info vd = *virtualDisks.getData(m_keyValue, listed);
    if (!listed) {
        m_status = kNotFound;
        return;
    }
    // The key names the virtual disk, so the group to migrate has to be looked up through the
    // virtual disk's record.
    const uint16_t groupId = bytes::u16le(vd.raw, li::kDGID);
    bytes::setU16le(m_record.raw, dp::kDGID, groupId);
    APIDGInfoData groups;
    groups.readSingle(m_adapter);
    bool groupRead = false;
    // Stays all zeros when the group cannot be read. members is then 0, neither flag below gets
    // set, and the request ends in kRefused.
    DGInfoRecord group{};
    const DGInfoRecord* read = groups.getData(groupId, groupRead);
    if (groupRead)
        group = *read;

    const uint8_t source = vd.raw[li::kRAIDMode];
    // Only a lower rank is refused; a target of equal rank goes on, which lets a query add disks
    // without changing the level.
    if (RAID_MODE_MAP(target) < RAID_MODE_MAP(source)) {
        m_status = raid_rules::kInvalidRaidMode;
        ApiLog::line(m_log, "MigrateTarget", "RAID_MODE_MAP failed source %d, target %d", source, target);
        return;
    }

    // Capped at the number of id slots, so that the count in the record cannot lead isMember past
    // the end of the list.
    const size_t members = std::min<size_t>(group.raw[di::kPDCount], di::kPDIDCount);
    auto isMember = [&](uint16_t id) {
        for (size_t i = 0; i < members; ++i)
            if (bytes::u16le(group.raw, di::kPDIDs + 2 * i) == id)
                return true;
        return false;
    };
    APIPdInfoData disks;
    disks.readSingle(m_adapter);
    bool oldMember = false;
    bool newDisk = false;
    for (size_t i = 0; i < diskCount(); ++i) {
        bool diskListed = false;
        const HDInfoRecord* record = disks.getData(disk(i), diskListed);
        m_distribution.add_disk(bytes::u64le(record->raw, ql::hd_info::kSize64));
        // The capacity is added before this test because the distribution takes every listed disk,
        // while the search for old and new members can stop once both are found. For a group of
        // disks 1, 2, 3 and a request for 1, 2, 3, 4, disk 1 sets oldMember and disk 4 sets
        // newDisk.
        if ((oldMember && newDisk) || members == 0)
            continue;
        if (isMember(disk(i))) {
            oldMember = true;
            ApiLog::mark(m_log, "MigrateTarget found old member disk");
        } else {
            newDisk = true;
            ApiLog::mark(m_log, "MigrateTarget found diff disk");
        }
    }

    bytes::setU64le(m_record.raw, dp::kSizeField, 0);
    if (!oldMember) {
        m_status = kRefused;
        ApiLog::mark(m_log, "MigrateTarget target has not old member disk");
        return;
    }
    // Refuses a request that names only old members and as many as the group has, such as 1, 2, 3
    // for a group of 1, 2, 3. A request for 1, 2 passes this test and is left to the size query.
    if (!newDisk && group.raw[di::kPDCount] == diskCount()) {
        m_status = kRefused;
        ApiLog::mark(m_log, "MigrateTarget target has not diff disk");
        return;
    }
    uint64_t size = 0;
    m_status = querySize(nullptr, size);
    // Compares the group's present size with the one calculated for the target: 1000 against 900
    // is refused and size is cleared, so both the record and the distribution get 0. Equal sizes
    // are accepted.
    if (m_status == 0 && bytes::u64le(group.raw, di::kSizeField) > size) {
        ApiLog::mark(m_log, "MigrateTarget target size is smaller");
        m_status = kRefused;
        size = 0;
    }
    bytes::setU64le(m_record.raw, dp::kSizeField, size);
    m_distribution.setVDSize(size);
}
